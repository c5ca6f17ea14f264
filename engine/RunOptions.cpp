// Command-line parsing.
#include "engine/RunOptions.h"

#include <charconv>

namespace {

// Fills RunOptions from the argument list in one left-to-right pass that stops at the first error,
// with error set and the fields read so far left changed. Options with a value pull the next
// argument through two lambdas in Parse, and counts go through ToNumber, which must consume the
// whole string and get 0 or more: "12" passes, while "", "12x", "+5" and "-1" fail. Rules that
// join several options run after the loop, so they hold in whatever order the options came.
bool ToNumber(const std::string& s, int64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

}  // namespace

const char* RunOptions::Usage() {
  return "usage: quillmoor [--headless] [--frame-ms N] [--frames N] [--replay FILE | --control]\n"
         "               [--trace] [--dump FILE] [--record FILE] [--screenshot FILE]\n"
         "               [--shot N FILE]... [--start-level NAME] [--root DIR] [--config-dir DIR]\n"
         "               [--help] [--version]\n";
}

#ifndef QUILLMOOR_VERSION
// Must be a string literal when the build defines it, because Version() joins it to its neighbours
// at compile time.
#define QUILLMOOR_VERSION "0"
#endif

const char* RunOptions::Version() { return "quillmoor " QUILLMOOR_VERSION "\n"; }

const char* RunOptions::Help() {
  return "usage: quillmoor [OPTION]...\n"
         "A top-down story and puzzle adventure. With no option it opens its window.\n"
         "\n"
         "  --headless          no window, no GL, no sound device\n"
         "  --frame-ms N        the clock advances N ms per reading\n"
         "  --frames N          run frames 0 to N-1, then stop\n"
         "  --replay FILE       key and window events from a file\n"
         "  --control           commands on standard input (step, down, up, tap, dump, quit)\n"
         "  --trace             trace lines on standard output\n"
         "  --dump FILE         the state at exit as one line of JSON\n"
         "  --record FILE       write the session's input in the replay format\n"
         "  --screenshot FILE   the last drawn frame as a PNG\n"
         "  --shot N FILE       the N-th drawn frame as a PNG (again for more frames)\n"
         "  --start-level NAME  start somewhere other than the splash screen\n"
         "  --root DIR          run from this data tree\n"
         "  --config-dir DIR    keep settings.ini and progress.json in DIR\n"
         "  --help              this text\n"
         "  --version           the version\n"
         "\n"
         "Settings: $XDG_CONFIG_HOME/quillmoor/settings.ini (~/.config/quillmoor).\n"
         "Progress: $XDG_DATA_HOME/quillmoor/progress.json (~/.local/share/quillmoor).\n"
         "Exit status: 0 normal end, 1 bad data or no data tree, 2 bad usage, 3 no window,\n"
         "4 an output file not written.\n";
}

// Returns pointers into this object, so a caller can rewrite the paths in place. Call it after
// Parse: adding to shots later may move its strings and leave the pointers dangling. Options that
// were not given appear as empty strings.
std::vector<std::string*> RunOptions::Paths() {
  std::vector<std::string*> paths = {&replayPath, &recordPath, &dumpPath, &screenshotPath,
                                     &configDir};
  for (auto& shot : shots) paths.push_back(&shot.second);
  return paths;
}

bool RunOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    // Bound before value() moves i on, so the messages still name the option and not its value.
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and steps i past it, so the loop does not
    // read it as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](int64_t& out) {
      std::string text;
      if (!value(text)) return false;
      if (!ToNumber(text, out)) {
        error = a + ": '" + text + "' is not a count";
        return false;
      }
      return true;
    };
    if (a == "--headless") {
      headless = true;
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--control") {
      control = true;
    } else if (a == "--frame-ms") {
      int64_t ms = 0;
      if (!number(ms)) return false;
      if (ms > 100000) {
        error = "--frame-ms: too large";
        return false;
      }
      // The limit above keeps this cast lossless. A step of 0 is kept: VirtualClock() counts it as
      // virtual, and the implied 16 below replaces negative steps only.
      frameMs = static_cast<int>(ms);
      frameMsGiven = true;
    } else if (a == "--frames") {
      if (!number(frames)) return false;
    } else if (a == "--replay") {
      if (!value(replayPath)) return false;
    } else if (a == "--record") {
      if (!value(recordPath)) return false;
    } else if (a == "--dump") {
      if (!value(dumpPath)) return false;
    } else if (a == "--screenshot") {
      if (!value(screenshotPath)) return false;
    } else if (a == "--shot") {
      int64_t frame = 0;
      std::string path;
      // The left side of || runs first, so N is taken before FILE, in the order they are typed.
      if (!number(frame) || !value(path)) return false;
      // number() lets 0 through, which is a count but not a frame position here.
      if (frame < 1) {
        error = "--shot: the frame counts from 1";
        return false;
      }
      shots.emplace_back(frame, path);
    } else if (a == "--start-level") {
      if (!value(startLevel)) return false;
    } else if (a == "--root") {
      if (!value(root)) return false;
    } else if (a == "--config-dir") {
      if (!value(configDir)) return false;
    } else if (a == "--help") {
      // Parsing goes on after this flag, so a bad option later on the line is still an error.
      help = true;
    } else if (a == "--version") {
      version = true;
    } else {
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  // frames starts at -1, so 0 or more means that --frames was given; even "--frames 0" conflicts
  // with --control.
  if (control && (!replayPath.empty() || frames >= 0)) {
    error = "--control cannot be combined with --replay or --frames";
    return false;
  }
  // Replays, control sessions and headless runs are deterministic: they run on the
  // virtual clock.
  if (frameMs < 0 && (headless || control || !replayPath.empty())) frameMs = 16;
  return true;
}
