// The words of the game, in the hero's voice: short first-person remarks, three display
// lines at most, each broken by hand (the text box starts a line 300 units in but wraps at
// its full width, so a long line would run under the prompt). Other speakers are marked
// by the portrait their line is shown with, noted beside the sequence. Rule hints start
// with "Hint: ". Plain ASCII throughout: the fonts have glyphs for 0..127 only.
#include "scripts/narrative/LineTables.h"

namespace {

// "Home" in the name: the bedroom and the living room, morning, evening, dream and end.
const LineRow kHome[] = {
    {"Bed", "Still warm. I must have slept through the alarm again."},
    {"Table", "Yesterday's paper and a cold cup of tea.\nNo time for breakfast."},
    {"Clothes", "My school uniform. I should wash up first."},
    {"Sports Bag", "My sports bag. I haven't been to practice\nin weeks."},
    {"Wardrobe", "Winter coats and an old kite. Nothing I need."},
    {"Volleyball", "My old volleyball. A bit flat. Like me."},
    {"School Bag", "Packed since last night. At least I did that."},
    {"Weights", "Dumbbells. I bought them with big plans."},
    {"Sofa Left", "If I sit down here now, I won't get up again."},
    {"Sofa Right", "There's a coin stuck between the cushions.\nI'll leave it for later."},
    {"Clock", "Ten past eight already?\nI'm going to be late again."},
    {"Lamp", "The lamp flickers when I walk past it."},
    {"TV", "No time for TV right now."},
    {"Exit Home", "I can't go out in my pyjamas."},
    {"Sink", "Cold water on my face.\nThat's a little better."},
    {"Sink Done", "I've washed already. Any more and I'll\nfall asleep in the sink."},
    {"ToiletBowl", "Nothing to report here."},
    {"Bathtub", "No time for a bath. I'm late as it is."},
    {"After Change", "Uniform on. Ready, more or less."},
    // Waking up in the bedroom.
    {"A 0", "Morning already? My head is full of fog."},
    {"A 1", "I should wash my face and get dressed."},
    {"A 2", "Use the Arrow keys to move."},
    // The dream living room: lines 0 and 2 are a voice from outside (no portrait).
    {"B 0", "Corwin... can you hear me?"},
    {"B 1", "Who's there? I was only watching TV..."},
    {"B 2", "Come outside. Please. I need your help."},
    {"B 3", "That voice... it sounds like my own."},
    // Weeks later: home from the hospital, the evening, the last dream ("scene 3" is
    // the clone's).
    {"scene 0", "Home again. The doctors' leaflets are still\nlying on my bed."},
    {"scene 1", "A few ordinary weeks. I almost forgot\nwhat Somnel felt like."},
    {"scene 2", "Just a little TV before bed."},
    {"scene 3", "Hey, you. I came to say goodbye properly\nthis time."},
};

// The morning class. "NPC1", "NPC2" and "npc3_350" are the classmates' own words;
// "Scene1" and "Scene 2" are the teacher's.
const LineRow kClassRoom[] = {
    {"Front Door", "The teacher said to stay in the room."},
    {"Back Door", "The back door sticks. Nobody uses it anyway."},
    {"NPC1", "Look who's awake for once.\nTry not to snore through this lesson."},
    {"NPC2", "Morning, Corwin! Did you do the reading?\nI only got through half of it."},
    {"npc3_350", "Can't stop, I'm doing laps.\nIf I sit still I'll fall asleep."},
    {"Scene 2", "Corwin, could you get the door for me?\nI left the register in the staff room."},
    {"A 0", "She'll be gone a while. Everyone's out\nof their seats already."},
    {"A 1", "I haven't been in class much lately."},
    {"A 2", "I should say good morning to the others."},
    {"B 0", "My eyelids are so heavy..."},
    {"B 1", "Not now... not in the middle of..."},
    {"C 0", "That's everyone. Funny, they all look\nblurry around the edges."},
    {"C 1", "I'd better sit back down before I fall\nasleep standing up."},
    {"Scene1 0", "Good morning, everyone. Take your seats,\nplease."},
    {"Scene1 1", "These are last week's tests.\nHave a look while I'm out."},
};

// The dream classroom: a cupboard stands in front of the door.
const LineRow kClassRoomSomnel[] = {
    {"Front Door", "A cupboard is blocking the door.\nIf only I could push it aside..."},
    {"Back Door", "The back door is just painted on the wall."},
    {"Hint 1", "Hint: Stand on the switch and hold X\nto move the cupboard."},
    {"A 0", "Where did everyone go?"},
    {"A 1", "It looks like my classroom...\nbut the colours are all wrong."},
    {"A 2", "I'm dreaming again. This is Somnel."},
};

// Locker labels show just their own number.
const LineRow kSchoolFloor2[] = {
    {"Left Door", "Another classroom. Locked."},
    {"Right Door", "The door back to my classroom."},
    {"Class_Cupboard", "A cupboard full of old textbooks.\nNobody has opened it in years."},
    {"Flower", "A potted plant. Someone still waters it."},
    {"301", "301"},
    {"302", "302"},
    {"303", "303"},
    {"304", "304"},
    {"305", "305"},
    {"306", "306"},
    {"307", "307"},
    {"308", "308"},
    {"306 open", "The key fits! Inside there's a folded note\nwith switches and bulbs drawn on it."},
    {"Toilet Sign", "Boys to the left, girls to the right."},
    {"Male Toilet", "I don't need to go right now."},
    {"Female Toilet", "That's the girls' toilet. Definitely not."},
    {"No Enter", "Taped off. The tape looks brand new."},
    {"Hint 1", "Hint: Both switches have to be held down\nat the same time."},
    {"Front Door", "It won't open. Those two switches on the\nfloor must work it somehow."},
    {"A 0", "The corridor upstairs. It's so quiet."},
    {"B 0", "Two switches and one door."},
    {"B 1", "I can't stand on both of them at once..."},
    {"C 0", "Press Space to clone and to toggle between you and your clone."},
};

const LineRow kSchoolFloor2After[] = {
    {"Class_Cupboard", "The cupboard again. Still full of textbooks."},
    {"Flower", "Even the plant looks tired in the dark."},
    {"Right Door", "The door back to the classroom."},
    {"Left Door", "Locked, like before."},
    {"301", "301"},
    {"302", "302"},
    {"303", "303"},
    {"304", "304"},
    {"305", "305"},
    {"306", "306"},
    {"307", "307"},
    {"308", "308"},
    {"no class", "A laptop, plugged in and sparking.\nBetter leave it alone for now."},
    {"class", "This laptop keeps tripping the power.\nThere. Unplugged."},
    {"A 0", "The whole school is dark.\nSomething keeps tripping the power."},
};

const LineRow kVentRoom[] = {
    {"Glass Door 1", "A glass door. It's shut tight."},
    {"Glass Door 2", "Still shut. There must be a switch somewhere."},
    {"Vent", "The vent only opens while someone stands\non the button. I can't do both alone."},
    {"A 0", "A room full of pipes and vents."},
    {"A 1", "The way on is behind that glass door."},
    {"A 2", "There's a button on the floor by the vent..."},
};

// The ground floor, with the flower pot key and the lock of the final room. The hints
// follow the lock's failures: before the key, with the key, with the locker's note.
const LineRow kSchoolFloor1[] = {
    {"Notice Board 1", "Club sign-ups. The chess club needs\nthree more people."},
    {"Notice Board 2", "Lost: one grey cat. Answers to nothing."},
    {"Notice Board 3", "The exam timetable. I've slept through\ntwo of these already."},
    {"Notice Board 4", "A poster about healthy sleep.\nI sleep plenty. That's the problem."},
    {"Notice Board 5", "The lunch menu. The letters keep moving."},
    {"Notice Board 6", "A map of the school. Someone circled\nthe room at the end of the hall."},
    {"Flower", "A flower pot. The soil looks freshly dug."},
    {"Best Bench", "The best bench in the school. Sunny,\nand close to the vending machine."},
    {"Bench 1", "Someone carved their initials into it."},
    {"Bench 2", "I could lie down here for a minute...\nNo. Stay awake."},
    {"Trophy Cabinet", "Volleyball trophies. I used to play,\nbefore the sleeping started."},
    {"Front Door", "The main entrance won't budge.\nThe dream doesn't want me to leave yet."},
    {"Key Taken", "Just soil now. I already took the key."},
    {"Stairs", "The stairs up to the second floor."},
    {"Shoe Locker 0", "Rows of outdoor shoes."},
    {"Shoe Locker 1", "Someone left their gym shoes in here.\nThey smell like it, too."},
    {"Shoe Locker 2", "My shoe locker. My shoes aren't in it."},
    {"Shoe Locker 3", "Empty."},
    {"Hint 1", "Hint: There must be a clue to this lock\nsomewhere in the school."},
    {"Hint 3", "Hint: That little key must open a locker."},
    {"Hint 4", "Hint: The key says 306. The lockers are\non the second floor."},
    {"Hint 12", "Hint: The note shows which switches\ngo together."},
    {"Hint 16", "Hint: All switches will reset if the sequence is wrong."},
    {"Hint 20", "Hint: Follow the note step by step, and keep\neach step held until its bulbs light up."},
    {"A 0", "The ground floor. The room at the end\nof the hall is locked."},
    {"B 0", "Five switches and three pairs of bulbs.\nThis lock needs both of us."},
    {"Key 0", "There's something buried in the flower pot."},
    {"Key 1", "A small key with a number on it: 306."},
    {"Key 2", "Locker 306... the lockers are upstairs."},
};

const LineRow kCourtyard[] = {
    {"Fountain", "The fountain runs backwards.\nThe water climbs up into the spout."},
    {"A 0", "The courtyard. It's so bright out here."},
    {"B 0", "What is that light?"},
    {"B 1", "Everything is turning white..."},
    {"B 2", "Someone is calling my name."},
};

const LineRow kHospital[] = {
    {"A 0", "A hospital room. How did I get here?"},
    {"A 1", "The machines beep along with my heart."},
    {"A 2", "The doctors are talking outside the door.\nThey keep using a long word I don't know."},
    {"A 3", "I'll wait for them to explain.\nI'm too tired to get up anyway."},
};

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
    {"C 0", "The basement. The floor down here\nis full of cracks."},
};

