// The library chapter: the waking library and the dream library.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// The dream library with its basement: the key, the ghost that takes it, the floor.
const LineRow kLibrarySomnel1[] = {
    {"GottenKey", "A key! Maybe it opens the door upstairs."},
    {"DroppedKey", "I fell through the floor and the key is gone.\nIt must be back on the table."},
    {"Key Taken", "Nothing else on the table."},
    {"No Key", "Locked. There must be a key somewhere\ndown in the basement."},
    {"Stuck", "The ghost went off with my key.\nI should follow it."},
    {"A 0", "Got it. Now I only have to get back."},
    {"A 1", "These tiles crack under my feet."},
    {"A 2", "Better not step on the same one twice."},
    {"B 0", "Hey! Something just took the key from me!"},
    {"B 1", "A ghost? It's floating away with it."},
    {"B 2", "Wait! Give that back!"},
    {"B 3", "It isn't even scary. It looks lost, like me."},
    {"B 4", "I'll follow it. It must be going somewhere."},
    {"C 0", "The basement. The floor down here\nis full of cracks.\nHint: A tile gives way once you step off it."},
};

// The waking library, first visit and after the dream.
const LineRow kLibrary[] = {
    {"BookNotFound", "Not the book I'm looking for."},
    {"BookEmpty", "A reading chair. I need the book first."},
    {"Searched", "The catalogue lists a book on sleep disorders.\nGreen cover, somewhere in the stacks."},
    {"Found", "Found it."},
    {"LibAfter 0", "Still in the reading room. The book is\nopen where I left it."},
    {"LibAfter 1", "Closing time already? I slept for hours."},
    {"LibAfter 2", "I'll take the book home.\nFirst I should check it out at the counter."},
    {"Checkout 0", "The book is checked out. I can take it home."},
    {"Detector 0", "The alarm went off!"},
    {"Detector 1", "I haven't checked the book out yet."},
    {"Detector 2", "The check-out computer is by the counter."},
};

// Row names need to be unique only within their own table. "A 0" and "A 1" return in the next two
// tables with other texts, so these rows cannot be merged with theirs without clashes.
const LineRow kLibrary2SomnelOrig[] = {
    {"A 0", "I fell asleep reading again..."},
    {"A 1", "The shelves go up and up. There's no ceiling."},
    {"A 2", "Somnel again. I know this feeling now."},
};

// The second row states the rule of the jukebox puzzle in words: colours in order, and keys held
// together for notes that sound together. If the puzzle's rule changes, this text has to change
// with it.
const LineRow kLibrary2Somnel[] = {
    {"A 0", "Jukeboxes, and coloured keys in the floor\nthat sing when I step on them."},
    {"A 1", "Hint: Each jukebox plays its keys' colours\nin order. Notes that sound together are\nkeys held down together."},
};

// The \n marks are the line breaks of the text, so a reworded row needs its breaks placed again by
// hand.
const LineRow kLibrary3Somnel[] = {
    {"A 0", "Red books stick out of the shelves.\nIt looks like I can pull them."},
    {"A 1", "Hint: Some books must be pulled\nat the same time."},
};

}  // namespace

const LineList kLibrarySomnel1Lines = ListOf(kLibrarySomnel1);
const LineList kLibraryLines = ListOf(kLibrary);
// This list and kLibrary2SomnelLines differ by one word in the name and share the type. Swapping
// them still compiles, but "A 0" would then give the jukebox text instead of the one about falling
// asleep.
const LineList kLibrary2SomnelOrigLines = ListOf(kLibrary2SomnelOrig);
const LineList kLibrary2SomnelLines = ListOf(kLibrary2Somnel);
const LineList kLibrary3SomnelLines = ListOf(kLibrary3Somnel);
