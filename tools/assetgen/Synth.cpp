// Synth: voice rendering, echo and level control. Deterministic: noise comes from a seeded
// generator per voice, never from the clock.
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Image.h"

namespace assetgen {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// phase counts cycles, not radians, and only its fraction matters: 3.25 and 0.25 give the same
// sample. held and lastPhase are Crackle's memory, so two oscillators running side by side need a
// pair each. Noise draws from rng on each call and Crackle once per cycle, which ties the result
// to the order of the calls.
double Oscillator(Wave w, double phase, double duty, Random& rng, double& held, double& lastPhase) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square: return p < 0.5 ? 0.8 : -0.8;
        case Wave::Pulse: return p < duty ? 0.8 : -0.8;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Noise: return rng.Unit() * 2 - 1;
        case Wave::Crackle:
            // noise held for one oscillator period: a pitched, gritty buzz (sparks, static)
            if (p < lastPhase) held = rng.Unit() * 2 - 1;
            // A fraction smaller than the previous one means a new cycle began; that test needs
            // this line to run on each call.
            lastPhase = p;
            return held;
    }
    return 0;
}

// State-variable filter in the trapezoidal (zero-delay) form: stable for every cut-off below
// half the sample rate, which the simple form is not at 22050 Hz (it blew up into silence).
struct Filter {
    double s1 = 0, s2 = 0, cut = -1, g = 0, k = 1, a1 = 0, a2 = 0, a3 = 0;
    double Run(double in, double cutoff, double q, bool highpass) {
        // The tangent is costly, so the coefficients are kept until the cut-off moves. A change of
        // q alone is not noticed; a filter must keep one q while its cut-off stands still. The
        // initial -1 forces the first computation.
        if (cutoff != cut) {
            cut = cutoff;
            // The tangent runs to infinity at half the sample rate, so the cut-off is held to 0.45
            // of the rate, 9922.5 Hz.
            g = std::tan(3.141592653589793 * std::min(cutoff, kRate * 0.45) / kRate);
            k = 1.0 / std::max(q, 0.5);
            a1 = 1.0 / (1.0 + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        double v3 = in - s2;
        double v1 = a1 * s1 + a2 * v3;
        double v2 = s2 + a2 * s1 + a3 * v3;
        // v1 and v2 were computed from the old state, so both states may change only now.
        s1 = 2 * v1 - s1;
        s2 = 2 * v2 - s2;
        return highpass ? in - k * v1 - v2 : v2;
    }
};
}  // namespace

// Renders the voice sample by sample (pitch, envelope, oscillator, filters) and adds it to what
// the buffer already holds. Sums may pass 1.0; Normalise brings them back into range.
void MixBuffer::Add(const Voice& v) {
    Random rng(v.seed);
    Filter lp, lp2, hp;
    // The second oscillator starts 0.37 of a cycle ahead so that the two do not begin in step.
    double phase = 0, phase2 = 0.37, held = 0, last = 0, held2 = 0, last2 = 0;
    // Rounded up to keep a partial last sample: 0.2 s plus 0.05 s is 5512.5 samples, so 5513 are
    // made.
    const size_t total = size_t(std::ceil((v.length + v.release) * kRate));
    const long first = long(std::lround(v.start * kRate));
    for (size_t i = 0; i < total; ++i) {
        double t = double(i) / kRate;
        // u is the progress through the held part. It stays at 1 during the release, so sweeps
        // rest at their end value there.
        double u = v.length > 0 ? std::min(t / v.length, 1.0) : 1.0;
        // Equal times give equal pitch ratios: 900 to 300 Hz passes about 520 Hz halfway, not 600.
        double f = v.freqEnd > 0 ? v.freq * std::pow(v.freqEnd / v.freq, u) : v.freq;
        if (v.vibratoDepth > 0) f *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12.0);
        // envelope: attack, decay to sustain while held, release after
        double env;
        // The strict comparisons also keep a zero attack or decay from dividing by zero, because
        // such a branch is never entered.
        if (t < v.attack) env = t / v.attack;
        else if (t < v.attack + v.decay) env = 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
        else env = v.sustain;
        if (t > v.length) {
            double r = v.release > 0 ? (t - v.length) / v.release : 1;
            // The release starts from the level reached at the end of length, which may still lie
            // inside the attack or decay. With length 0.1 and attack 0.2 it starts at 0.5;
            // starting from sustain would make a jump.
            double atRelease = v.length < v.attack ? v.length / v.attack
                             : v.length < v.attack + v.decay ? 1 - (1 - v.sustain) * (v.length - v.attack) / v.decay
                             : v.sustain;
            // The fall is squared: halfway through the release a quarter of the level is left.
            env = atRelease * std::max(0.0, 1 - r) * std::max(0.0, 1 - r);
        }
        if (v.tremoloDepth > 0) env *= 1 - v.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * v.tremoloRate * t));
        double s = Oscillator(v.wave, phase, v.duty, rng, held, last);
        if (v.detune != 0) {
            s = 0.6 * s + 0.6 * Oscillator(v.wave, phase2, v.duty, rng, held2, last2);
            phase2 += f * std::pow(2.0, v.detune / 12.0) / kRate;
        }
        phase += f / kRate;
        if (v.lowpass > 0) {
            double cut = v.lowpassEnd > 0 ? v.lowpass * std::pow(v.lowpassEnd / v.lowpass, u) : v.lowpass;
            // Two passes in series cut more steeply than one. Only the first uses the voice's
            // resonance, so the peak is not applied twice.
            s = lp2.Run(lp.Run(s, cut, v.resonance, false), cut, 0.7, false);
        }
        if (v.highpass > 0) s = hp.Run(s, v.highpass, 0.7, true);
        long at = first + long(i);
        // % keeps the sign of its left side, hence the second step: position -3 in a buffer of 100
        // becomes 97. The buffer must not be empty here.
        if (wrap) at = ((at % long(data.size())) + long(data.size())) % long(data.size());
        else if (at < 0 || at >= long(data.size())) continue;
        data[size_t(at)] += s * env * v.gain;
    }
}