// The waking library, first visit and after the dream.
const LineRow kLibrary[] = {
    {"BookNotFound", "Not the book I'm looking for."},
    {"BookEmpty", "A reading chair. I need the book first."},
    {"Searched", "The catalogue lists a book on sleep disorders.\nGreen cover, on one of these shelves."},
    {"Found", "Found it."},
    {"LibAfter 0", "I fell asleep over the book again."},
    {"LibAfter 1", "Closing time already? I slept for hours."},
    {"LibAfter 2", "I'll take the book home.\nFirst I should check it out at the counter."},
    {"Checkout 0", "The book is checked out. I can take it home."},
    {"Detector 0", "The alarm went off!"},
    {"Detector 1", "I haven't checked the book out yet."},
    {"Detector 2", "The check-out computer is by the counter."},
};

const LineRow kLibrary2SomnelOrig[] = {
    {"A 0", "I fell asleep reading again..."},
    {"A 1", "The shelves go up and up. There's no ceiling."},
    {"A 2", "Somnel again. I know this feeling now."},
};

const LineRow kLibrary2Somnel[] = {
    {"A 0", "There's the ghost again."},
    {"A 1", "It wants me to follow. I'll keep up."},
};

const LineRow kLibrary3Somnel[] = {
    {"A 0", "It's drifting off between the shelves."},
    {"A 1", "Those jukeboxes... their tunes sound like\nthe notes of the floor keys."},
};

