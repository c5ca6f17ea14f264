// The dungeon.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// The clone speaks the two lines of "A".
const LineRow kDungeonAB[] = {
    {"Stairs", "The stairs back up. Not yet."},
    {"A 0", "Hear that? Every floor key plays a note."},
    {"A 1", "The jukebox knows the tune. We step on the\nkeys in the same order, and the lock opens."},
};

const LineRow kDungeonDeep[] = {
    {"NoEntry", "The passage behind us has caved in.\nThere's no going back now."},
};

}  // namespace

const LineList kDungeonABLines = ListOf(kDungeonAB);
const LineList kDungeonDeepLines = ListOf(kDungeonDeep);
