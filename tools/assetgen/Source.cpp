// Source: tokenising the text sources and reporting bad data by file and line.
#include "Source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

// Loads text files into tokenised lines and ends the run with a located message when data is bad.
// Source reads a file whole through ReadWholeFile, which records its path, and TokeniseLine splits
// each physical line into words and settings while keeping the raw text. Next, Peek and TakeRaw
// share one position: the first two step over empty lines, TakeRaw does not. The Line getters
// convert settings on demand and report failures through Fail, which does not return, so callers
// need no error path.
void Fail(const std::string& file, int line, const std::string& message) {
    if (line > 0)
        std::fprintf(stderr, "assetgen: %s:%d: %s\n", file.c_str(), line, message.c_str());
    else
        std::fprintf(stderr, "assetgen: %s: %s\n", file.c_str(), message.c_str());
    std::exit(1);
}

std::vector<std::string>& ReadFiles() {
    static std::vector<std::string> files;
    return files;
}

std::string ReadWholeFile(const std::string& path, const std::string& fromFile, int fromLine) {
    // Binary mode keeps carriage returns in the text; TokeniseLine and TakeRaw deal with them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // When another file asked for this one, the error points at the line that named it.
        if (fromFile.empty()) Fail(path, 0, "cannot open file");
        Fail(fromFile, fromLine, "cannot open '" + path + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto& files = ReadFiles();
    // Each path is listed once, in the order of first reading. Paths are compared as text, so two
    // spellings of one file count as two.
    if (std::find(files.begin(), files.end(), path) == files.end()) files.push_back(path);
    return text.str();
}

void Line::Fail(const std::string& message) const { assetgen::Fail(file, number, message); }

// Word 0 is the keyword of the line, so arguments start at 1. The reference lives only as long as
// the line.
const std::string& Line::Word(size_t i, const char* what) const {
    if (i >= words.size()) Fail(std::string("missing ") + what);
    return words[i];
}

std::string Line::Str(const std::string& key, const std::string& fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : it->second;
}

double ParseNumber(const Line& at, const std::string& text, const char* what) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "12px" fails. Empty text needs its own test, because
    // there strtod stops exactly at the end and would pass as 0.
    if (text.empty() || end != text.c_str() + text.size())
        at.Fail(std::string("'") + text + "' is not a number (" + what + ")");
    return value;
}

double Line::Num(const std::string& key, double fallback) const {
    auto it = params.find(key);
    return it == params.end() ? fallback : ParseNumber(*this, it->second, key.c_str());
}

int Line::Int(const std::string& key, int fallback) const {
    double v = Num(key, fallback);
    // Judged by value, not spelling: "4.0" and "1e2" are accepted, "2.5" is not.
    if (v != static_cast<int>(v)) Fail(key + " must be a whole number");
    return static_cast<int>(v);
}

std::pair<int, int> Line::Size(const std::string& key, std::pair<int, int> fallback) const {
    auto it = params.find(key);
    // The fallback skips the checks below, so a caller can pass {0, 0} to detect a missing size.
    if (it == params.end()) return fallback;
    auto x = it->second.find('x');
    if (x == std::string::npos) Fail(key + " must look like 16x24");
    int w = static_cast<int>(ParseNumber(*this, it->second.substr(0, x), key.c_str()));
    int h = static_cast<int>(ParseNumber(*this, it->second.substr(x + 1), key.c_str()));
    if (w <= 0 || h <= 0) Fail(key + " must be positive");
    if (w > 4096 || h > 4096) Fail(key + " is larger than 4096 on a side");
    return {w, h};
}

// Only keys are checked; stray positional words pass unnoticed.
void Line::Allow(std::initializer_list<const char*> keys) const {
    for (auto& [k, v] : params) {
        bool ok = std::any_of(keys.begin(), keys.end(), [&](const char* a) { return k == a; });
        if (!ok) Fail("unknown setting '" + k + "'");
    }
}

Line TokeniseLine(const std::string& file, int number, const std::string& raw) {
    Line line;
    line.file = file;
    line.number = number;
    line.raw = raw;
    size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r') { ++i; continue; }
        // A comment starts only where a word would, so "a//b" stays one word.
        if (raw.compare(i, 2, "//") == 0) break;
        std::string word;
        bool startsQuoted = raw[i] == '"';
        while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r') {
            // Quotes may open in the middle of a word, which is how key="a b" becomes one setting.
            // There is no escape for a quote inside quotes.
            if (raw[i] == '"') {
                size_t close = raw.find('"', i + 1);
                if (close == std::string::npos) Fail(file, number, "unclosed quote");
                word += raw.substr(i + 1, close - i - 1);
                i = close + 1;
            } else {
                word += raw[i++];
            }
        }
        // key=value, also key="a value with blanks"; a word that starts with a quote is never a key
        auto eq = word.find('=');
        // The first '=' splits, so values may contain more of them, and "=x" stays a word. A key
        // given twice keeps the last value.
        if (!startsQuoted && eq != std::string::npos && eq > 0)
            line.params[word.substr(0, eq)] = word.substr(eq + 1);
        else
            line.words.push_back(word);
    }
    return line;
}

Source::Source(const std::string& p) : path(p) {
    std::string text = ReadWholeFile(p);
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) lines.push_back(TokeniseLine(path, ++number, raw));
}

// Lines holding only a comment have neither words nor settings, so they are skipped as well.
void Source::SkipEmpty() {
    while (pos < lines.size() && lines[pos].words.empty() && lines[pos].params.empty()) ++pos;
}

const Line& Source::Next() {
    SkipEmpty();
    if (pos >= lines.size()) Fail(path, static_cast<int>(lines.size()), "unexpected end of file");
    // The lines are not changed after construction, so the reference stays valid as long as the
    // Source does.
    return lines[pos++];
}

const Line* Source::Peek() {
    // Moves the shared position past empty lines. Peeking between a header and its grid would lose
    // blank rows at the top of the grid.
    SkipEmpty();
    return pos < lines.size() ? &lines[pos] : nullptr;
}

std::string Source::TakeRaw(const Line& owner, const char* what, int* number) {
    if (pos >= lines.size()) owner.Fail(std::string("file ends inside ") + what);
    if (number) *number = lines[pos].number;
    std::string raw = lines[pos++].raw;
    // A carriage return left in place would make a row one character too long.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    return raw;
}

std::string Stem(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "a.b.txt" gives "a.b".
    auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string DirName(const std::string& path) {
    auto slash = path.find_last_of('/');
    // A bare file name gives ".", so the result can be joined with '/' and still mean the current
    // folder.
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace assetgen