const LineRow kSchoolFloor1After[] = {
    {"no class", "A laptop, plugged in and sparking.\nI'll leave it until I know more."},
    {"class", "This laptop is what keeps tripping the power.\nThere. Unplugged."},
    {"A 0", "The ground floor, dark and empty.\nSomething is buzzing down the hall."},
};

// The dark dream classroom and the memory it holds.
const LineRow kClassRoomSomnelAfter[] = {
    {"A 0", "Pitch dark. The light switch just clicks."},
    {"A 1", "The power must be off. Maybe there's\na breaker in the basement."},
    {"B 0", "Still dark. The breaker keeps snapping back.\nSomething draws too much power."},
    {"C 0", "Still dark. There must be another laptop\nplugged in somewhere."},
    {"bully 0", "I remember now. He said that every day."},
    {"bully 1", "It's only a memory. It can't hurt me here."},
};

// The clone speaks both lines.
const LineRow kDungeonAB[] = {
    {"Stairs", "The stairs back up. Not yet."},
    {"A 0", "Hear that? Every floor key plays a note."},
    {"A 1", "The jukebox knows the tune. We step on the\nkeys in the same order, and the lock opens."},
};

const LineRow kDungeonDeep[] = {
    {"NoEntry", "Something blocks the way. Not this way yet."},
};

