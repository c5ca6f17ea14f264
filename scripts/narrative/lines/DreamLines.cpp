// The last dream: the school after the hospital, the dark classroom and the flashback.
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

// Supplies the text box with rows of key and text, handed out as LineList views. A numbered key is
// one step of a sequence: StartSequence shows "A 0", and later releases of X look up the next
// numbers until the caller's count is reached. Numbers must run from 0 without gaps, because
// ShowText does nothing for a missing key while the index still moves on. Neighbouring lines must
// differ, since a text equal to the current one is skipped.
constexpr LineRow kSchoolFloor2AfterOwn[] = {
    {"Class_Cupboard", "The cupboard again. Still full of textbooks."},
    {"Flower", "Even the plant looks tired in the dark."},
    {"Right Door", "The door back to the classroom."},
    {"Left Door", "Locked, like before."},
    {"no class", "A laptop, plugged in and sparking.\nBetter leave it alone for now."},
    {"class", "This laptop keeps tripping the power.\nThere. Unplugged."},
    {"A 0", "The whole school is dark.\nSomething keeps tripping the power."},
};
// Seven own rows come first, then the eight locker labels, 15 in all. Joined reads the rows at
// compile time, so both source arrays must be constexpr; plain const is enough for tables that are
// just pointed at.
constexpr auto kSchoolFloor2After = Joined(kSchoolFloor2AfterOwn, kLockerLabels);

const LineRow kSchoolFloor1After[] = {
    {"no class", "A laptop, plugged in and sparking.\nI'll leave it until I know more."},
    {"class", "This laptop's sparking like mad.\nSo it was this one. Unplugged."},
    {"A 0", "The ground floor, dark and empty.\nSomething is buzzing down the hall."},
};

// The dark dream classroom and the memory it holds.
const LineRow kClassRoomSomnelAfter[] = {
    {"A 0", "Pitch dark. The light switch just clicks."},
    {"A 1", "The power must be off. Maybe there's\na breaker in the basement."},
    {"B 0", "Still dark. The breaker won't stay up.\nWhat could be drawing all that power?"},
    {"C 0", "Still dark. There must be another laptop\nplugged in somewhere."},
    {"bully 0", "I remember now. She said that every day."},
    {"bully 1", "It's only a memory. It can't hurt me here."},
};

// The final dream courtyard. "bosstaunt": the shadow speaks lines 0, 1 and 3, the
// clone line 2. "cagedfriend": the clone, except line 2. "Scene" and "Scene2": the
// clone.
const LineRow kCourtyardAfter[] = {
    {"Stairs", "Stairs down into the dark.\nI'm not going without my friend."},
    {"bosstaunt 0", "Back again, sleepyhead?"},
    {"bosstaunt 1", "You can't even stay awake for your own life."},
    {"bosstaunt 2", "Don't listen to him, Corwin!"},
    {"bosstaunt 3", "Your little friend stays with me."},
    {"cagedfriend 0", "Corwin! Over here! He locked me in."},
    {"cagedfriend 1", "The key is somewhere in the school,\nbut all the lights are out in there."},
    {"cagedfriend 2", "Hang on. I'll get you out."},
    {"cagedfriend 3", "Hurry. It's getting cold out here."},
    {"Scene 0", "You did it! I knew you would."},
    {"Scene 1", "Wait... look. The shadow is still here."},
    {"Scene 2", "He's afraid of us when we're together."},
    {"Scene 3", "Come on. Let's end this."},
    {"Scene2 0", "He went underground. The stairs are open now."},
    {"Scene2 1", "Stay close. I'm right behind you."},
};

// The flashback: the bully speaks lines 0 and 2.
const LineRow kClassRoomPast[] = {
    {"pastbully 0", "Sleeping again, Corwin? What a surprise."},
    {"pastbully 1", "I'm not doing it on purpose..."},
    {"pastbully 2", "Sure. Everyone gets tired.\nOnly you are lazy about it."},
};

}  // namespace

// The extern declarations in the header give these const objects external linkage; without them
// each would be local to this file.
const LineList kSchoolFloor2AfterLines = ListOf(kSchoolFloor2After);
const LineList kSchoolFloor1AfterLines = ListOf(kSchoolFloor1After);
const LineList kClassRoomSomnelAfterLines = ListOf(kClassRoomSomnelAfter);
const LineList kCourtyardAfterLines = ListOf(kCourtyardAfter);
const LineList kClassRoomPastLines = ListOf(kClassRoomPast);
