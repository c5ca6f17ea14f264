// The game's scripts by registered name, in declaration order. Level files name scripts
// by these names; several differ from their class names ("Proto_Player" is
// PlayerBehaviour). Each chapter adds the rows of the scripts it builds.
#include "graphics/Camera.h"
#include "graphics/RenderManager.h"
#include "logic/ScriptRegistry.h"
#include "scripts/GameTables.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/ChapterProgress.h"
#include "objects/LevelTransitor.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/Credits.h"
#include "scripts/menus/HowToPlay.h"
#include "scripts/menus/MainMenu.h"
#include "scripts/menus/MenuButton.h"
#include "scripts/menus/MenuSteps.h"
#include "scripts/menus/NewMainMenu.h"
#include "scripts/menus/NewPauseMenu.h"
#include "scripts/menus/OptionMenu.h"
#include "scripts/menus/PauseMenu.h"
#include "scripts/menus/Selector.h"
#include "scripts/menus/SplashScreen.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/Cinematic_Node.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/DialogueTriggerEvent.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/Dialogue_Trigger.h"
#include "scripts/narrative/EventManager.h"
#include "scripts/narrative/EventTrigger.h"
#include "scripts/narrative/Ghost_Walk.h"
#include "scripts/narrative/NPC.h"
#include "scripts/narrative/TeacherBehavior.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/Clone_Visible_Base.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/dungeon/DungeonFinalLever.h"
#include "scripts/player/dungeon/DungeonTrapDoor.h"
#include "scripts/player/dungeon/Dungeon_AB_Manager.h"
#include "scripts/player/dungeon/Dungeon_Clue.h"
#include "scripts/player/dungeon/Dungeon_Door.h"
#include "scripts/player/dungeon/Dungeon_FinalDoor.h"
#include "scripts/player/dungeon/Dungeon_Hint.h"
#include "scripts/player/dungeon/Dungeon_Manager.h"
#include "scripts/player/dungeon/Dungeon_TilesDoor.h"
#include "scripts/player/keys/LibSomnel2_Switch.h"
#include "scripts/player/library/BookTrigger.h"
#include "scripts/player/library/Lib2ManagerAfter.h"
#include "scripts/player/library/Lib3Manager.h"
#include "scripts/player/library/LibSomnel2_Data.h"
#include "scripts/player/library/MovingChair.h"
#include "scripts/player/tiles/Bridge.h"
#include "scripts/player/tiles/Bridge_Manager.h"
#include "scripts/player/tiles/Bridge_Void.h"
#include "scripts/player/tiles/Tile.h"
#include "scripts/player/tiles/TileManager.h"
#include "scripts/player/tiles/Tile_Broken.h"
#include "scripts/player/switches/CloneSwitch.h"
#include "scripts/player/switches/SwitchManager.h"
#include "scripts/player/switches/Classroom_MoveShelf.h"
#include "scripts/player/switches/CorridorManager.h"
#include "scripts/player/switches/CorridorSwitch.h"
#include "scripts/player/switches/Door.h"
#include "scripts/player/switches/DoorBehaviour.h"
#include "scripts/player/switches/MovingButton.h"
#include "scripts/player/switches/ExitorPreventor.h"
#include "scripts/player/switches/VentDetector.h"
#include "scripts/player/switches/VentManager.h"
#include "scripts/player/switches/Switch.h"
#include "scripts/player/switches/SwitchBehaviour.h"
#include "scripts/player/switches/VentSwitch.h"
#include "scripts/rooms/ending/Ending.h"
#include "scripts/rooms/hospital/Hospital.h"
#include "scripts/rooms/hospital/HospitalEnding.h"
#include "scripts/rooms/school/Clue.h"
#include "scripts/rooms/home/Home_Data.h"
#include "scripts/rooms/home/Home_Somnel.h"
#include "scripts/rooms/home/Room_ChangeClothes.h"
#include "scripts/rooms/home/Room_Clock.h"
#include "scripts/rooms/home/Room_Exit.h"
#include "scripts/rooms/home/Room_WashUp.h"
#include "scripts/rooms/school/Flower_Key.h"
#include "scripts/rooms/school/Locker_Key.h"
#include "scripts/rooms/school/School_Data.h"
#include "scripts/rooms/school/VentRoom_Events.h"
#include "scripts/rooms/home/TV_event.h"
#include "scripts/rooms/dream/ElectricalBox_Event.h"
#include "scripts/rooms/dream/Laptop_Event.h"
#include "scripts/rooms/dream/Teacher_Desk.h"
#include "scripts/rooms/dream/Unlock_Cage.h"
#include "scripts/rooms/library/Basement_Key.h"
#include "scripts/rooms/library/Battery.h"
#include "scripts/rooms/library/Cat.h"
#include "scripts/rooms/library/Checkout.h"
#include "scripts/rooms/library/Detector.h"
#include "scripts/rooms/library/Jukebox.h"
#include "scripts/rooms/library/Lib_Book.h"
#include "scripts/rooms/library/Lib_Computer.h"
#include "scripts/rooms/library/Lib_Data.h"
#include "scripts/rooms/library/Lib_Data_Somnel.h"
#include "scripts/rooms/library/Lib_Read.h"
#include "scripts/rooms/library/Libs1_Door.h"