void MixBuffer::Echo(double delaySeconds, double feedback, double wet) {
    const size_t d = std::max<size_t>(1, size_t(std::lround(delaySeconds * kRate)));
    // With a delay as long as the buffer or longer, nothing is changed.
    if (data.size() <= d) return;
    std::vector<double> dry = data, echo(data.size(), 0.0);
    // echo[n] = feedback-fed copy of the signal d samples earlier
    // Around a loop the echo of the end feeds the start, so a few laps reach the steady state.
    int passes = wrap ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (size_t n = 0; n < data.size(); ++n) {
            size_t from;
            if (n >= d) from = n - d;
            else if (wrap) from = n + data.size() - d;
            else { echo[n] = 0; continue; }
            // echo[from] already holds earlier repeats, so one impulse returns at d, 2d, 3d with
            // levels 1, feedback, feedback squared. In a wrapping buffer the first d samples read
            // the end as the previous pass left it.
            echo[n] = dry[from] + feedback * echo[from];
        }
    for (size_t n = 0; n < data.size(); ++n) data[n] = dry[n] + wet * echo[n];
}

void MixBuffer::Fade(double in, double out) {
    size_t ni = size_t(in * kRate), no = size_t(out * kRate);
    // A fade shorter than one sample gives a count of zero and skips its loop, so the division is
    // never by zero. Fades that overlap multiply.
    for (size_t i = 0; i < ni && i < data.size(); ++i) data[i] *= double(i) / ni;
    for (size_t i = 0; i < no && i < data.size(); ++i) data[data.size() - 1 - i] *= double(i) / no;
}

void MixBuffer::Normalise(double peak) {
    double m = 0;
    for (double s : data) m = std::max(m, std::fabs(s));
    // A silent buffer is left as it is; dividing by its peak would blow it up. Quiet buffers are
    // raised as well as loud ones lowered.
    if (m > 1e-9)
        for (double& s : data) s *= peak / m;
}

bool WriteWav(const std::string& path, const std::vector<double>& samples) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Bytes are written low first by hand, as WAV requires, whatever the byte order of the
    // machine.
    auto u32 = [&](uint32_t v) { uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; std::fwrite(b, 1, 4, f); };
    auto u16 = [&](uint16_t v) { uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)}; std::fwrite(b, 1, 2, f); };
    uint32_t bytes = uint32_t(samples.size() * 2);
    // 36 is what follows the size field before the samples: 4 for WAVE, 24 for the format chunk, 8
    // for the data header.
    std::fwrite("RIFF", 1, 4, f); u32(36 + bytes); std::fwrite("WAVE", 1, 4, f);
    std::fwrite("fmt ", 1, 4, f); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    std::fwrite("data", 1, 4, f); u32(bytes);
    // Clamped before the conversion, so an overload clips instead of wrapping to the opposite
    // sign.
    for (double s : samples) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0))));
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

int NoteNumber(const std::string& t) {
    // Semitones above C, because the octave number changes at C and not at A.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};   // A B C D E F G
    if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return -1;
    int n = base[t[0] - 'A'];
    size_t i = 1;
    if (t[i] == '#') { ++n; ++i; }
    else if (t[i] == 'b') { --n; ++i; }
    if (i >= t.size()) return -1;
    int octave = 0;
    bool neg = t[i] == '-';
    if (neg) ++i;
    if (i >= t.size()) return -1;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return -1;
        octave = octave * 10 + (t[i] - '0');
    }
    // C-1 is note 0, hence the + 1: C4 gives 0 + 12 * 5 = 60, and Bb2 gives 10 + 12 * 3 = 46.
    return n + 12 * ((neg ? -octave : octave) + 1);
}

}  // namespace assetgen
