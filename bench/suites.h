#pragma once

// Each suite prints its own figures.
void benchStartup(const char *self);
void benchPieces();
void benchBoard();

// The child process timed by benchStartup.
int startupChild(int argc, char **argv);
