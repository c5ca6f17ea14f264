// The pictures with a window, on a device that records uploads: the list is checked and
// reported at start-up without decoding, a picture is decoded and uploaded (mipmaps and
// all) only when asked for, pixels as the old reader gave them, a damaged picture found
// late is reported then and loses its texture, what no loaded level keeps is freed, and
// the workers end with the store.
#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "graphics/NullDevice.h"
#include "graphics/PictureStore.h"
#include "tests/support/FixtureTree.h"

namespace {

// A device that wants pixels and keeps what it was given.
class UploadRecorder : public NullDevice {
 public:
  bool WantsPixels() const override { return true; }
  void FillTexture(uint32_t texture, PixelChannels channels,
                   const std::vector<ImageLevel>& levels) override {
    filled[texture] = levels;
    (void)channels;
  }
  void DeleteTexture(uint32_t texture) override {
    deleted.push_back(texture);
    filled.erase(texture);
  }
  std::map<uint32_t, std::vector<ImageLevel>> filled;
  std::vector<uint32_t> deleted;
};

std::vector<unsigned char> Pattern(int w, int h, int channels, int seed) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * channels);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 7 + seed * 13);
  return px;
}

class PictureStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    tree_.AddTexture("a.png", 6, 4, 3, Pattern(6, 4, 3, 1));
    tree_.AddTexture("b.png", 5, 3, 4, Pattern(5, 3, 4, 2));
    tree_.AddTexture("c.png", 9, 9, 3, Pattern(9, 9, 3, 3));
  }
  std::string Path(const std::string& file) const { return tree_.Path("data/textures/" + file); }
  // "bad.png": sound chunks around broken image data, so only decoding finds it.
  void WriteDamaged() {
    std::ifstream in(Path("c.png"), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t i = 41; i + 16 < bytes.size(); ++i) bytes[i] = static_cast<char>(0xff);
    tree_.Write("data/textures/bad.png", std::string(bytes.begin(), bytes.end()));
  }

  FixtureTree tree_;
  UploadRecorder device_;
  std::map<std::string, uint32_t> table_;
};

TEST_F(PictureStoreTest, StartUpReportsInOrderAndDecodesNothing) {
  PictureStore store(device_, table_);
  testing::internal::CaptureStdout();
  EXPECT_TRUE(store.Add(Path("a.png"), "a", false));
  EXPECT_FALSE(store.Add(Path("missing.png"), "gone", true));
  EXPECT_TRUE(store.Add(Path("b.png"), "b", false));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "[a] Loaded from : " + Path("a.png") + "\n" +
                     "Failed to load texture: " + Path("missing.png") + "\nUnable to open file\n" +
                     "[b] Loaded from : " + Path("b.png") + "\n" + "[b] " + Path("b.png") +
                     " has 4 channels; read as 3 (\"rgba\" is false)\n");
  EXPECT_EQ(table_.size(), 2u);
  EXPECT_NE(table_["a"], 0u);
  EXPECT_TRUE(device_.filled.empty());
  EXPECT_EQ(store.ResidentCount(), 0u);
}

TEST_F(PictureStoreTest, ALevelsPicturesAreUploadedWithTheirMipmapsAndTheOldReadersPixels) {
  PictureStore store(device_, table_);
  testing::internal::CaptureStdout();
  for (const char* name : {"a", "b", "c"}) store.Add(Path(std::string(name) + ".png"), name, true);
  testing::internal::GetCapturedStdout();
  store.MakeResident({"a", "c", "a", "not listed"});
  EXPECT_TRUE(store.Resident("a"));
  EXPECT_FALSE(store.Resident("b"));
  EXPECT_TRUE(store.Resident("c"));
  ASSERT_EQ(device_.filled.count(table_["c"]), 1u);
  const std::vector<ImageLevel>& levels = device_.filled[table_["c"]];
  ASSERT_EQ(levels.size(), 4u);  // 9, 4, 2 and 1 pixels a side
  EXPECT_EQ(levels.back().width, 1);
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* old = SOIL_load_image(Path("c.png").c_str(), &w, &h, &channels, 4);
  ASSERT_NE(old, nullptr);
  EXPECT_TRUE(std::equal(levels[0].pixels.begin(), levels[0].pixels.end(), old));
  EXPECT_EQ(levels[0].pixels.size(), static_cast<size_t>(9 * 9 * 4));
  SOIL_free_image_data(old);
  // A draw of a picture no level named makes it resident too.
  store.Use("b");
  EXPECT_TRUE(store.Resident("b"));
}

