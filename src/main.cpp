/*
 * Hands the command line to StartProgram and returns its result as the exit code.
 */
#include "app/StartProgram.h"

int main(int argc, char** argv) { return tallow::StartProgram(argc, argv); }
