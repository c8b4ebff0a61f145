#pragma once

// Each suite prints its own figures, and throws a BenchError when a figure cannot be taken.
void benchStartup();
void benchIdle();
void benchPieces();
void benchBoard();
void benchClassView();
void benchActivities();

// The child processes timed or measured by the suites, each named by its first argument.
int startupChild(int argc, char **argv); // --startup-child and --idle-child
int memoryChild(int argc, char **argv); // --memory-child
int boardChild(int argc, char **argv); // --board-child
