// The names of the game's levels, as data/Levels/LevelList.json lists them: scripts and
// tables name a level through these, never by a string typed again. A chapter adds its
// levels here (and to kAll); a data test checks each against the level list.
#pragma once

namespace levels {

// Menus.
inline constexpr const char* kSplashScreen = "SplashScreen";
inline constexpr const char* kMenu = "Menu";
inline constexpr const char* kPauseMenu = "PauseMenu";
inline constexpr const char* kOptionMenu = "OptionMenu";
inline constexpr const char* kOptionMenuSomnel = "OptionMenu_somnel";
inline constexpr const char* kHowToPlay = "HowToPlay";
inline constexpr const char* kHowToPlaySomnel = "HowToPlay_somnel";
inline constexpr const char* kCredits = "Credits_c";
inline constexpr const char* kCreditsSomnel = "Credits_Somnel_c";

// Home.
inline constexpr const char* kHomeRoom = "Home_Room";
inline constexpr const char* kHomeLiving = "Home_Living";
inline constexpr const char* kHomeLivingAfter = "Home_Living_After";
inline constexpr const char* kHomeLivingSomnel = "Home_Living_Somnel";

// School, first visit.
inline constexpr const char* kClassRoom = "ClassRoom";
inline constexpr const char* kClassRoomSomnel = "ClassRoom_somnel";
inline constexpr const char* kSchoolFloor2 = "School_Floor_2";
inline constexpr const char* kVentRoom = "VentRoom";
inline constexpr const char* kSchoolFloor1 = "School_Floor_1";
inline constexpr const char* kCourtyard = "Courtyard";

// Hospital.
inline constexpr const char* kHospital = "Hospital";

// Library.
inline constexpr const char* kLibrary1 = "Library_1";
inline constexpr const char* kLibrary2 = "Library_2";
inline constexpr const char* kLibrary3 = "Library_3";
inline constexpr const char* kLibrary1Somnel = "Library_1_Somnel";
inline constexpr const char* kLibrary2Somnel = "Library_2_Somnel";
inline constexpr const char* kLibrary2SomnelOrig = "Library_2_Somnel_Orig";
inline constexpr const char* kLibrary3Somnel = "Library_3_Somnel";
inline constexpr const char* kLibraryBasement = "Library_basement";
inline constexpr const char* kLibraryRoof = "Library_Roof";
inline constexpr const char* kLibrary1After = "Library_1_After";
inline constexpr const char* kLibrary2After = "Library_2_After";

// The last dream.
inline constexpr const char* kCourtyardAfter = "Courtyard_After";
inline constexpr const char* kSchoolFloor1After = "School_Floor_1_After";
inline constexpr const char* kSchoolFloor2After = "School_Floor_2_After";
inline constexpr const char* kClassRoomSomnelAfter = "ClassRoom_somnel_After";
inline constexpr const char* kClassRoomPast = "ClassRoom_Past";
inline constexpr const char* kSchoolBasementSomnel = "School_Basement_somnel";
// No level has this name: the clone and draw-order rules name it all the same.
inline constexpr const char* kVentRoomAfter = "VentRoom_After";

// Dungeon.
inline constexpr const char* kDungeonAB = "Dungeon_A_B";
inline constexpr const char* kDungeonD = "Dungeon_D";
inline constexpr const char* kDungeonFinal = "Dungeon_Final";

// Ending.
inline constexpr const char* kHomeLivingEnd = "Home_Living_End";
inline constexpr const char* kHomeLivingSomnelEnd = "Home_Living_Somnel_End";
inline constexpr const char* kHomeRoomEnd = "Home_Room_End";
inline constexpr const char* kEnding = "Ending";

// Every name above, for the data test.
inline constexpr const char* kAll[] = {
    kSplashScreen, kMenu, kPauseMenu, kOptionMenu, kOptionMenuSomnel, kHowToPlay,
    kHowToPlaySomnel, kCredits, kCreditsSomnel,
    kHomeRoom, kHomeLiving, kHomeLivingAfter, kHomeLivingSomnel,
    kClassRoom, kClassRoomSomnel, kSchoolFloor2, kVentRoom, kSchoolFloor1, kCourtyard,
    kHospital,
    kLibrary1, kLibrary2, kLibrary3, kLibrary1Somnel, kLibrary2Somnel, kLibrary2SomnelOrig,
    kLibrary3Somnel, kLibraryBasement, kLibraryRoof, kLibrary1After, kLibrary2After,
    kCourtyardAfter, kSchoolFloor1After, kSchoolFloor2After, kClassRoomSomnelAfter,
    kClassRoomPast, kSchoolBasementSomnel, kVentRoomAfter,
    kDungeonAB, kDungeonD, kDungeonFinal,
    kHomeLivingEnd, kHomeLivingSomnelEnd, kHomeRoomEnd, kEnding,
};

}  // namespace levels
