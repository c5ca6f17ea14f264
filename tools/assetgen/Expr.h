// Expr: the small arithmetic used in picture sources ("12+$t*30", "min(4,$i)"), so that one
// description can draw every frame of an animation or every tile of a map.
#pragma once
#include <map>
#include <string>

#include "Source.h"

namespace assetgen {

using Vars = std::map<std::string, std::string>;

// Replaces every $name by its value (longest names first); unknown $names are an error.
std::string Substitute(const std::string& text, const Vars& vars, const Line& at);
// + - * / % ( ) unary minus, comparisons < > <= >=, min(a,b) max(a,b) sin(x) floor(x) abs(x).
double Evaluate(const std::string& text, const Line& at);
// when= conditions: "a==b", "a!=b" (words; b may list alternatives a|b|c) or a number.
bool Condition(const std::string& text, const Line& at);

}  // namespace assetgen