// The final dream courtyard. "bosstaunt": the shadow speaks lines 0, 1 and 3, the
// clone line 2. "cagedfriend": the clone, except line 2. "Scene" and "Scene2": the
// clone.
const LineRow kCourtyardAfter[] = {
    {"Stairs", "Stairs down into the dark.\nI'm not going without my friend."},
    {"bosstaunt 0", "Back again, sleepyhead?"},
    {"bosstaunt 1", "You can't even stay awake for your own life."},
    {"bosstaunt 2", "Don't listen to it, Corwin!"},
    {"bosstaunt 3", "Your little friend stays with me."},
    {"cagedfriend 0", "Corwin! Over here! It locked me in."},
    {"cagedfriend 1", "The key is somewhere in the school,\nbut all the lights are out in there."},
    {"cagedfriend 2", "Hang on. I'll get you out."},
    {"cagedfriend 3", "Hurry. It's getting cold out here."},
    {"Scene 0", "You did it! I knew you would."},
    {"Scene 1", "The shadow went down those stairs."},
    {"Scene 2", "It's afraid of us when we're together."},
    {"Scene 3", "Come on. Let's end this."},
    {"Scene2 0", "It went underground. The stairs are open now."},
    {"Scene2 1", "Stay close. I'm right behind you."},
};

// The flashback: the bully speaks lines 0 and 2.
const LineRow kClassRoomPast[] = {
    {"pastbully 0", "Sleeping again, Corwin? What a surprise."},
    {"pastbully 1", "I'm not doing it on purpose..."},
    {"pastbully 2", "Sure. Everyone gets tired.\nOnly you are lazy about it."},
};

template <size_t N>
LineTables::LineTableRow Row(LineTables::Test test, const char* first, const char* second,
                             const LineRow (&rows)[N]) {
  return {test, first, second, rows, N};
}

using T = LineTables::Test;

// A dialogue list row: the level (or either of two levels) and its sequences.
struct DialogueListRow {
  const char* first;
  const char* second;  // may be null
  std::vector<SequenceRow> sequences;
};

const std::vector<DialogueListRow>& DialogueList() {
  static const std::vector<DialogueListRow> list = {
      {"Home_Room", nullptr, {{"A", 3}}},
      {"ClassRoom", nullptr, {{"A", 3}, {"B", 2}, {"C", 2}, {"Scene1", 2}}},
      {"ClassRoom_somnel", nullptr, {{"A", 3}}},
      {"School_Floor_2", nullptr, {{"A", 1}, {"B", 2}, {"C", 1}}},
      {"VentRoom", nullptr, {{"A", 3}}},
      {"School_Floor_1", nullptr, {{"A", 1}, {"B", 1}, {"Key", 3}}},
      {"Courtyard", nullptr, {{"A", 1}, {"B", 3}}},
      {"Hospital", nullptr, {{"A", 4}}},
      {"Library_2_Somnel_Orig", nullptr, {{"A", 3}}},
      {"Library_basement", nullptr, {{"A", 3}, {"C", 1}}},
      {"Library_1_Somnel", nullptr, {{"B", 5}}},
      {"Library_2_Somnel", "Library_3_Somnel", {{"A", 2}}},
      {"Home_Living_Somnel", nullptr, {{"B", 4}}},
      {"School_Floor_1_After", "School_Floor_2_After", {{"A", 1}}},
      {"ClassRoom_somnel_After", nullptr, {{"A", 2}, {"B", 1}, {"C", 1}, {"bully", 2}}},
      {"Dungeon_A_B", nullptr, {{"A", 2}}},
      {"Courtyard_After", nullptr,
       {{"Scene", 4}, {"Scene2", 2}, {"cagedfriend", 4}, {"bosstaunt", 4}}},
      {"Library_2_After", "Library_1_After", {{"LibAfter", 3}, {"Checkout", 1}, {"Detector", 3}}},
      {"ClassRoom_Past", nullptr, {{"pastbully", 3}}},
  };
  return list;
}

