// "trace <frame> <event> <args>" lines on standard output when --trace is on: the record
// replays and tests compare. Callers need only this header, not the engine object.
#pragma once
#include <string>

// Writes one trace line for the frame being run (nothing without --trace or an engine).
void Trace(const std::string& event, const std::string& args = "");
