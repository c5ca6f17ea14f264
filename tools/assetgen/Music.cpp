// Music: a step sequencer. A song has instruments (synth voices), patterns of steps written
// as rows of tokens per instrument, and an order of patterns. The loop is exactly
// steps x step length samples long and every tail wraps to the start, so it repeats without a
// seam. Format: see assets/README.md.
#include <algorithm>
#include <cmath>
#include <map>

#include "Expr.h"
#include "Library.h"
#include "Synth.h"

namespace assetgen {

// Turns each song of a source file into a finished loop and a note of its timing. BuildMusic first
// reads the whole song up to its end line into instruments, patterns and an order, and makes no
// sound until that is complete. It then takes one instrument at a time, joins its steps over the
// whole order into one list, and adds a voice to the mix for each note found there. Echoes and the
// final level are applied to the complete mix before WriteSound gets it. One random generator
// serves all voices of a song, so the order in which instruments are defined affects what each
// voice draws.
void WriteSound(Library& lib, const Line& at, const std::string& name, MixBuffer& mix);

namespace {

struct Instrument {
    // The whole line is kept because the voice settings on it are parsed again for each note.
    Line line;
    std::string play = "note";   // note, chord, arp, root, hit
    int octave = 4;
    double gate = 0.92;          // share of the held steps a note sounds before its release
};

// ":Am7" -> semitones above the root, and the root's pitch class.
bool ParseChord(const std::string& token, int& root, std::vector<int>& tones) {
    // The colon tells the chord :A from a note name. On a false return root may already have been
    // changed, so callers use the results only after true.
    if (token.size() < 2 || token[0] != ':') return false;
    // Semitones above C, listed from A to G, so A gives 9 and C gives 0.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};
    char letter = token[1];
    if (letter < 'A' || letter > 'G') return false;
    root = base[letter - 'A'];
    size_t i = 2;
    // The accidental is taken before the quality: ":Bb7" gives 11 - 1 = 10 and leaves "7". The
    // root may leave the range 0 to 11 (":Cb" gives -1), which still works because an octave is
    // added to it later.
    if (i < token.size() && token[i] == '#') { ++root; ++i; }
    else if (i < token.size() && token[i] == 'b') { --root; ++i; }
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},
        {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}}, {"dim", {0, 3, 6}}, {"add9", {0, 4, 7, 14}},
        {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"5", {0, 7, 12}}};
    // The rest of the token must match a quality in full, and an empty rest means a major chord.
    // ":Am7" gives root 9 and tones 0, 3, 7, 10.
    auto it = qualities.find(token.substr(i));
    if (it == qualities.end()) return false;
    tones = it->second;
    return true;
}

// The line number travels with each step, so an error found later, while mixing, can still point
// at the row it came from.
struct Token { std::string text; int line = 0; };

}  // namespace