TEST_F(PictureStoreTest, WhatNoLoadedLevelKeepsIsFreedAndComesBackWhenNeeded) {
  PictureStore store(device_, table_);
  testing::internal::CaptureStdout();
  for (const char* name : {"a", "b", "c"}) store.Add(Path(std::string(name) + ".png"), name, false);
  testing::internal::GetCapturedStdout();
  store.MakeResident({"a", "b", "c"});
  const uint32_t before = table_["b"];
  store.KeepOnly({"a", "c"}, {});
  EXPECT_FALSE(store.Resident("b"));
  EXPECT_EQ(device_.deleted, std::vector<uint32_t>{before});
  EXPECT_NE(table_["b"], before);  // a fresh, empty texture under the name
  EXPECT_EQ(device_.filled.size(), 2u);
  store.MakeResident({"b"});
  EXPECT_TRUE(store.Resident("b"));
  EXPECT_EQ(device_.filled.size(), 3u);
}

TEST_F(PictureStoreTest, DamagedImageDataIsReportedWhenThePictureIsNeeded) {
  WriteDamaged();
  PictureStore store(device_, table_);
  testing::internal::CaptureStdout();
  const bool listed = store.Add(Path("bad.png"), "bad", false);
  std::string out = testing::internal::GetCapturedStdout();
  if (!listed) {
    // The header check already doubted it: reported in order, as always.
    EXPECT_NE(out.find("Failed to load texture: " + Path("bad.png")), std::string::npos) << out;
    return;
  }
  testing::internal::CaptureStdout();
  store.MakeResident({"bad"});
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("Failed to load texture: " + Path("bad.png") + "\n", 0), 0u) << out;
  EXPECT_EQ(table_.count("bad"), 0u);
  store.MakeResident({"bad"});  // not tried, nor reported, again
}

TEST_F(PictureStoreTest, PicturesAskedForAheadUploadNothingUntilTheLevelStarts) {
  WriteDamaged();
  PictureStore store(device_, table_);
  testing::internal::CaptureStdout();
  for (const char* name : {"a", "b", "c", "bad"})
    store.Add(Path(std::string(name) + ".png"), name, true);
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  store.Prefetch({"a", "b", "bad", "not listed"});
  store.Prefetch({"a"});  // asked twice: one decode
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // a damaged one waits its turn
  EXPECT_TRUE(device_.filled.empty());
  EXPECT_EQ(store.ResidentCount(), 0u);
  // The level start takes up "a"; "b" was asked for but not taken, and goes.
  store.MakeResident({"a"});
  store.KeepOnly({"a"}, {});
  EXPECT_TRUE(store.Resident("a"));
  EXPECT_FALSE(store.Resident("b"));
  EXPECT_EQ(device_.filled.size(), 1u);
  store.MakeResident({"b", "c"});
  EXPECT_TRUE(store.Resident("b"));
  EXPECT_TRUE(store.Resident("c"));
  if (table_.count("bad")) {
    testing::internal::CaptureStdout();
    store.MakeResident({"bad"});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("Failed to load texture: " + Path("bad.png") + "\n", 0), 0u) << out;
  }
}

TEST_F(PictureStoreTest, TheWorkersEndWithTheStore) {
  for (int i = 0; i < 40; ++i)
    tree_.AddTexture("big" + std::to_string(i) + ".png", 400, 300, 4, Pattern(400, 300, 4, i));
  auto store = std::make_unique<PictureStore>(device_, table_);
  testing::internal::CaptureStdout();
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    names.push_back("big" + std::to_string(i));
    store->Add(Path(names.back() + ".png"), names.back(), true);
  }
  testing::internal::GetCapturedStdout();
  store->MakeResident(names);  // on the workers and this thread
  EXPECT_EQ(store->ResidentCount(), 40u);
  store->Cancel();
  store.reset();  // joins the workers
  SUCCEED();
}

}  // namespace