bool NameIs(const std::string& levelName, const char* first, const char* second) {
  return levelName == first || (second && levelName == second);
}

}  // namespace

const std::vector<LineTables::LineTableRow>& LineTables::LineTableRows() {
  static const std::vector<LineTableRow> rows = {
      Row(T::Contains, "Home", nullptr, kHome),
      Row(T::Exact, "ClassRoom", nullptr, kClassRoom),
      Row(T::Exact, "ClassRoom_somnel", nullptr, kClassRoomSomnel),
      Row(T::Exact, "School_Floor_2", nullptr, kSchoolFloor2),
      Row(T::Exact, "School_Floor_2_After", nullptr, kSchoolFloor2After),
      Row(T::Exact, "VentRoom", nullptr, kVentRoom),
      Row(T::Exact, "School_Floor_1", nullptr, kSchoolFloor1),
      Row(T::Exact, "Courtyard", nullptr, kCourtyard),
      Row(T::Exact, "Hospital", nullptr, kHospital),
      Row(T::Exact, "Library_1_Somnel", "Library_basement", kLibrarySomnel1),
      Row(T::ContainsNot, "Library", "Somnel", kLibrary),
      Row(T::Exact, "Library_2_Somnel_Orig", nullptr, kLibrary2SomnelOrig),
      Row(T::Exact, "Library_2_Somnel", nullptr, kLibrary2Somnel),
      Row(T::Exact, "Library_3_Somnel", nullptr, kLibrary3Somnel),
      Row(T::Exact, "School_Floor_1_After", nullptr, kSchoolFloor1After),
      Row(T::Exact, "ClassRoom_somnel_After", nullptr, kClassRoomSomnelAfter),
      Row(T::Exact, "Dungeon_A_B", nullptr, kDungeonAB),
      Row(T::Exact, "Dungeon_D", "Dungeon_Final", kDungeonDeep),
      Row(T::Exact, "Courtyard_After", nullptr, kCourtyardAfter),
      Row(T::Exact, "ClassRoom_Past", nullptr, kClassRoomPast),
  };
  return rows;
}

bool LineTables::Matches(const LineTableRow& row, const std::string& levelName) {
  switch (row.test) {
    case Test::Contains:
      return levelName.find(row.first) != std::string::npos;
    case Test::Exact:
      return NameIs(levelName, row.first, row.second);
    case Test::ContainsNot:
      return levelName.find(row.first) != std::string::npos &&
             levelName.find(row.second) == std::string::npos;
  }
  return false;
}

int LineTables::LineTableNumber(const std::string& levelName) {
  const std::vector<LineTableRow>& rows = LineTableRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (Matches(rows[i], levelName)) return static_cast<int>(i) + 1;
  return static_cast<int>(rows.size()) + 1;
}

std::map<std::string, std::string> LineTables::LinesFor(const std::string& levelName) {
  std::map<std::string, std::string> table;
  for (const LineTableRow& row : LineTableRows()) {
    if (!Matches(row, levelName)) continue;
    for (size_t i = 0; i < row.count; ++i) table[row.rows[i].key] = row.rows[i].text;
    break;
  }
  return table;
}

std::vector<SequenceRow> LineTables::DialoguesFor(const std::string& levelName) {
  for (const DialogueListRow& row : DialogueList())
    if (NameIs(levelName, row.first, row.second)) return row.sequences;
  return {};
}

std::vector<std::string> LineTables::DialogueLevels() {
  std::vector<std::string> names;
  for (const DialogueListRow& row : DialogueList()) {
    names.push_back(row.first);
    if (row.second) names.push_back(row.second);
  }
  return names;
}
