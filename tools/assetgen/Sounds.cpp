// Sounds: the sound effects, each a few synthesiser voices with exact lengths where the game
// times things by them (effects never loop). Also the ambience loops, which wrap like music.
// Format: see assets/README.md.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>

#include "Expr.h"
#include "Library.h"
#include "Synth.h"

namespace assetgen {

// Turns sound blocks into WAV files. BuildSounds gathers the lines of a block up to its end,
// ParseVoice turns tone lines into voices, and the voices are mixed, echoed or faded as asked,
// scaled to a peak and passed to WriteSound. One random generator per sound is handed down through
// ParseVoice, Pair and Value, so the picks depend on the order in which settings are read: a new
// random setting ahead of others can change how existing sounds come out.
Wave ParseWave(const Line& l, const std::string& name) {
    static const std::pair<const char*, Wave> waves[] = {
        {"sine", Wave::Sine}, {"tri", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
        {"noise", Wave::Noise}, {"pulse", Wave::Pulse}, {"crackle", Wave::Crackle}};
    for (auto& [n, w] : waves)
        if (name == n) return w;
    l.Fail("unknown wave '" + name + "' (sine, tri, square, saw, noise, pulse, crackle)");
}

// A number, "a~b" (a random pick), or for sweeps "a>b" (start and end, returned through end).
static double Value(const Line& l, const std::string& key, double fallback, Random& rng, double* end = nullptr) {
    // A missing key makes no random pick, so it leaves the later ones unchanged.
    if (!l.Has(key)) return fallback;
    std::string text = l.Str(key, "");
    // The sweep end is cut off first, so the start may still be a random pick, as in
    // "200~300>100". The end itself is a plain expression.
    if (auto gt = text.find('>'); gt != std::string::npos && end) {
        *end = Evaluate(text.substr(gt + 1), l);
        text = text.substr(0, gt);
    }
    if (auto tilde = text.find('~'); tilde != std::string::npos) {
        double a = Evaluate(text.substr(0, tilde), l), b = Evaluate(text.substr(tilde + 1), l);
        return rng.Range(a, b);
    }
    return Evaluate(text, l);
}

static std::pair<double, double> Pair(const Line& l, const std::string& key, Random& rng) {
    std::string text = l.Str(key, "");
    auto comma = text.find(',');
    if (comma == std::string::npos) l.Fail(key + " wants rate,depth");
    // Each half is put into a copy of the line under a made-up key, so Value can handle "a~b" in
    // either half and errors still name the right line. The braces in the return evaluate left to
    // right, which fixes that the rate is picked before the depth.
    Line a = l, b = l;
    a.params = {{"v", text.substr(0, comma)}};
    b.params = {{"v", text.substr(comma + 1)}};
    return {Value(a, "v", 0, rng), Value(b, "v", 0, rng)};
}

// The voice passed in supplies the defaults: settings missing from the line keep its values.
Voice ParseVoice(const Line& l, Voice v, Random& rng) {
    if (l.Has("wave")) v.wave = ParseWave(l, l.Str("wave", ""));
    if (l.Has("note")) {
        int n = NoteNumber(l.Str("note", ""));
        if (n < 0) l.Fail("'" + l.Str("note", "") + "' is not a note like C4 or F#3");
        v.freq = NoteHz(n);
    }
    // A negative value stands for no sweep. The note is applied before f, so f wins when both are
    // given, and "f=400>200" sets both ends.
    double fend = -1;
    v.freq = Value(l, "f", v.freq, rng, &fend);
    if (fend > 0) v.freqEnd = fend;
    v.start = Value(l, "t", v.start, rng);
    v.length = Value(l, "d", v.length, rng);
    // Attack and decay are held to at least half a millisecond, so a=0 still gives a very short
    // ramp.
    v.attack = std::max(0.0005, Value(l, "a", v.attack, rng));
    v.decay = std::max(0.0005, Value(l, "dec", v.decay, rng));
    v.sustain = Value(l, "s", v.sustain, rng);
    v.release = Value(l, "r", v.release, rng);
    v.gain = Value(l, "gain", v.gain, rng);
    double lpend = -1;
    v.lowpass = Value(l, "lp", v.lowpass, rng, &lpend);
    if (lpend > 0) v.lowpassEnd = lpend;
    v.highpass = Value(l, "hp", v.highpass, rng);
    v.resonance = Value(l, "q", v.resonance, rng);
    v.duty = Value(l, "duty", v.duty, rng);
    v.detune = Value(l, "detune", v.detune, rng);
    if (l.Has("vib")) std::tie(v.vibratoRate, v.vibratoDepth) = Pair(l, "vib", rng);
    if (l.Has("trem")) std::tie(v.tremoloRate, v.tremoloDepth) = Pair(l, "trem", rng);
    v.seed = uint32_t(Value(l, "seed", v.seed, rng));
    // Checked after all settings are in, so defaults and random picks are covered too.
    if (v.length < 0 || v.release < 0 || v.freq <= 0) l.Fail("lengths must not be negative and f must be positive");
    return v;
}

void WriteSound(Library& lib, const Line& at, const std::string& name, MixBuffer& mix);
void WriteSound(Library& lib, const Line& at, const std::string& name, MixBuffer& mix) {
    std::filesystem::create_directories(lib.dataDir + "/Sounds");
    if (!WriteWav(lib.dataDir + "/Sounds/" + name, mix.Samples())) at.Fail("cannot write " + name);
    // Reached only once the file is written, since Fail does not return.
    lib.Sound(name, at);
}

// sound NAME [length=S] [loop] [peak=0.8] ... end
// Inside: tone <voice settings> [repeat=N every=S]; echo delay= feedback= wet=; fade in= out=
void BuildSounds(Library& lib, const std::string& path) {
    Source src(path);
    while (src.Peek()) {
        const Line& head = src.Next();
        if (head.words.empty() || head.words[0] != "sound") head.Fail("expected 'sound <file.wav>'");
        head.Allow({"length", "peak", "seed"});
        const std::string name = head.Word(1, "file name");
        // Five characters are the least that leaves a name before ".wav"; the size test also keeps
        // the subtraction from wrapping on short names.
        if (name.size() < 5 || name.substr(name.size() - 4) != ".wav") head.Fail("sound names end in .wav");
        bool loop = std::find(head.words.begin(), head.words.end(), "loop") != head.words.end();
        uint64_t nameHash = 1469598103934665603ull;   // FNV-1a: the same on every machine
        for (unsigned char c : name) nameHash = (nameHash ^ c) * 1099511628211ull;
        // The name is part of the seed, so two sounds with the same seed= still get different
        // picks, and renaming a sound changes its random values. Unsigned overflow simply wraps
        // here.
        Random rng(uint64_t(head.Int("seed", 1)) * 7919 + nameHash);
        std::vector<Voice> voices;
        std::vector<Line> post;
        for (;;) {
            if (!src.Peek()) head.Fail("no 'end' for this sound");
            const Line& l = src.Next();
            const std::string& w = l.words.empty() ? std::string() : l.words[0];
            if (w == "end") break;
            if (w == "tone") {
                l.Allow({"wave", "note", "f", "t", "d", "a", "dec", "s", "r", "gain", "lp", "hp", "q", "duty", "detune",
                         "vib", "trem", "seed", "repeat", "every", "vary"});
                int repeat = l.Int("repeat", 1);
                if (repeat < 1 || repeat > 2000) l.Fail("repeat must be between 1 and 2000");
                double every = l.Num("every", 0), vary = l.Num("vary", 0);
                for (int k = 0; k < repeat; ++k) {
                    // The line is parsed again for each repeat, so every "a~b" gets a fresh pick.
                    // With t=0.1, every=0.25 and repeat=3 the starts are 0.1, 0.35 and 0.6.
                    Voice v = ParseVoice(l, Voice{}, rng);
                    v.start += k * every;
                    // Gives each repeat its own seed: 5 becomes 155, 156, 157 and so on.
                    v.seed = v.seed * 31 + uint32_t(k);
                    // With vary=0.2 the gain is scaled by 0.8 to 1.2 and the frequency by only 0.9
                    // to 1.1.
                    if (vary > 0) {
                        // small differences between repeats so steps and ticks do not sound stamped
                        v.gain *= 1 + vary * (rng.Unit() * 2 - 1);
                        v.freq *= 1 + 0.5 * vary * (rng.Unit() * 2 - 1);
                    }
                    voices.push_back(v);
                }
            } else if (w == "echo" || w == "fade") {
                // Kept until all voices are mixed, then run in file order, so a fade written after
                // an echo also fades the echo.
                post.push_back(l);
            } else {
                l.Fail("expected tone, echo, fade or end");
            }
        }
        double length = head.Num("length", 0);
        // Without a positive length the sound lasts until its latest voice ends plus 0.02 seconds:
        // ends at 0.5 and 0.8 give 0.82. Echo lines are not counted, so a long tail needs an
        // explicit length.
        if (length <= 0) {
            for (auto& v : voices) length = std::max(length, VoiceEnd(v));
            length += 0.02;
        }
        if (length > 120) head.Fail("a sound longer than two minutes is surely a mistake");
        MixBuffer mix(size_t(std::lround(length * kRate)), loop);
        for (auto& v : voices) mix.Add(v);
        for (auto& l : post) {
            if (l.words[0] == "echo") {
                l.Allow({"delay", "feedback", "wet"});
                mix.Echo(l.Num("delay", 0.2), l.Num("feedback", 0.3), l.Num("wet", 0.4));
            } else {
                l.Allow({"in", "out"});
                mix.Fade(l.Num("in", 0), l.Num("out", 0));
            }
        }
        // Scaling follows the echoes and fades so that peak applies to the finished mix. The
        // closing fade comes last and takes 4 ms, or a quarter of sounds shorter than 16 ms; loops
        // skip it because it would leave a dip at the seam.
        mix.Normalise(head.Num("peak", 0.8));
        // an effect must end in silence, so cutting it at its length never clicks
        if (!loop) mix.Fade(0, std::min(0.004, length / 4));
        WriteSound(lib, head, name, mix);
        if (loop) {
            // an ambience loop is one long "step": the seam check treats it like the music
            Json::Value note;
            note["name"] = name;
            note["stepSamples"] = Json::UInt64(mix.Size());
            note["steps"] = 1;
            lib.Note("loops", note);
        }
    }
}

}  // namespace assetgen