// song NAME bpm= [peak=] ... end
// Inside: inst NAME <voice settings> [play=note|chord|arp|root|hit] [octave=4] [gate=0.92]
//         pattern NAME, then rows "INST tokens..." (C4 notes, :Am chords, x hits, - hold, . rest,
//         ! accent and ? soft as suffixes, tok*N repeats, | ignored); order A B A C;
//         echo steps= feedback= wet=
void BuildMusic(Library& lib, const std::string& path) {
    Source src(path);
    while (src.Peek()) {
        // head is used until the song is finished while src.Next() moves on, so the lines Source
        // hands out must stay valid that long.
        const Line& head = src.Next();
        if (head.words.empty() || head.words[0] != "song") head.Fail("expected 'song <file.wav> bpm=...'");
        head.Allow({"bpm", "peak", "seed"});
        const std::string name = head.Word(1, "file name");
        const double bpm = head.Num("bpm", 0);
        if (bpm < 30 || bpm > 300) head.Fail("bpm must be between 30 and 300");
        // A step is a quarter of a beat, 0.125 seconds at 120 bpm, rounded to whole samples.
        const size_t stepSamples = size_t(std::lround(kRate * 60.0 / bpm / 4.0));
        // Taken back from the rounded sample count, so note times and the length of the loop agree
        // and do not drift apart over many steps.
        const double stepSeconds = double(stepSamples) / kRate;
        std::map<std::string, Instrument> instruments;
        std::vector<std::string> instrumentOrder;
        std::map<std::string, std::map<std::string, std::vector<Token>>> patterns;   // pattern -> inst -> steps
        std::map<std::string, int> patternSteps;
        std::vector<std::string> order;
        std::vector<Line> effects;
        std::string current;
        for (;;) {
            if (!src.Peek()) head.Fail("no 'end' for this song");
            const Line& l = src.Next();
            const std::string& w = l.words[0];
            if (w == "end") break;
            if (w == "inst") {
                Instrument inst{l};
                inst.play = l.Str("play", "note");
                inst.octave = l.Int("octave", 4);
                inst.gate = l.Num("gate", 0.92);
                const std::string& n = l.Word(1, "instrument name");
                if (instruments.count(n)) l.Fail("instrument '" + n + "' defined twice");
                instruments[n] = inst;
                // The map sorts by name; this list keeps the order of definition, which the mixing
                // follows.
                instrumentOrder.push_back(n);
            } else if (w == "pattern") {
                current = l.Word(1, "pattern name");
                if (patterns.count(current)) l.Fail("pattern '" + current + "' defined twice");
                // Creates an empty entry at once, so the check for duplicates and the order line
                // know the pattern before it has rows.
                patterns[current];
                // Minus one means that no row has set the length yet.
                patternSteps[current] = -1;
            } else if (w == "order") {
                for (size_t i = 1; i < l.words.size(); ++i) {
                    // Patterns must be defined above the order line that names them. Several order
                    // lines add to one another.
                    if (!patterns.count(l.words[i])) l.Fail("order names no pattern '" + l.words[i] + "'");
                    order.push_back(l.words[i]);
                }
            } else if (w == "echo") {
                // Kept for later, because an echo works on the finished mix wherever its line
                // stands in the song.
                effects.push_back(l);
            } else if (instruments.count(w)) {
                if (current.empty()) l.Fail("a row must follow a 'pattern' line");
                std::vector<Token> steps;
                for (size_t i = 1; i < l.words.size(); ++i) {
                    const std::string& w = l.words[i];
                    if (w == "|") continue;
                    // "-*7" is seven holds, "x*4" four hits
                    auto star = w.find('*');
                    int count = 1;
                    std::string tok = w;
                    // A token that begins with a star is left whole. A suffix belongs before the
                    // star: "x!*4" gives four accented hits.
                    if (star != std::string::npos && star > 0) {
                        count = int(ParseNumber(l, w.substr(star + 1), "repeat count"));
                        tok = w.substr(0, star);
                        if (count < 1 || count > 256) l.Fail("repeat count out of range in '" + w + "'");
                    }
                    // Each copy is a step of its own, so "C4*3" strikes the note three times; a
                    // longer note is written with holds.
                    for (int k = 0; k < count; ++k) steps.push_back({tok, l.number});
                }
                int& n = patternSteps[current];
                // The first row under a pattern sets the length that the following rows must
                // match.
                if (n >= 0 && n != int(steps.size()))
                    l.Fail("row has " + std::to_string(steps.size()) + " steps, the pattern's other rows " + std::to_string(n));
                n = int(steps.size());
                auto& row = patterns[current][w];
                row.insert(row.end(), steps.begin(), steps.end());
            } else {
                l.Fail("'" + w + "' is neither an instrument of this song nor inst, pattern, order, echo or end");
            }
        }
        if (order.empty()) head.Fail("song has no order");
        size_t totalSteps = 0;
        // A pattern counts each time it is named: A B A with 16 and 32 steps gives 64.
        for (auto& p : order) totalSteps += size_t(std::max(patternSteps[p], 0));
        if (!totalSteps) head.Fail("song has no steps");
        // At 120 bpm the limit is about 2400 steps.
        if (double(totalSteps) * stepSeconds > 300) head.Fail("a loop longer than five minutes is surely a mistake");
        MixBuffer mix(totalSteps * stepSamples, true);
        Random rng(uint64_t(head.Int("seed", 3)));
        for (auto& instName : instrumentOrder) {
            const Instrument& inst = instruments[instName];
            // this instrument's steps across the whole order (rests where a pattern lacks it)
            std::vector<Token> steps;
            for (auto& p : order) {
                auto it = patterns[p].find(instName);
                if (it == patterns[p].end()) steps.insert(steps.end(), size_t(patternSteps[p]), Token{".", head.number});
                else steps.insert(steps.end(), it->second.begin(), it->second.end());
            }
            // The chord and the place in it last across rests and pattern borders, but each
            // instrument starts without one.
            std::vector<int> chord;
            int arpIndex = 0;
            for (size_t s = 0; s < steps.size(); ++s) {
                std::string tok = steps[s].text;
                // A copy of the instrument's line that carries the row's number, for error
                // messages.
                Line at = inst.line;
                at.number = steps[s].line;
                if (tok == "." || tok == "-") {
                    if (tok == "-" && inst.play == "arp" && !chord.empty()) {
                        // the arpeggio keeps running through held steps
                    } else {
                        // A rest makes no sound, and a hold was already counted into the length of
                        // the note before it.
                        continue;
                    }
                }
                double accent = 1;
                // The suffix is cut from this copy only, so the code below sees the plain note,
                // chord or hit.
                if (!tok.empty() && tok.back() == '!') { accent = 1.3; tok.pop_back(); }
                else if (!tok.empty() && tok.back() == '?') { accent = 0.6; tok.pop_back(); }
                // Counts the step itself and the holds after it, also across a pattern border. "C4
                // - - ." gives 3, which at 120 bpm and a gate of 0.92 sounds for 3 * 0.125 * 0.92
                // = 0.345 seconds. An arp stays at 1, as its holds play notes of their own.
                size_t hold = 1;
                while (s + hold < steps.size() && steps[s + hold].text == "-" && inst.play != "arp") ++hold;
                std::vector<int> notes;
                int root = 0;
                std::vector<int> tones;
                if (tok == "-") {
                    // With :Am at octave 4 the chord is 69, 72, 76. The chord step plays 69, the
                    // holds after it 72 and 76, and then it starts again at 69.
                    notes.push_back(chord[size_t(arpIndex++) % chord.size()]);
                } else if (ParseChord(tok, root, tones)) {
                    // Note numbers put C4 at 60, hence the octave plus one. The octave setting
                    // matters only for chords, since written notes carry their own.
                    int base = root + 12 * (inst.octave + 1);
                    chord.clear();
                    for (int t : tones) chord.push_back(base + t);
                    arpIndex = 0;
                    if (inst.play == "chord") notes = chord;
                    else if (inst.play == "root") notes = {base};
                    else if (inst.play == "arp") notes = {chord[size_t(arpIndex++) % chord.size()]};
                    else at.Fail("chord '" + tok + "' on an instrument that plays single notes (use play=chord, arp or root)");
                } else if (tok == "x") {
                    // Minus one stands for no pitch, so the voice keeps the frequency from its
                    // instrument line.
                    notes = {-1};
                } else {
                    int n = NoteNumber(tok);
                    if (n < 0) at.Fail("'" + tok + "' is not a note (C4, F#3), a chord (:Am), x, - or .");
                    notes = {n};
                }
                for (int n : notes) {
                    // A fresh voice for each note, because the lines below change it and the next
                    // note must start from the instrument's settings.
                    Voice v = ParseVoice(inst.line, Voice{}, rng);
                    v.start = double(s) * stepSeconds;
                    // Hits keep the length from their instrument line, however many holds follow.
                    if (inst.play != "hit" && tok != "x") v.length = hold * stepSeconds * inst.gate;
                    // The comma puts both assignments under the condition, so an unpitched hit
                    // keeps its freqEnd as well.
                    if (n >= 0) v.freq = NoteHz(n), v.freqEnd = -1;
                    v.gain *= accent;
                    // Depends on the step alone (7 for step 0, 138 for step 1), so the same song
                    // gets the same seeds on every run.
                    v.seed = uint32_t(s * 131 + 7);
                    mix.Add(v);
                }
            }
        }
        for (auto& e : effects) {
            e.Allow({"steps", "feedback", "wet"});
            // The delay is given in steps and so follows the tempo: the default of 3 is 0.375
            // seconds at 120 bpm. Each echo also works on the result of the one before it.
            mix.Echo(e.Num("steps", 3) * stepSeconds, e.Num("feedback", 0.3), e.Num("wet", 0.3));
        }
        // Comes after the echoes, so the level they add is included when the peak is set.
        mix.Normalise(head.Num("peak", 0.75));
        WriteSound(lib, head, name, mix);
        Json::Value loop;
        loop["name"] = name;
        loop["bpm"] = bpm;
        loop["stepSamples"] = Json::UInt64(stepSamples);
        loop["steps"] = Json::UInt64(totalSteps);
        lib.Note("loops", loop);
    }
}

}  // namespace assetgen