namespace {

// Pairs the registered script names with functions that build the scripts, and bundles that table
// with the component table, the jump keys, the level-start hook and the hero and clone names.
// Every row uses its own instance of Make, and all instances share one signature, so unrelated
// script classes fit in one vector. Filling the table constructs no script; one comes into being
// when its row's function is called. T must derive from MonoBehaviour, be constructible without
// arguments and have its header included above, since a forward declaration is not enough for new;
// otherwise the row does not compile.
template <class T>
MonoBehaviour* Make() {
  // Each call gives a new object and keeps no pointer to it, so ownership passes to whoever called
  // the row's function. The parentheses matter: for a class without a constructor of its own, they
  // zero the members that have no initializer, where a plain new T would leave them indeterminate.
  // A class that writes its own default constructor gets no such zeroing and must set its fields
  // itself. The result is converted to the base pointer, so code that needs the concrete class has
  // to cast back.
  return new T();
}

}  // namespace

// The table is a static inside a function rather than a global, so it is built on the first call
// and is ready even if another file's static initialization asks for it. The language makes that
// first construction happen once, even with several threads calling. Later calls return the same
// vector, and since it is const, rows can be added only in the initializer below, not while the
// game runs.
const std::vector<ScriptRow>& GameScriptTable() {
  // Read the pairs with care, because some names look like the class of another row. "Switch"
  // builds SwitchBehaviour while "FinalSwitch" builds the class Switch; likewise "Door" builds
  // DoorBehaviour while "FinalDoor" builds the class Door. Changing a name to match its class
  // would therefore give existing level files a different script, or none. Underscores are part of
  // the name too: "Lib_3_Manager" builds Lib3Manager, and "Lib_2_After_Manager" builds
  // Lib2ManagerAfter. A class may be renamed freely as long as the string in its row stays; a new
  // row needs a string that no other row uses.
  static const std::vector<ScriptRow> table = {
      {"Proto_Player", Make<PlayerBehaviour>},
      {"Switch", Make<SwitchBehaviour>},
      {"Door", Make<DoorBehaviour>},
      {"FinalSwitch", Make<Switch>},
      {"FinalDoor", Make<Door>},
      {"Selector", Make<Selector>},
      {"Vent_Manager", Make<VentManager>},
      {"Vent_Switch", Make<VentSwitch>},
      {"PauseMenu", Make<PauseMenu>},
      {"PauseButton", Make<Button>},
      {"Render_Manager", Make<RenderManager>},
      {"TextManager", Make<TextManager>},
      {"EventTrigger", Make<EventTrigger>},
      {"Hospital_Room", Make<Hospital>},
      {"Room_ChangeClothes", Make<Room_ChangeClothes>},
      {"EventManager", Make<EventManager>},
      {"Main_Menu", Make<MainMenu>},
      {"Room_Exit", Make<Room_Exit>},
      {"Room_WashUp", Make<Room_WashUp>},
      {"Room_Clock", Make<Room_Clock>},
      {"CutScene", Make<Cutscene>},
      {"Classroom_MoveShelf", Make<Classroom_MoveShelf>},
      {"Dialogue_Manager", Make<Dialogue_Manager>},
      {"Dialogue_Trigger", Make<Dialogue_Trigger>},
      {"VentRoom_Events", Make<VentRoom_Events>},
      {"DialogueTrigger_Event", Make<DialogueTriggerEvent>},
      {"HospitalEnding", Make<HospitalEnding>},
      {"SplashScreen", Make<SplashScreen>},
      {"HowToPlay", Make<HowToPlay>},
      {"Flower_Key", Make<Flower_Key>},
      {"Locker_Key", Make<Locker_Key>},
      {"Camera", Make<Camera>},
      {"LevelTransition", Make<LevelTransitor>},
      {"Home_Data", Make<Home_Data>},
      {"School_Data", Make<School_Data>},
      {"Clue", Make<Clue>},
      {"Lib_Data", Make<Lib_Data>},
      {"Lib_Computer", Make<Lib_Computer>},
      {"Lib_Book", Make<Lib_Book>},
      {"Lib_Read", Make<Lib_Read>},
      {"MenuButton", Make<MenuButton>},
      {"MenuSteps", Make<MenuSteps>},
      {"New_Main_Menu", Make<NewMainMenu>},
      {"New_Pause_Menu", Make<NewPauseMenu>},
      {"OptionMenu", Make<OptionMenu>},
      {"MovingChair", Make<MovingChair>},
      {"TileBehavior", Make<Tile>},
      {"TileManager", Make<TileManager>},
      {"Lib_3_Manager", Make<Lib3Manager>},
      {"BookTrigger", Make<BookTrigger>},
      {"Jukebox", Make<Jukebox>},
      {"LibSomnel2_Data", Make<LibSomnel2_Data>},
      {"Lib2_Switch", Make<LibSomnel2_Switch>},
      {"Lib_Data_Somnel", Make<Lib_Data_Somnel>},
      {"Basement_Key", Make<Basement_Key>},
      {"Ghost_Walk", Make<Ghost_Walk>},
      {"Libs1_Door", Make<Libs1_Door>},
      {"Lib_2_After_Manager", Make<Lib2ManagerAfter>},
      {"Corridor_Manager", Make<CorridorManager>},
      {"Corridor_Switch", Make<CorridorSwitch>},
      {"Exitor_Preventor", Make<ExitorPreventor>},
      {"TV_Event", Make<TV_event>},
      {"Laptop_Event", Make<Laptop_Event>},
      {"ElectricalBox_Event", Make<ElectricalBox_Event>},
      {"Teacher_Desk", Make<Teacher_Desk>},
      {"Unlock_Cage", Make<Unlock_Cage>},
      {"Battery", Make<Battery>},
      {"Home_Manager", Make<Home_Somnel>},
      {"Cinematic_Event", Make<CinematicEvent>},
      {"Cinematic_Node", Make<Cinematic_Node>},
      {"TeacherBehavior", Make<TeacherBehavior>},
      {"Tile_Broken", Make<Tile_Broken>},
      {"CloneVisibleBase", Make<Clone_Visible_Base>},
      {"NPCBehavior", Make<NPC>},
      {"CreditsMenu", Make<Credits>},
      {"VentDetector", Make<VentDetector>},
      {"Detector", Make<Detector>},
      {"Checkout", Make<Checkout>},
      {"Cat", Make<Cat>},
      {"Ending", Make<Ending>},
      {"Clone_Switch_Manager", Make<SwitchManager>},
      {"Clone_Switch", Make<CloneSwitch>},
      {"DungeonAB_Manager", Make<Dungeon_AB_Manager>},
      {"Dungeon_Manager", Make<Dungeon_Manager>},
      {"Dungeon_Clue", Make<Dungeon_Clue>},
      {"Dungeon_Hint", Make<Dungeon_Hint>},
      {"Dungeon_Door", Make<Dungeon_Door>},
      {"Bridge", Make<Bridge>},
      {"Bridge_Void", Make<Bridge_Void>},
      {"Bridge_Manager", Make<Bridge_Manager>},
      {"MovingButton", Make<MovingButton>},
      {"Dungeon_TilesDoor", Make<Dungeon_TilesDoor>},
      {"Dungeon_FinalDoor", Make<Dungeon_FinalDoor>},
      {"Dungeon_TrapDoor", Make<DungeonTrapDoor>},
      {"Dungeon_Lever", Make<DungeonFinalLever>},
  };
  // The reference stays valid after the return because the vector is static and lives until the
  // program's static objects are destroyed.
  return table;
}

// The values are matched to the fields of GameTables by position, so their order here has to
// follow the order of declaration there. Calling the three table functions builds each table if
// this is its first use. OnLevelStarted is passed as a function address, which lets the engine
// report a started level without knowing about chapters; the function itself ignores levels that
// open no chapter. The last value holds the object names "Player" and "Player_Clone", the same
// constants that IsHero and IsClone compare with, so a rename in Cast.h reaches both places.
GameTables QuillmoorTables() {
  // The clone walks through the hero he was split from.
  return {GameScriptTable(), GameComponentTable(), GameJumpKeys(), &ChapterProgress::OnLevelStarted,
          {{cast::kHero, cast::kClone}}};
}
