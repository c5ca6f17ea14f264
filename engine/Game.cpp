// Start-up, the loop, the control protocol and shutdown.
#include "engine/Game.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/DataRoot.h"
#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/Fatal.h"
#include "engine/InputSys.h"
#include "engine/Settings.h"
#include "engine/StateDump.h"
#include "engine/UserFiles.h"
#include "engine/UserSettings.h"
#include "engine/WindowsSystem.h"
#include "graphics/GlDevice.h"
#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "logic/LogicSystem.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObjectFactory.h"
#include "objects/Level_Manager.h"
#include "physics/Physics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/OutputFile.h"
#include "platform/QuitSignal.h"
#include "platform/ReplayInput.h"
#include "platform/SdlPlatform.h"
#include "sound/SoundSystem.h"

void Game::StartUp(const RunOptions& options, const GameTables& tables) {
  ScriptRegistry::Install(tables.scripts);
  auto* engine = new Engine();
  *engine->options = options;
  engine->jumpKeys = tables.jumpKeys;
  if (options.VirtualClock()) engine->clock = Clock(static_cast<uint32_t>(options.frameMs), 0);
  else if (options.RecordedClock()) engine->clock = Clock(options.clockReadings);

  Settings settings = Settings::Read("data/config.ini");
  // The player's own choices from the options screen override the shipped defaults.
  UserSettings user;
  const bool userKept =
      UserSettings::Load(UserFiles::SettingsPath(options), user) == UserSettings::Loaded::Read;
  if (userKept) settings.fullscreen = user.fullscreen ? 1 : 0;

  std::unique_ptr<Platform> platform;
  if (options.headless) platform = std::make_unique<HeadlessPlatform>();
  else platform = std::make_unique<SdlPlatform>();
  // Pacing keeps a real window from burning a core; runs on the virtual or a recorded
  // clock never wait.
  const bool replayedClock = options.VirtualClock() || options.RecordedClock();
  platform->SetPacing(settings.vsync != 0 && !replayedClock);
  platform->SetDeterministic(replayedClock);
  auto* window = new WindowsSystem(settings.windowsX, settings.windowsY, settings.fullscreen,
                                   std::move(platform));

  auto* levels = new Level_Manager(settings.levelDir);
  levels->SetCurrentLevel(options.startLevel);
  levels->beforeLevelStart = tables.beforeLevelStart;
  levels->afterLevelStart = tables.afterLevelStart;

  engine->systems.push_back(window);
  engine->systems.push_back(new InputSys());
  // Headless runs draw on the null device: no GL at all, everything else as with a window.
  std::unique_ptr<RenderDevice> device;
  if (options.headless) device = std::make_unique<NullDevice>();
  else device = std::make_unique<GlDevice>(window->platform.get());
  engine->systems.push_back(
      new Graphics(std::move(device), settings.vsync != 0, settings.levelDir));
  auto* physics = new Physics();
  physics->unpushedPairs = tables.unpushedPairs;
  engine->systems.push_back(physics);
  // Only the silent output follows the engine clock, so headless and virtual-clock runs
  // use it: a replay or a test then ends every sound on the same frame each time.
  const char* silentReason = options.headless        ? "headless"
                             : options.VirtualClock()  ? "virtual clock"
                             : options.RecordedClock() ? "recorded clock"
                                                       : "";
  engine->systems.push_back(new SoundSystem(settings.levelDir, silentReason));
  engine->systems.push_back(new GameObjectFactory(tables.components));
  engine->systems.push_back(levels);
  engine->systems.push_back(new LogicSystem());

  window->platform->ShowWindow();
  if (window->fullscreenRequested) window->ToggleFullscreen();

  for (System* system : engine->systems) system->Initialize();
  if (userKept && SOUND && SOUND->musicGroup && SOUND->effectsGroup) {
    SOUND->musicGroup->SetVolume(user.musicBars * 0.25f);
    SOUND->effectsGroup->SetVolume(user.effectsBars * 0.25f);
    SOUND->musicGroup->SetMute(user.muted);
    SOUND->effectsGroup->SetMute(user.muted);
  }

  engine->lastTime = engine->clock.TimeGetTime();
  window->platform->HideCursor();
}

void Game::ShutDown() {
  if (!ENGINE) return;
  ENGINE->Shutdown();
  ScriptRegistry::Destroy();
  delete ENGINE;
  delete ARCHETYPES;
  ARCHETYPES = nullptr;
}

bool Game::WriteDump() {
  const std::string& path = ENGINE->options->dumpPath;
  if (path.empty()) return true;
  std::string error;
  if (OutputFile::WriteWhole(path, StateDump::Write(StateDump::Build()) + "\n", error)) return true;
  ReportLostOutput("the dump", path, error);
  return false;
}

void Game::ReportLostOutput(const char* what, const std::string& path, const std::string& error) {
  std::fflush(stdout);
  std::fprintf(stderr, "quillmoor: cannot write %s to %s: %s\n", what, path.c_str(), error.c_str());
}

int Game::RunLoop() {
  while (ENGINE->running && ENGINE->LoopPass()) {
  }
  return 0;
}

