// Non-fatal diagnostics: data or a machine that is wrong in a way the game can run on.
// Each is one line on standard output, "<unit>: <subject>: <text>", where the text says
// what is wrong and what the game does instead. An empty unit or subject is left out
// (then the text names what it concerns, as the start-up lines that tests read do).
// A message about what a level holds or lacks takes the level as its subject,
// 'level "<name>"' (LevelSubject in objects/Level_Manager.h), and names the object in its
// text; one about a file takes the file's path.
// Fatal problems go through FatalCheck (engine/Fatal.h) instead.
#pragma once
#include <set>
#include <string>

// text with its control bytes (all but newline and tab) written as \xNN: a name read
// from data may hold a NUL, which would otherwise end the message there. The subject of
// every diagnostic and fatal check goes through it.
std::string Printable(const std::string& text);

// text is a printf format for the arguments after it.
void Diagnose(const std::string& unit, const std::string& subject, const char* text, ...)
    __attribute__((format(printf, 3, 4)));

// The once-only form. Its owner decides how long "once" lasts: a script's member lasts
// the level, a system's the run. Each key prints the first time only, until it is
// forgotten (the fault went away, so its return is news again).
class DiagnoseOnce {
 public:
  // Prints as Diagnose does unless key was reported and not forgotten since. True when
  // it printed.
  bool Report(const std::string& key, const std::string& unit, const std::string& subject,
              const char* text, ...) __attribute__((format(printf, 5, 6)));
  void Forget(const std::string& key) { said_.erase(key); }

 private:
  std::set<std::string> said_;
};
