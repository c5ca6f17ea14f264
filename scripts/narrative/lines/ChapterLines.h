// The line table of every level, one file per chapter beside this header; LineTables.cpp
// holds the ordered level tests that choose among them.
//
// The words of the game, in the hero's voice: short first-person remarks, three display
// lines at most, each broken by hand (the text box starts a line 300 units in but wraps at
// its full width, so a long line would run under the prompt). Other speakers are marked
// by the portrait their line is shown with, noted beside the sequence. Rule hints start
// with "Hint: ". Plain ASCII throughout: the fonts have glyphs for 0..127 only.
#pragma once
#include <array>
#include <cstddef>

#include "scripts/narrative/LineTables.h"

struct LineList {
  const LineRow* rows;
  size_t count;
};

template <size_t N>
constexpr LineList ListOf(const LineRow (&rows)[N]) {
  return {rows, N};
}
template <size_t N>
constexpr LineList ListOf(const std::array<LineRow, N>& rows) {
  return {rows.data(), N};
}

// A table of its own rows and rows another table holds alike (the same room on another
// visit), joined when the program is built.
template <size_t N, size_t M>
constexpr std::array<LineRow, N + M> Joined(const LineRow (&own)[N], const LineRow (&shared)[M]) {
  std::array<LineRow, N + M> rows{};
  for (size_t i = 0; i < N; ++i) rows[i] = own[i];
  for (size_t i = 0; i < M; ++i) rows[N + i] = shared[i];
  return rows;
}

// The second floor's lockers, on every visit: each label shows just its own number.
inline constexpr LineRow kLockerLabels[] = {
    {"301", "301"}, {"302", "302"}, {"303", "303"}, {"304", "304"},
    {"305", "305"}, {"306", "306"}, {"307", "307"}, {"308", "308"},
};

// HomeLines.cpp
extern const LineList kHomeLines;
// SchoolLines.cpp
extern const LineList kClassRoomLines;
extern const LineList kClassRoomSomnelLines;
extern const LineList kSchoolFloor2Lines;
extern const LineList kVentRoomLines;
extern const LineList kSchoolFloor1Lines;
extern const LineList kCourtyardLines;
// HospitalLines.cpp
extern const LineList kHospitalLines;
// LibraryLines.cpp
extern const LineList kLibrarySomnel1Lines;
extern const LineList kLibraryLines;
extern const LineList kLibrary2SomnelOrigLines;
extern const LineList kLibrary2SomnelLines;
extern const LineList kLibrary3SomnelLines;
// DreamLines.cpp
extern const LineList kSchoolFloor2AfterLines;
extern const LineList kSchoolFloor1AfterLines;
extern const LineList kClassRoomSomnelAfterLines;
extern const LineList kCourtyardAfterLines;
extern const LineList kClassRoomPastLines;
// DungeonLines.cpp
extern const LineList kDungeonABLines;
extern const LineList kDungeonDeepLines;
