/*
 * Passes the arguments to Launch and returns its status to the system.
 */
#include "app/launch.h"

// The program's own name is left out: with argc at 3, the vector holds argv[1] and argv[2].
int main(int argc, char** argv) { return zedivi::app::Launch({argv + 1, argv + argc}); }
