// Source: reading the line-based text sources under assets/, with errors that name file and line.
// Every file the generator opens goes through here, so the build's dependency file lists it.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// Bad data ends the run with "file:line: message" on stderr and exit code 1; never a crash.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& message);

// Files read so far (sources, fonts, copyright notices), for the depfile.
std::vector<std::string>& ReadFiles();
std::string ReadWholeFile(const std::string& path, const std::string& fromFile = "", int fromLine = 0);

// One logical line: positional words and key=value pairs. "Quoted words" may hold blanks.
struct Line {
    std::string file;
    int number = 0;
    std::string raw;                  // the text as written (used by grids)
    std::vector<std::string> words;   // positional words, in order
    std::map<std::string, std::string> params;

    [[noreturn]] void Fail(const std::string& message) const;
    const std::string& Word(size_t i, const char* what) const;
    bool Has(const std::string& key) const { return params.count(key) != 0; }
    std::string Str(const std::string& key, const std::string& fallback) const;
    double Num(const std::string& key, double fallback) const;
    int Int(const std::string& key, int fallback) const;
    // "WxH" pairs such as cell=16x24
    std::pair<int, int> Size(const std::string& key, std::pair<int, int> fallback) const;
    // Every key must be one of these; catches typos in the sources.
    void Allow(std::initializer_list<const char*> keys) const;
};

double ParseNumber(const Line& at, const std::string& text, const char* what);
Line TokeniseLine(const std::string& file, int number, const std::string& raw);

// A whole source file, split into lines. "//" starts a comment outside quotes.
// Lines inside a grid are fetched raw with TakeRaw, so grid characters are never comments.
class Source {
public:
    explicit Source(const std::string& path);
    bool AtEnd() const { return pos >= lines.size(); }
    const Line& Next();                 // next non-empty logical line
    const Line* Peek();                 // the same without consuming it; null at the end
    std::string TakeRaw(const Line& owner, const char* what, int* number = nullptr);  // next raw line
    const std::string& Path() const { return path; }

private:
    std::string path;
    std::vector<Line> lines;            // one per physical line, also the empty ones
    size_t pos = 0;
    void SkipEmpty();
};

std::string Stem(const std::string& path);   // "assets/sprites/home.txt" -> "home"
std::string DirName(const std::string& path);

}  // namespace assetgen
