#pragma once

#include <vector>

#include "tools/assetgen/rng.h"

namespace assetgen {

// Timbres, each a few sine partials: cheap, smooth and identical on every run.
enum class Wave { Sine, Triangle, Soft, Pluck, Marimba, Bell, Pad };

struct Note {
    double start = 0;     // seconds
    double length = 0.2;  // seconds, release included
    double freq = 440;
    double freqEnd = 0;  // when set, an exponential glide from freq to this over the note
    double amp = 0.5;
    double attack = 0.005;
    double decay = 0;  // exponential decay per second after the attack; 0 holds the level
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
    Wave wave = Wave::Sine;
};

struct Noise {
    double start = 0;
    double length = 0.1;
    double amp = 0.3;
    double attack = 0.002;
    double decay = 20;
    double lowpass = 6000;  // Hz, one-pole
    double highpass = 0;    // Hz, one-pole; 0 for none
    double sweepTo = 0;     // when set, the low-pass moves to this over the burst
};

double midiHz(double midi);

// A mono sample buffer at the emitter's rate. A looped buffer wraps what runs past its end
// around to its start, so a music loop joins itself without a click.
class Track {
public:
    Track(double seconds, bool looped);
    explicit Track(long samples, bool looped);

    void add(const Note& note);
    void add(const Noise& noise, Rng& rng);
    // A feedback echo; on a looped track it runs around twice so the echoes of the end reach
    // the start.
    void echo(double delaySeconds, double feedback, double mix);
    // Scales to the given peak and rounds off the last milliseconds of a one-shot to silence.
    std::vector<float> finish(double peak) const;
    // Adds another track of the same length, scaled.
    void mix(const Track& other, double gain);

    long size() const { return static_cast<long>(samples_.size()); }

private:
    void put(long index, double value);

    std::vector<double> samples_;
    bool looped_;
};

}  // namespace assetgen
