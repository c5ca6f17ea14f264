// The dungeon.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// The clone speaks both lines.
const LineRow kDungeonAB[] = {
    {"Stairs", "The stairs back up. Not yet."},
    {"A 0", "Hear that? Every floor key plays a note."},
    {"A 1", "The jukebox knows the tune. We step on the\nkeys in the same order, and the lock opens."},
};

const LineRow kDungeonDeep[] = {
    {"NoEntry", "Something blocks the way. Not this way yet."},
};

}  // namespace

const LineList kDungeonABLines = ListOf(kDungeonAB);
const LineList kDungeonDeepLines = ListOf(kDungeonDeep);
