// What the game hands the engine at start-up: its scripts (scripts/ScriptTable.cpp), its
// component classes (scripts/ComponentTable.cpp) and the debug jump keys
// (scripts/JumpKeyTable.cpp).
#pragma once
#include <vector>

#include "engine/Game.h"

const std::vector<ScriptRow>& GameScriptTable();
const std::vector<ComponentRow>& GameComponentTable();
const std::vector<JumpKey>& GameJumpKeys();

// The three together.
GameTables QuillmoorTables();
