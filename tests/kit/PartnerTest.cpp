// The partner lookup in a started room: found once and kept, a missing one reported
// once per owner with what the script does without it, silent where it is optional, and
// a partner without the script expected reported as such.
#include <gtest/gtest.h>

#include <string>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"
#include "scripts/kit/Partner.h"
#include "tests/support/LevelEntry.h"
#include "tests/support/TestRoom.h"

namespace {

// Does nothing when run; it is there for its type, which FindPartnerScript has to tell from Other.
class Marker : public Script<Marker> {
 public:
  void Start() override {}
  void Update() override {}
};

class Other : public Script<Other> {
 public:
  void Start() override {}
  void Update() override {}
};

// Each test gets a started level "Room" with two objects: Door, which carries no script, and
// Marked, which carries a Marker.
class PartnerRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    room_.Tree().AddLevel(
        "Room", {entry::Object("", "Door", entry::List({"Transform"}), entry::At(0, 0)),
                 entry::Object("", "Marked", entry::List({"Transform", "Behaviour"}),
                               entry::Members({entry::At(10, 0), entry::Script("Marker")}))});
    // The level entry names its script by text, so the factory for that name has to be registered
    // before the room starts and builds its objects.
    room_.AddScript("Marker", [] { return new Marker(); });
    room_.Start("Room");
  }
  TestRoom room_;
  // Remembers what has been reported. It is made anew with each test's fixture, so a report in one
  // test cannot silence another.
  DiagnoseOnce once_;
};

TEST_F(PartnerRoom, FoundOnceAndKept) {
  GameObject* cache = nullptr;
  GameObject* door = FindPartner(cache, "Door", once_, "Tester", "the door stays shut");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(cache, door);
  EXPECT_EQ(door->name, "Door");
  // A kept partner is not looked up again.
  GameObject* kept = TestRoom::Object("Marked");
  // The cache holds Marked while the call asks for Door. Getting Marked back shows that a filled
  // cache is returned as it is, without comparing names.
  cache = kept;
  EXPECT_EQ(FindPartner(cache, "Door", once_, "Tester", "the door stays shut"), kept);
}

TEST_F(PartnerRoom, AMissingOneIsReportedOnceWithWhatHappensInstead) {
  testing::internal::CaptureStdout();
  for (int i = 0; i < 3; ++i) {
    // Empty in every round, so the lookup fails three times over, and it is once_ that holds the
    // output to one line.
    GameObject* cache = nullptr;
    EXPECT_EQ(FindPartner(cache, "Gone", once_, "Tester", "the door stays shut"), nullptr);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Tester: level \"Room\": no object \"Gone\"; the door stays shut\n");
}

TEST_F(PartnerRoom, AnOptionalOneIsLookedUpSilently) {
  testing::internal::CaptureStdout();
  GameObject* cache = nullptr;
  // A null text in place of the consequence marks the partner as optional, which silences the
  // report.
  EXPECT_EQ(FindPartner(cache, "Gone", once_, "Tester", nullptr), nullptr);
  // The cache is still null after the failed lookup, so Door is looked up and found. It has no
  // Marker, and that is not reported either.
  EXPECT_EQ(FindPartnerScript<Marker>(cache, "Door", once_, "Tester", nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(PartnerRoom, ThePartnersScriptMustBeTheOneExpected) {
  GameObject* marked = nullptr;
  EXPECT_NE(FindPartnerScript<Marker>(marked, "Marked", once_, "Tester", "no marker"), nullptr);
  testing::internal::CaptureStdout();
  GameObject* again = nullptr;
  EXPECT_EQ(FindPartnerScript<Other>(again, "Marked", once_, "Tester", "no marker"), nullptr);
  // The same failure again adds no line.
  EXPECT_EQ(FindPartnerScript<Other>(again, "Marked", once_, "Tester", "no marker"), nullptr);
  GameObject* door = nullptr;
  // Another object fails under the same once_ and gets its own line, so a report silences only its
  // own repeats and not those about other partners.
  EXPECT_EQ(FindPartnerScript<Marker>(door, "Door", once_, "Tester", "no marker"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Tester: level \"Room\": \"Marked\" has not the script expected; no marker\n"
            "Tester: level \"Room\": \"Door\" has not the script expected; no marker\n");
}

}  // namespace