int Game::RunControl() {
  std::string line;
  uint64_t& frame = ENGINE->frame;
  auto answer = [&] {
    std::printf("ok %llu\n", static_cast<unsigned long long>(frame));
    std::fflush(stdout);
  };
  while (true) {
    if (QuitSignal::Raised()) {
      ENGINE->LoopPass();
      ENGINE->ReportEnd(0);
      return 0;
    }
    if (!std::getline(std::cin, line)) {
      // A signal (a close request, SIGTERM) can interrupt the wait for the next command;
      // that is not the end of the input. The quit it stands for is taken in the next
      // frame the driver runs.
      if (ferror(stdin) && !feof(stdin) && errno == EINTR) {
        clearerr(stdin);
        std::cin.clear();
        // SIGTERM or SIGINT: one frame takes it as the quit message and ends the run.
        if (QuitSignal::Raised()) {
          ENGINE->LoopPass();
          ENGINE->ReportEnd(0);
          return 0;
        }
        continue;
      }
      break;
    }
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb)) continue;
    if (verb == "quit") {
      answer();
      return 0;
    }
    if (verb == "dump") {
      std::printf("%s\n", StateDump::Write(StateDump::Build()).c_str());
      std::fflush(stdout);
      continue;
    }
    if (verb == "step") {
      long long count = -1;
      std::string extra;
      if (!(words >> count) || count < 0 || (words >> extra)) {
        std::printf("error step needs a frame count\n");
        std::fflush(stdout);
        continue;
      }
      for (long long i = 0; i < count; ++i) {
        if (!ENGINE->running || !ENGINE->LoopPass()) {
          ENGINE->ReportEnd(0);
          return 0;
        }
      }
      answer();
      continue;
    }
    std::string error;
    if (verb == "down" || verb == "up" || verb == "tap") {
      if (ENGINE->replay->AddCommand(frame, line, error)) {
        answer();
        continue;
      }
    } else {
      error = "unknown command '" + verb + "'";
    }
    std::printf("error %s\n", error.c_str());
    std::fflush(stdout);
  }
  // End of input acts as quit.
  return 0;
}

int Game::Run(int argc, char** argv, const GameTables& tables) {
  RunOptions options;
  std::string error;
  if (!options.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
    std::fprintf(stderr, "quillmoor: %s\n%s", error.c_str(), RunOptions::Usage());
    return 2;
  }
  if (options.help || options.version) {
    std::printf("%s", options.help ? RunOptions::Help() : RunOptions::Version());
    return 0;
  }
  // Every file the command line names is the user's, wherever the data tree is.
  DataRoot::Anchor(options.Paths());
  if (!options.root.empty() && chdir(options.root.c_str()) != 0) {
    std::fprintf(stderr, "quillmoor: cannot change to directory %s\n", options.root.c_str());
    return 2;
  }
  std::string looked;
  if (options.root.empty() && !DataRoot::Enter(looked)) {
    std::fprintf(stderr, "quillmoor: no data tree (data/config.ini) found; looked in %s\n",
                 looked.c_str());
    return 1;
  }
  ReplayInput replay;
  if (!options.replayPath.empty() && !replay.Load(options.replayPath, error)) {
    std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
    return 2;
  }
  // A session recorded on the wall clock replays on its own clock readings, so that every
  // frame runs as long as it did; an explicit --frame-ms still wins.
  if (!replay.ClockReadings().empty() && !options.frameMsGiven) {
    options.frameMs = -1;
    options.clockReadings = replay.ClockReadings();
  }
  QuitSignal::Install();
  try {
    StartUp(options, tables);
  } catch (const LevelNotFound& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: \"%s\" (not in %s)\n", e.what(), Printable(e.name).c_str(),
                 Printable(e.list).c_str());
    return 1;
  }
  *ENGINE->replay = std::move(replay);
  if (!options.recordPath.empty()) {
    ENGINE->record = std::make_unique<OutputFile>(options.recordPath);
    // On the wall clock the record journals every reading, the start-up one first.
    if (ENGINE->record->Stream() && !ENGINE->clock.IsVirtual())
      ENGINE->record->Stream() << ReplayInput::FormatClock(ENGINE->frame, ENGINE->lastTime) << "\n" << std::flush;
  }
  int status = 0;
  try {
    status = options.control ? RunControl() : RunLoop();
  } catch (const LevelNotFound& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: \"%s\" (not in %s)\n", e.what(), Printable(e.name).c_str(),
                 Printable(e.list).c_str());
    ExitGame(1);
  }
  // Each output is whole at its path or reported lost (status 4); the run's own status
  // (a bad-data end) still wins.
  bool outputsWritten = true;
  // The last drawn frame, read back before its swap.
  if (!options.screenshotPath.empty()) {
    std::string error;
    if (!GRAPHICS || !GRAPHICS->HasScreenshot()) {
      Diagnose("Game", options.screenshotPath,
               "no screenshot written: it needs a window and a drawn frame");
    } else if (!GRAPHICS->WriteScreenshot(options.screenshotPath, error)) {
      ReportLostOutput("the screenshot", options.screenshotPath, error);
      outputsWritten = false;
    }
  }
  if (!WriteDump()) outputsWritten = false;
  if (ENGINE->record) {
    std::string error;
    if (!ENGINE->record->Commit(error)) {
      ReportLostOutput("the record", options.recordPath, error);
      outputsWritten = false;
    }
  }
  std::fflush(stdout);
  ShutDown();
  if (status == 0 && !outputsWritten) return kLostOutput;
  return status;
}
