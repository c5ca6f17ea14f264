// Every texture, animation and sound name the game's scripts set, build or compare is in the
// manifests, spelled exactly (a sound the scripts play that is missing stops the game).
#include <gtest/gtest.h>

#include "AssetData.h"

using namespace assettest;

namespace {

// Each entry is looked up as a whole key, so case and spelling count: Boss_dissapear must stay as
// it is here for as long as the scripts use that spelling. For names built by rule the finished
// result is listed, as in "Swi" + "BtnAnim" = SwiBtnAnim.
const char* const kAnimations[] = {
    "player_front", "player_back", "player_side", "player_front_sleepwear", "player_back_sleepwear",
    "player_side_sleepwear", "player_front_new", "player_back_new", "player_pull",
    "clone_front", "clone_back", "clone_side", "clone_pull", "teacher_front", "teacher_back", "teacher_side",
    "sil_front", "sil_back", "sil_side", "Boss_dissapear", "Boss_reappear", "door_open_s", "Door_Anim",
    "Floor_Break", "Detector_Flash", "breaker",
    // built by rule: family prefix + "BtnAnim", prefix + "KeyStep"
    "SwiBtnAnim", "KeyBtnAnim", "MovBtnAnim", "MovKeyStep",
    // named by the home and menu levels
    "wakeupblur", "wakeupanimation", "sink_running", "sleep_close", "sleep_open", "menu_flash",
    "Clone_Tick", "Clone_Timer", "Bulb",
    // named by the dungeon's levels
    "stone_door_open", "stone_door_side_open", "Torch", "XButton_Blink",
};

// Textures and animations are looked up in separate maps, so a name may need an entry in both:
// MovKeyStep is in this list and in kAnimations. Names that differ only in their ending, such as
// VentButtonDOWN and VentButtonDOWNonce, are separate pictures.
const char* const kTextures[] = {
    "VentButton", "VentButtonDOWN", "VentButtonOnce", "VentButtonDOWNonce", "Mat", "CensorMat", "CensorMat_Down",
    "DoorRedLight", "Classroom_Somnel_FrontDoor", "lib-red", "lib-greybook", "lib-checkoutpc", "lib-checkoutpc-ok",
    "lib1-doorsensor", "jukebox", "BreakerOff", "LaptopPlug", "CageWOLock", "Home_Room_Sleepwear",
    "306_key", "clue_school_puzzle", "cage_key", "LibraryClue", "BookClue", "key", "Battery", "LeftClue",
    "RightClue", "FinalClue", "ClueBG",
    "CorwinFaceandName", "CloneFace", "BossFace", "ClassroomTeacher", "ClassroomNPC", "ClassroomNPC1",
    "ClassroomNPC3", "ClassroomNPC4", "ClassroomNPC5", "LibNPC1", "LibNPC2", "LibNPC4", "LibNPC5", "lib_speakers",
    "HowToPlayPage1", "HowToPlayPage2", "page1", "page2", "menu ghost", "Shadow",
    // rest textures of the switch families and the moving button's start
    "SwiUp", "KeyUp", "MovKeyStep",
    // named by the home and menu levels
    "splash_logo", "Home_Room_Uniform", "player_sit_tv", "XButton", "XPrompt", "Boss",
    // named by the dungeon's levels and set by its scripts
    "Dungeon_A_B_BG", "Dungeon_D_BG", "Dungeon_Final_BG", "Lights_boss", "Sparkle_Soft", "Note",
    "Dungeon_Table", "StoneSlide", "FinalDoorSlab", "Stone3", "Rocks_0", "Middle_Wall_1", "RubbleWall",
    "TrapDoor", "Lever", "DungeonComic_BG", "DungeonComic_0", "DungeonComic_1", "DungeonComic_2",
    "DungeonComic_3", "DungeonComic_4", "DungeonComic_Block1", "DungeonComic_Block2", "DungeonComic_Block3",
};

// Sound names carry their extension and any spaces, because the manifest lists them by file name.
// This list proves only that a name is listed; SoundDataTest.cpp opens the files themselves.
const char* const kSounds[] = {
    "Menu.wav", "Home BGM BEST.wav", "School Ambience.wav", "Somnel BGM 1.wav", "Library1.wav", "FinalSomnel.wav",
    "Happy ending.wav", "Hospital BGM.wav", "Awake.wav", "Library_Roof.wav",
    "Footsteps.wav", "SomnelFootsteps.wav", "CloneSound1.wav", "clonetimer2.wav", "Switch.wav", "SlidingDoor.wav",
    "CupboardShift.wav", "somnel chime.wav", "FloorCrack.wav", "FloorCrash.wav", "CorrectBook.wav", "WrongBook.wav",
    "Electric_Startle.wav", "GhostAppear.wav", "Paper.wav", "SwitchRepeat.wav", "Rewind1.wav", "Shuffle.wav",
    "TV_SkippingChannels.wav", "TV_WhiteNoise.wav", "CutScene.wav", "HeartBeatBuildUp.wav", "HeadTurn.wav",
    "Fly.wav", "RooftopCutscene.wav", "PushPlayer.wav", "Lever.wav", "TrapDoorOpen.wav", "Scream.wav",
    "BodyCrash.wav", "Typewriter.wav", "LockerOpen.wav", "BreakerOn.wav", "BreakerOff.wav", "Scan.wav",
    "Detector.wav", "meow.wav", "ClueFound1.wav", "awake chime.wav",
    "Note1.wav", "Note2.wav", "Note3.wav", "Note4.wav", "Note5.wav", "Note6.wav",
    "DoorOpen.wav", "WrongCombo.wav", "Sink.wav", "ChangeClothes.wav", "ClockTick.wav", "HeartMonitor.wav",
};

// These are matched against the "name" field of a font record, not against its "path".
const char* const kFonts[] = {"dialogue", "menu", "title", "typewriter", "caption"};

}  // namespace

