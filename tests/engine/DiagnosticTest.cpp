// The one line a non-fatal diagnostic prints, and the once-only form's memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Diagnostic.h"

namespace {

// Checks diagnostics by capturing standard output and comparing the whole text, newline included.
// Printed runs a callable inside gtest's capture, so expectations made within it still count.
std::string Printed(const std::function<void()>& say) {
  testing::internal::CaptureStdout();
  say();
  return testing::internal::GetCapturedStdout();
}

TEST(Diagnostic, UnitSubjectAndTextJoinedWithEmptyPartsLeftOut) {
  struct Row {
    const char* unit;
    const char* subject;
    const char* line;
  };
  // Unit and subject each bring their own colon and space, so leaving one empty drops its
  // separator too.
  const Row rows[] = {
      {"sound", "data/SoundList.json", "sound: data/SoundList.json: 3 entries\n"},
      {"Camera", "", "Camera: 3 entries\n"},
      {"", "data/x.json", "data/x.json: 3 entries\n"},
      {"", "", "3 entries\n"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Printed([&] { Diagnose(row.unit, row.subject, "%d entries", 3); }), row.line);
}

TEST(Diagnostic, TheOnceOnlyFormSaysEachKeyOnceUntilItIsForgotten) {
  DiagnoseOnce once;
  const std::string out = Printed([&] {
    EXPECT_TRUE(once.Report("a", "U", "", "first %s", "a"));
    // A refused report returns false and prints nothing, which is why "again a" is absent from the
    // expected output.
    EXPECT_FALSE(once.Report("a", "U", "", "again %s", "a"));
    EXPECT_TRUE(once.Report("b", "U", "", "first %s", "b"));
    // Only the forgotten key is reported a second time.
    once.Forget("a");
    EXPECT_TRUE(once.Report("a", "U", "", "back %s", "a"));
  });
  EXPECT_EQ(out, "U: first a\nU: first b\nU: back a\n");
  // Another owner has a memory of its own.
  DiagnoseOnce other;
  EXPECT_EQ(Printed([&] { other.Report("a", "U", "", "new owner"); }), "U: new owner\n");
}

}  // namespace
