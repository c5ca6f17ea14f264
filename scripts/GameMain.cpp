// The game executable: the program with the game's own tables.
#include "engine/Game.h"
#include "scripts/GameTables.h"

int main(int argc, char** argv) { return Game::Run(argc, argv, QuillmoorTables()); }
