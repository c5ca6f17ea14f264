// Which level gets which line table and which dialogues: the level rules in the order
// they are tested. The tables themselves are in lines/, one file per chapter.
#include "scripts/narrative/LineTables.h"

#include <utility>

#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/lines/ChapterLines.h"

namespace {

using R = LevelRule;
namespace L = levels;

// Copies the pointers and the count, not the lines, so the arrays behind lines must live as long
// as the table that keeps the row.
LineTables::LineTableRow Row(LevelRule rule, const char* name, const LineList& lines) {
  return {std::move(rule), name, lines.rows, lines.count};
}

// A dialogue list row: its levels and their sequences.
struct DialogueListRow {
  LevelRule rule;
  // Key and count must agree with the line table the same level gets from LineTableRows, which is
  // chosen by separate rules.
  std::vector<SequenceRow> sequences;
};

// A sequence's place in its row is the index StartDialogue takes: for kClassRoom 3 is "Scene1",
// which stands for "Scene1 0" and "Scene1 1". Inserting one in the middle shifts the later ones,
// and names such as "Dialog Trigger_1" would then start another dialogue. The list is built at the
// first call and kept.
const std::vector<DialogueListRow>& DialogueList() {
  static const std::vector<DialogueListRow> list = {
      {R::Exact(L::kHomeRoom), {{"A", 3}}},
      {R::Exact(L::kClassRoom), {{"A", 3}, {"B", 2}, {"C", 2}, {"Scene1", 2}}},
      {R::Exact(L::kClassRoomSomnel), {{"A", 3}}},
      {R::Exact(L::kSchoolFloor2), {{"A", 1}, {"B", 2}, {"C", 1}}},
      {R::Exact(L::kVentRoom), {{"A", 3}}},
      {R::Exact(L::kSchoolFloor1), {{"A", 1}, {"B", 1}, {"Key", 3}}},
      {R::Exact(L::kCourtyard), {{"A", 1}, {"B", 3}}},
      {R::Exact(L::kHospital), {{"A", 4}}},
      {R::Exact(L::kLibrary2SomnelOrig), {{"A", 3}}},
      {R::Exact(L::kLibraryBasement), {{"A", 3}, {"C", 1}}},
      {R::Exact(L::kLibrary1Somnel), {{"B", 5}}},
      {R::OneOf({L::kLibrary2Somnel, L::kLibrary3Somnel}), {{"A", 2}}},
      {R::Exact(L::kHomeLivingSomnel), {{"B", 4}}},
      {R::OneOf({L::kSchoolFloor1After, L::kSchoolFloor2After}), {{"A", 1}}},
      {R::Exact(L::kClassRoomSomnelAfter), {{"A", 2}, {"B", 1}, {"C", 1}, {"bully", 2}}},
      {R::Exact(L::kDungeonAB), {{"A", 2}}},
      {R::Exact(L::kCourtyardAfter),
       {{"Scene", 4}, {"Scene2", 2}, {"cagedfriend", 4}, {"bosstaunt", 4}}},
      {R::OneOf({L::kLibrary2After, L::kLibrary1After}),
       {{"LibAfter", 3}, {"Checkout", 1}, {"Detector", 3}}},
      {R::Exact(L::kClassRoomPast), {{"pastbully", 3}}},
  };
  return list;
}

}  // namespace

// The order matters where rules overlap. A name with "Home" in it stops at the first row. A name
// with "Library" but not "Somnel" stops at the waking library, so an exact rule for such a level
// has to stand above that row, while the dream libraries may follow it.
const std::vector<LineTables::LineTableRow>& LineTables::LineTableRows() {
  static const std::vector<LineTableRow> rows = {
      // "Home" in the name: the bedroom and the living room, morning, evening, dream and end.
      Row(R::Contains("Home"), "Home", kHomeLines),
      Row(R::Exact(L::kClassRoom), L::kClassRoom, kClassRoomLines),
      Row(R::Exact(L::kClassRoomSomnel), L::kClassRoomSomnel, kClassRoomSomnelLines),
      Row(R::Exact(L::kSchoolFloor2), L::kSchoolFloor2, kSchoolFloor2Lines),
      Row(R::Exact(L::kSchoolFloor2After), L::kSchoolFloor2After, kSchoolFloor2AfterLines),
      Row(R::Exact(L::kVentRoom), L::kVentRoom, kVentRoomLines),
      Row(R::Exact(L::kSchoolFloor1), L::kSchoolFloor1, kSchoolFloor1Lines),
      Row(R::Exact(L::kCourtyard), L::kCourtyard, kCourtyardLines),
      Row(R::Exact(L::kHospital), L::kHospital, kHospitalLines),
      Row(R::OneOf({L::kLibrary1Somnel, L::kLibraryBasement}), L::kLibrary1Somnel,
          kLibrarySomnel1Lines),
      // The waking library, every visit.
      Row(R::ContainsNot("Library", "Somnel"), "Library", kLibraryLines),
      Row(R::Exact(L::kLibrary2SomnelOrig), L::kLibrary2SomnelOrig, kLibrary2SomnelOrigLines),
      Row(R::Exact(L::kLibrary2Somnel), L::kLibrary2Somnel, kLibrary2SomnelLines),
      Row(R::Exact(L::kLibrary3Somnel), L::kLibrary3Somnel, kLibrary3SomnelLines),
      Row(R::Exact(L::kSchoolFloor1After), L::kSchoolFloor1After, kSchoolFloor1AfterLines),
      Row(R::Exact(L::kClassRoomSomnelAfter), L::kClassRoomSomnelAfter, kClassRoomSomnelAfterLines),
      Row(R::Exact(L::kDungeonAB), L::kDungeonAB, kDungeonABLines),
      Row(R::OneOf({L::kDungeonD, L::kDungeonFinal}), L::kDungeonD, kDungeonDeepLines),
      Row(R::Exact(L::kCourtyardAfter), L::kCourtyardAfter, kCourtyardAfterLines),
      Row(R::Exact(L::kClassRoomPast), L::kClassRoomPast, kClassRoomPastLines),
  };
  return rows;
}

std::map<std::string, std::string> LineTables::LinesFor(const std::string& levelName) {
  std::map<std::string, std::string> table;
  for (const LineTableRow& row : LineTableRows()) {
    if (!row.rule.Matches(levelName)) continue;
    // A key that occurs twice in the lines keeps the later text.
    for (size_t i = 0; i < row.count; ++i) table[row.rows[i].key] = row.rows[i].text;
    // One row serves a level; going on would let a later matching row overwrite keys of this one.
    break;
  }
  return table;
}

// The caller gets its own copy of the row's list. An unmatched level gives an empty one, for which
// Dialogue_Manager reports any index it is asked for as missing.
std::vector<SequenceRow> LineTables::DialoguesFor(const std::string& levelName) {
  for (const DialogueListRow& row : DialogueList())
    if (row.rule.Matches(levelName)) return row.sequences;
  return {};
}
