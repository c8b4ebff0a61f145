#pragma once

// Each suite prints its own figures.
void benchStartup(const char *self);
void benchPieces(const char *self);
void benchBoard();
void benchClassView();

// The child processes timed or measured by the suites.
int startupChild(int argc, char **argv);
int memoryChild(int argc, char **argv);
