// Synth: the small synthesiser behind every sound and music loop: oscillators and noise with
// pitch sweeps and vibrato, an envelope, a resonant filter per voice, echo, and a mix buffer
// that can wrap around so a loop's tails land at its start (no jump at the seam).
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pulse, Crackle };

struct Voice {
    double start = 0, length = 0.2;         // seconds; release follows length
    Wave wave = Wave::Sine;
    double freq = 440, freqEnd = -1;        // Hz; a sweep is exponential when freqEnd > 0
    double attack = 0.005, decay = 0.05, sustain = 0.8, release = 0.05;
    double gain = 0.5;
    double lowpass = 0, lowpassEnd = -1, highpass = 0, resonance = 0.7;   // Hz (0 = off)
    double vibratoRate = 0, vibratoDepth = 0;   // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;   // Hz, 0..1
    double duty = 0.5;                          // pulse width
    double detune = 0;                          // semitones for a second, detuned oscillator (0 = none)
    uint32_t seed = 1;
};

class MixBuffer {
public:
    MixBuffer(size_t samples, bool wrap) : data(samples, 0.0), wrap(wrap) {}
    void Add(const Voice& v);
    // Feedback echo; in a wrapping buffer it runs round the loop until it settles.
    void Echo(double delaySeconds, double feedback, double wet);
    void Fade(double inSeconds, double outSeconds);
    void Normalise(double peak);
    std::vector<double>& Samples() { return data; }
    size_t Size() const { return data.size(); }

private:
    std::vector<double> data;
    bool wrap;
};

// Seconds of a voice including its release.
inline double VoiceEnd(const Voice& v) { return v.start + v.length + v.release; }

class Random;
struct Line;
// Voice settings from a source line: wave= f=440 (f=900>300 sweeps, f=100~200 picks at random)
// t= d= a= dec= s= r= gain= lp= (lp=3000>500 sweeps) hp= q= vib=rate,depth trem=rate,depth
// duty= detune= seed=. Missing keys keep the values of base.
Voice ParseVoice(const Line& l, Voice base, Random& rng);
Wave ParseWave(const Line& l, const std::string& name);

bool WriteWav(const std::string& path, const std::vector<double>& samples);

// "C4", "F#3", "Bb2" -> MIDI note number; -1 when the text is not a note.
int NoteNumber(const std::string& text);
inline double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace assetgen
