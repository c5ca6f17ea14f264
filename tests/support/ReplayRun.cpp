// Replay runs of the game binary.
#include "tests/support/ReplayRun.h"

#include <algorithm>
#include <filesystem>

#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"

ReplayRun PlayReplay(const ReplayOptions& options) {
  FixtureTree scratch;  // a place for the dump when the run has no tree of its own
  const std::string dumpPath = !options.dump.empty()  ? options.dump
                               : !options.root.empty() ? options.root + "/dump.json"
                                                       : scratch.Path("dump.json");
  std::error_code ec;
  std::filesystem::remove(dumpPath, ec);
  std::vector<std::string> args;
  if (!options.root.empty()) args.insert(args.end(), {"--root", options.root});
  if (!options.start.empty()) args.insert(args.end(), {"--start-level", options.start});
  if (options.headless) args.push_back("--headless");
  if (options.frameMs >= 0) args.insert(args.end(), {"--frame-ms", std::to_string(options.frameMs)});
  if (options.frames >= 0) args.insert(args.end(), {"--frames", std::to_string(options.frames)});
  args.push_back("--trace");
  if (!options.replay.empty()) args.insert(args.end(), {"--replay", options.replay});
  args.insert(args.end(), {"--dump", dumpPath});
  args.insert(args.end(), options.extra.begin(), options.extra.end());
  ReplayRun run;
  run.result = GameProcess::Run(args, "", options.env);
  run.trace = run.result.TraceLines();
  run.dumpText = ReadFile(dumpPath);
  run.dump = dump::Parse(run.dumpText);
  return run;
}

std::vector<std::string> ReplayNames() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(OSTRELS_SOURCE_DIR) / "tests/replays"))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}
