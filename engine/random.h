#pragma once

// The program's one uniform generator.
// Random(k), k >= 1: an integer r with 0 <= r < k, every value equally likely.
int Random(int k);
// Seeds the generator from the clock; done once, at start-up.
void Randomize();
// Seeds the generator with a fixed value, so that tests can replay draws.
void RandSeed(unsigned seed);
