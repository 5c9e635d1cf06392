/*
 * Builds sounds by adding notes and noise bursts into one buffer of doubles, where they can
 * overlap until the last step sets the level. Each add shapes its samples with attack, decay and a
 * release fade and passes them to put, which wraps or drops indexes outside the buffer. Echo
 * repeats what is there when it runs, so later sounds stay dry, and finish returns a scaled copy
 * without changing the track.
 */
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/emitter.h"

namespace assetgen {
namespace {

constexpr double kRate = Emitter::kSampleRate;
constexpr double kTwoPi = 2 * M_PI;

// phase is in radians and carries the pitch; t, in seconds from the note's start, only fades upper
// partials, as when Pluck's second one falls from 0.5 to about 0.18 in 0.125 s.
double waveAt(Wave wave, double phase, double t) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle:
            return (2 / M_PI) * std::asin(std::sin(phase));
        case Wave::Soft:
            return 0.8 * (std::sin(phase) + std::sin(3 * phase) / 5 + std::sin(5 * phase) / 12);
        case Wave::Pluck:
            return std::sin(phase) + 0.5 * std::sin(2 * phase) * std::exp(-8 * t) +
                   0.25 * std::sin(3 * phase) * std::exp(-14 * t);
        case Wave::Marimba:
            return std::sin(phase) + 0.4 * std::sin(4 * phase) * std::exp(-18 * t);
        case Wave::Bell:
            return std::sin(phase) + 0.45 * std::sin(2.76 * phase) * std::exp(-5 * t) +
                   0.25 * std::sin(5.4 * phase) * std::exp(-9 * t);
        case Wave::Pad:
            return 0.7 * (std::sin(phase) + 0.35 * std::sin(2 * phase) +
                          0.18 * std::sin(3 * phase) + std::sin(phase * 1.004 + 1.3));
    }
    return 0;
}

// Short raised-cosine fade so that every note ends at exactly zero.
double releaseGain(double t, double length) {
    const double release = std::min(0.03, length * 0.3);
    const double left = length - t;
    if (left >= release) return 1;
    return 0.5 - 0.5 * std::cos(M_PI * std::max(0.0, left) / release);
}

}  // namespace

double midiHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Track::Track(double seconds, bool looped)
    : Track(static_cast<long>(std::lround(seconds * kRate)), looped) {}

Track::Track(long samples, bool looped) : samples_(samples, 0.0), looped_(looped) {}

void Track::put(long index, double value) {
    const long n = size();
    if (looped_) {
        // The first % keeps the sign of a negative index, so n is added before the second: with n
        // = 100, -3 becomes 97.
        samples_[((index % n) + n) % n] += value;
    } else if (index >= 0 && index < n) {
        samples_[index] += value;
    }
}

void Track::add(const Note& note) {
    const long first = std::lround(note.start * kRate);
    const long count = std::lround(note.length * kRate);
    // The rate is the log of the frequency ratio per second: 440 to 880 over 0.5 s gives about
    // 1.39, which puts f near 622 Hz halfway.
    const double glide =
        note.freqEnd > 0 ? std::log(note.freqEnd / note.freq) / std::max(note.length, 1e-6) : 0;
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = i / kRate;
        double f = note.freq * std::exp(glide * t);
        if (note.vibratoDepth > 0) {
            f *= 1 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
        }
        // Summing the phase step by step keeps the wave continuous while glide and vibrato change
        // f.
        phase += kTwoPi * f / kRate;
        double env = t < note.attack ? t / note.attack : 1.0;
        if (note.decay > 0) env *= std::exp(-note.decay * std::max(0.0, t - note.attack));
        env *= releaseGain(t, note.length);
        put(first + i, note.amp * env * waveAt(note.wave, phase, t));
    }
}

void Track::add(const Noise& noise, Rng& rng) {
    const long first = std::lround(noise.start * kRate);
    const long count = std::lround(noise.length * kRate);
    double low = 0, lowIn = 0, high = 0;
    for (long i = 0; i < count; ++i) {
        const double t = i / kRate;
        const double cutoff =
            noise.sweepTo > 0 ? noise.lowpass + (noise.sweepTo - noise.lowpass) * t / noise.length
                              : noise.lowpass;
        const double a = 1 - std::exp(-kTwoPi * cutoff / kRate);
        // One number is drawn per sample, even for one that put drops, so the track's length does
        // not shift the generator's sequence.
        const double white = rng.range(-1, 1);
        low += a * (white - low);
        double v = low;
        if (noise.highpass > 0) {
            const double k = std::exp(-kTwoPi * noise.highpass / kRate);
            // Passes on the changes in low and lets a steady level leak away; lowIn must still
            // hold the previous sample here.
            high = k * (high + low - lowIn);
            lowIn = low;
            v = high;
        }
        double env = t < noise.attack ? t / noise.attack : 1.0;
        env *= std::exp(-noise.decay * std::max(0.0, t - noise.attack));
        env *= releaseGain(t, noise.length);
        put(first + i, noise.amp * env * v);
    }
}

void Track::echo(double delaySeconds, double feedback, double mix) {
    const long n = size();
    const long d = std::lround(delaySeconds * kRate);
    // Past this check d is below n, so j + n in at is a valid index.
    if (d <= 0 || d >= n) return;
    std::vector<double> wet(n, 0.0);
    auto at = [&](const std::vector<double>& v, long j) {
        if (j >= 0) return v[j];
        return looped_ ? v[j + n] : 0.0;
    };
    const int rounds = looped_ ? 2 : 1;
    for (int r = 0; r < rounds; ++r) {
        // wet[i - d] already holds earlier echoes, so a click of 1 with feedback 0.5 returns as 1,
        // 0.5, 0.25.
        for (long i = 0; i < n; ++i) wet[i] = at(samples_, i - d) + feedback * at(wet, i - d);
    }
    for (long i = 0; i < n; ++i) samples_[i] += mix * wet[i];
}

void Track::mix(const Track& other, double gain) {
    const long n = std::min(size(), other.size());
    for (long i = 0; i < n; ++i) samples_[i] += gain * other.samples_[i];
}

std::vector<float> Track::finish(double peak) const {
    // The floor keeps a silent track from dividing by zero.
    double top = 1e-9;
    for (double s : samples_) top = std::max(top, std::abs(s));
    const double gain = peak / top;
    std::vector<float> out(samples_.size());
    const long n = size();
    // A loop is not faded, as that would leave a dip at the seam. With fewer than 4 samples fade
    // is 0 and the division below is never reached.
    const long fade = looped_ ? 0 : std::min<long>(n / 4, std::lround(0.01 * kRate));
    for (long i = 0; i < n; ++i) {
        double v = samples_[i] * gain;
        if (i >= n - fade) v *= double(n - 1 - i) / fade;
        out[i] = static_cast<float>(v);
    }
    return out;
}

}  // namespace assetgen
