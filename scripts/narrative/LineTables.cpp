// Which level gets which line table: the level tests in the order they run. The tables
// themselves are in lines/, one file per chapter.
#include "scripts/narrative/LineTables.h"

#include "scripts/narrative/lines/ChapterLines.h"

namespace {

LineTables::LineTableRow Row(LineTables::Test test, const char* first, const char* second,
                             const LineList& lines) {
  return {test, first, second, lines.rows, lines.count};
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
      Row(T::Contains, "Home", nullptr, kHomeLines),
      Row(T::Exact, "ClassRoom", nullptr, kClassRoomLines),
      Row(T::Exact, "ClassRoom_somnel", nullptr, kClassRoomSomnelLines),
      Row(T::Exact, "School_Floor_2", nullptr, kSchoolFloor2Lines),
      Row(T::Exact, "School_Floor_2_After", nullptr, kSchoolFloor2AfterLines),
      Row(T::Exact, "VentRoom", nullptr, kVentRoomLines),
      Row(T::Exact, "School_Floor_1", nullptr, kSchoolFloor1Lines),
      Row(T::Exact, "Courtyard", nullptr, kCourtyardLines),
      Row(T::Exact, "Hospital", nullptr, kHospitalLines),
      Row(T::Exact, "Library_1_Somnel", "Library_basement", kLibrarySomnel1Lines),
      Row(T::ContainsNot, "Library", "Somnel", kLibraryLines),
      Row(T::Exact, "Library_2_Somnel_Orig", nullptr, kLibrary2SomnelOrigLines),
      Row(T::Exact, "Library_2_Somnel", nullptr, kLibrary2SomnelLines),
      Row(T::Exact, "Library_3_Somnel", nullptr, kLibrary3SomnelLines),
      Row(T::Exact, "School_Floor_1_After", nullptr, kSchoolFloor1AfterLines),
      Row(T::Exact, "ClassRoom_somnel_After", nullptr, kClassRoomSomnelAfterLines),
      Row(T::Exact, "Dungeon_A_B", nullptr, kDungeonABLines),
      Row(T::Exact, "Dungeon_D", "Dungeon_Final", kDungeonDeepLines),
      Row(T::Exact, "Courtyard_After", nullptr, kCourtyardAfterLines),
      Row(T::Exact, "ClassRoom_Past", nullptr, kClassRoomPastLines),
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
