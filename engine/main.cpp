// The game executable.
#include "engine/Game.h"

int main(int argc, char** argv) { return Game::Run(argc, argv); }
