// Expr: substitution of $variables and a recursive-descent evaluator for numbers.
#include "Expr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace assetgen {

// Copies the text in one pass. A name is the longest run of letters, digits and underscores after
// the $, so with t=3 "$t*30" becomes "3*30", while "$t2" looks up t2 and not t. Inserted values
// are not scanned again, so a $ inside a value stays as it is.
std::string Substitute(const std::string& text, const Vars& vars, const Line& at) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '$') { out += text[i++]; continue; }
        size_t j = i + 1;
        while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
        std::string name = text.substr(i + 1, j - i - 1);
        auto it = vars.find(name);
        if (it == vars.end()) at.Fail("unknown variable $" + name);
        out += it->second;
        i = j;
    }
    return out;
}

namespace {
// Recursive descent over s, with p as the read position. Compare calls Sum, Sum calls Term and
// Term calls Primary, so deeper methods bind tighter and "1+2*3" gives 7. The text and line are
// held by reference and must outlive the parser.
struct Parser {
    const std::string& s;
    const Line& at;
    size_t p = 0;
    void Skip() { while (p < s.size() && s[p] == ' ') ++p; }
    bool Eat(const char* tok) {
        Skip();
        size_t n = std::char_traits<char>::length(tok);
        if (s.compare(p, n, tok) == 0) { p += n; return true; }
        return false;
    }
    [[noreturn]] void Bad() { at.Fail("cannot read the expression '" + s + "'"); }
    double Primary() {
        Skip();
        if (Eat("(")) { double v = Compare(); if (!Eat(")")) Bad(); return v; }
        if (Eat("-")) return -Primary();
        for (const char* fn : {"min", "max", "sin", "cos", "floor", "abs"}) {
            size_t n = std::char_traits<char>::length(fn);
            // The parenthesis must follow the name directly: "min (1,2)" matches no function here
            // and ends in Bad.
            if (s.compare(p, n, fn) == 0 && p + n < s.size() && s[p + n] == '(') {
                p += n + 1;
                double a = Compare(), b = 0;
                bool two = std::string(fn) == "min" || std::string(fn) == "max";
                if (two) { if (!Eat(",")) Bad(); b = Compare(); }
                if (!Eat(")")) Bad();
                std::string f = fn;
                if (f == "min") return std::min(a, b);
                if (f == "max") return std::max(a, b);
                if (f == "sin") return std::sin(a);
                if (f == "cos") return std::cos(a);
                if (f == "floor") return std::floor(a);
                return std::fabs(a);
            }
        }
        size_t start = p;
        while (p < s.size() && (std::isdigit(static_cast<unsigned char>(s[p])) || s[p] == '.')) ++p;
        if (start == p) Bad();
        return std::stod(s.substr(start, p - start));
    }
    double Term() {
        // Looping instead of recursing groups equal operators from the left, so 8/4/2 is 1.
        double v = Primary();
        for (;;) {
            if (Eat("*")) v *= Primary();
            else if (Eat("/")) { double d = Primary(); if (d == 0) at.Fail("division by zero in '" + s + "'"); v /= d; }
            else if (Eat("%")) { double d = Primary(); if (d == 0) at.Fail("modulo by zero in '" + s + "'"); v = std::fmod(v, d); }
            else return v;
        }
    }
    double Sum() {
        double v = Term();
        for (;;) {
            if (Eat("+")) v += Term();
            else if (Eat("-")) v -= Term();
            else return v;
        }
    }
    double Compare() {
        double v = Sum();
        // The two-character signs come first, or "<=" would be read as "<" with "=" left behind. A
        // comparison yields 1 or 0 and is not chained: "1<2<3" stops before the second sign, and
        // Evaluate then rejects it.
        if (Eat("<=")) return v <= Sum();
        if (Eat(">=")) return v >= Sum();
        if (Eat("<")) return v < Sum();
        if (Eat(">")) return v > Sum();
        return v;
    }
};
}  // namespace

double Evaluate(const std::string& text, const Line& at) {
    Parser parser{text, at};
    double v = parser.Compare();
    parser.Skip();
    // Text left after a complete expression, as in "2 3", is an error instead of being ignored.
    if (parser.p != text.size()) parser.Bad();
    return v;
}

bool Condition(const std::string& text, const Line& at) {
    for (const char* op : {"==", "!="}) {
        auto p = text.find(op);
        if (p == std::string::npos) continue;
        // Spaces are not trimmed, so "a == a" compares "a " with " a" and is false.
        std::string left = text.substr(0, p), right = text.substr(p + 2);
        // The words are compared as written, so a sum on the left ("1%2") never equals the
        // number it makes: such a step would silently never (or always) draw.
        if (left.find_first_of("+*/%()") != std::string::npos || left.find('-', 1) != std::string::npos)
            at.Fail("'" + std::string(op) + "' compares words, not numbers: compare '" + left + "' with < or >");
        bool any = false;
        size_t start = 0;
        // For "3==1|3" the pieces are "1" and "3", and the second one matches. The <= lets an
        // empty last piece be compared too, so an empty right side matches an empty left.
        while (start <= right.size()) {
            size_t bar = right.find('|', start);
            if (bar == std::string::npos) bar = right.size();
            if (right.substr(start, bar - start) == left) any = true;
            start = bar + 1;
        }
        return std::string(op) == "==" ? any : !any;
    }
    return Evaluate(text, at) != 0;
}

}  // namespace assetgen
