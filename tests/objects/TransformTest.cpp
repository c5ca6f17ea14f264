// How a Transform reads itself from an archetype and a level entry.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <sstream>

#include "objects/Transform.h"
#include "tests/support/Files.h"

namespace {

// The two JSON texts passed to Serialize, followed by the values the Transform must hold
// afterwards.
struct TransformCase {
  const char* name;
  const char* archetype;
  const char* instance;
  glm::vec3 position;
  glm::vec3 scale;
  float rotation;
};

// Position, scale and parent offset use different numbers, so a wrong result shows which block it
// was read from.
const char* kArchetype =
    R"({"Transform": {"position": {"x": 1, "y": 2, "z": 3}, "rotation": 45,
                      "scale": {"x": 10, "y": 20, "z": 1}},
        "Parent": {"Offset": {"x": 7, "y": 8}}})";

class TransformRead : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformRead, FollowsTheBlockRules) {
  const TransformCase& c = GetParam();
  Transform t;
  // Y is negated on the way in, so the archetype's y of 2 is expected as -2. With UI set in the
  // instance, x and y come from the parent offset instead: offset 10, 20 and position 99, 99, 6
  // give 10, -20, 6, where only z is taken from the position.
  t.Serialize(ParseJson(c.archetype), ParseJson(c.instance));
  EXPECT_EQ(t.position, c.position);
  EXPECT_EQ(t.scale, c.scale);
  EXPECT_EQ(t.rotation, c.rotation);
}

// Position and scale are each taken whole from one source, and keys missing there read as 0. An
// instance position of just x 5 gives 5, 0, 0 and not 5, -2, 3. Scale y keeps its sign. The parent
// offset is looked up in the instance once that has a Transform block, otherwise in the archetype.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformRead,
    ::testing::Values(
        TransformCase{"ArchetypeOnly", kArchetype, "{}", {1, -2, 3}, {10, 20, 1}, 45},
        TransformCase{"RotationOnlyKeepsTheRest", kArchetype,
                      R"({"Transform": {"rotation": 90}})", {1, -2, 3}, {10, 20, 1}, 90},
        // Once the instance writes "position", the archetype's is not consulted.
        TransformCase{"PositionIsOneBlock", kArchetype,
                      R"({"Transform": {"position": {"x": 5}}})", {5, 0, 0}, {10, 20, 1}, 45},
        TransformCase{"ScaleIsOneBlock", kArchetype, R"({"Transform": {"scale": {"y": 4}}})",
                      {1, -2, 3}, {0, 4, 0}, 45},
        TransformCase{"UiParentOffsetInInstance", kArchetype,
                      R"({"UI": true, "Parent": {"Offset": {"x": 10, "y": 20}},
                          "Transform": {"position": {"x": 99, "y": 99, "z": 6}}})",
                      {10, -20, 6}, {10, 20, 1}, 45},
        TransformCase{"UiZFromArchetypeWithoutInstancePosition", kArchetype,
                      R"({"UI": true, "Parent": {"Offset": {"x": 10, "y": 20}},
                          "Transform": {"rotation": 0}})",
                      {10, -20, 3}, {10, 20, 1}, 0},
        // No "Transform" in the instance: "Parent" comes from the archetype.
        TransformCase{"UiParentFromArchetype", kArchetype, R"({"UI": true})", {7, -8, 3},
                      {10, 20, 1}, 45},
        // The instance has a Transform block but no Parent: no offset placement.
        TransformCase{"UiWithoutParentInTheBlockSource", kArchetype,
                      R"({"UI": true, "Transform": {"rotation": 1}})", {1, -2, 3},
                      {10, 20, 1}, 1},
        TransformCase{"UiFalse", kArchetype, R"({"UI": false})", {1, -2, 3}, {10, 20, 1}, 45},
        TransformCase{"UiInArchetypeIsIgnored",
                      R"({"UI": true, "Parent": {"Offset": {"x": 7, "y": 8}},
                          "Transform": {"position": {"x": 1, "y": 2}}})",
                      "{}", {1, -2, 0}, {0, 0, 0}, 0},
        // Wrong types read like missing keys.
        TransformCase{"WrongTypesReadAsMissing", R"({"Transform": []})",
                      R"({"Transform": {"position": {"x": "12", "y": [1]}, "rotation": "a"}})",
                      {0, 0, 0}, {0, 0, 0}, 0}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return info.param.name; });

TEST(TransformRead, OneValueFormDoesNotFlipY) {
  Transform flipped, plain;
  const Json::Value v = ParseJson(R"({"Transform": {"position": {"x": 0, "y": 50, "z": 0}}})");
  // Both calls read the same JSON. The form with two values, here with a null archetype, turns y
  // 50 into -50; the form with one value keeps 50. Swapping one call for the other would mirror
  // the object vertically.
  flipped.Serialize(Json::Value(), v);
  plain.Serialize(v);
  EXPECT_EQ(flipped.position.y, -50.0f);
  EXPECT_EQ(plain.position.y, 50.0f);
}

}  // namespace