// Every check is an EXPECT, so one run reports all the missing names instead of stopping at the
// first. The test works one way: a manifest entry that is absent from these lists is no failure.
TEST(Inventory, EveryFixedNameIsInTheManifests) {
    Manifest m;
    for (const char* n : kAnimations) EXPECT_TRUE(m.animations.count(n)) << "animation " << n;
    for (const char* n : kTextures) EXPECT_TRUE(m.textures.count(n)) << "texture " << n;
    for (const char* n : kSounds) EXPECT_TRUE(m.soundNames.count(n)) << "sound " << n;
    std::set<std::string> fonts;
    // Fonts are read from the raw JSON array, so their names are gathered into a set first to
    // allow the same lookup as for the other kinds.
    for (auto& f : m.textureAnim["fonts"]) fonts.insert(f["name"].asString());
    for (const char* n : kFonts) EXPECT_TRUE(fonts.count(n)) << "font " << n;
}

// The hero's scripts test substrings of his animation name; only the walks meant to carry
// them may contain them.
TEST(Inventory, HeroAnimationSuffixesAppearOnlyWhereMeant) {
    Manifest m;
    // Each rule pairs a substring with the full names that may contain it. A name with two of the
    // parts must be in both sets: player_back_sleepwear is under "sleepwear" and under "_back".
    // The sets permit names but do not require them, so an allowed name that the manifest lacks
    // passes here.
    const std::pair<const char*, std::set<std::string>> rules[] = {
        {"sleepwear", {"player_front_sleepwear", "player_back_sleepwear", "player_side_sleepwear"}},
        {"_new", {"player_front_new", "player_back_new", "player_side_new"}},
        {"_back", {"player_back", "player_back_sleepwear", "player_back_new"}},
        {"_front", {"player_front", "player_front_sleepwear", "player_front_new"}},
    };
    for (auto& [name, a] : m.animations) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        // clone_front and teacher_back are skipped although they contain "_front" and "_back".
        if (name.rfind("player", 0) != 0) continue;
        for (auto& [part, allowed] : rules)
            if (name.find(part) != std::string::npos) {
                // A new animation called player_back_wave, say, would fail on "_back" until it is
                // added to that rule's set. player_pull contains none of the four parts, so it
                // never gets this far.
                EXPECT_TRUE(allowed.count(name)) << name << " contains " << part;
            }
    }
}

TEST(Inventory, FontFilesAndTheirCopyrightNoticesAreCopied) {
    Manifest m;
    // With no fonts listed the loop below would run zero times and pass, so an empty list has to
    // fail first.
    ASSERT_FALSE(m.textureAnim["fonts"].empty());
    for (auto& f : m.textureAnim["fonts"]) {
        // The path in the record is relative to the fonts folder. good() right after construction
        // shows that the file could be opened; its contents are not looked at.
        std::ifstream font(kData + "fonts/" + f["path"].asString(), std::ios::binary);
        EXPECT_TRUE(font.good()) << f["path"].asString();
    }
    // Notices are named after the package a font comes from, not after the font file, so they
    // cannot be derived from the manifest. A font from a further package needs its package added
    // to this list, or its notice goes unchecked.
    for (const char* package : {"fonts-dejavu-core", "fonts-courier-prime", "fonts-comic-neue"}) {
        std::ifstream notice(kData + "fonts/" + package + ".copyright");
        EXPECT_TRUE(notice.good()) << package;
    }
}
