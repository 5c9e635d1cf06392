// The three music loops: a chord progression with bass, a generated but fixed-seed melody and
// soft percussion. Rendered on looped tracks, so note tails and echoes past the end reappear at
// the start and the loop joins itself seamlessly.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

// Turns short song descriptions into finished audio loops. emitMusic lists the songs and passes
// each through render, which writes the melody with phrase, then adds chords, bass and drums bar
// by bar on separate tracks before mixing them. Melody and harmony are worked out in scale steps,
// and scaleNote turns these into midi notes at the end. Random choices come from generators seeded
// by the song, so the order in which numbers are drawn is part of the tune.
enum class Comping { Stabs, Arpeggio, Pad };
// Bouncy has two kicks and two noise hits a bar plus an extra bass note, Light has one of each and
// no extra note, and Whisper keeps only a softer kick and hats.
enum class Drums { Bouncy, Light, Whisper };

// The melody is written in whole phrases of four bars, so bars should be a multiple of 4, or the
// remaining bars have no tune. The progression must not be empty, as its size is used as a
// divisor.
struct Song {
    const char* name;
    double bpm;
    int bars;
    int key;                       // midi note of the tonic, octave 4
    std::vector<int> progression;  // scale degree per bar, repeated
    Wave lead;
    Comping comping;
    Drums drums;
    std::uint64_t seed;
};

constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};

// Midi note of scale step s (may be negative or beyond an octave) above the key.
int scaleNote(int key, int step) {
    // Floor is needed for steps below the key: step -1 gives octave -1 and index 6, one semitone
    // under the tonic. Plain integer division would give octave 0 and index -1.
    const int octave = static_cast<int>(std::floor(step / 7.0));
    return key + 12 * octave + kMajor[step - 7 * octave];
}

bool inChord(int step, int degree) {
    // The second remainder makes negative differences positive. The triad is the degree itself and
    // the steps 2 and 4 above it, in any octave: step 8 fits degree 4, step 9 does not.
    const int rel = ((step - degree) % 7 + 7) % 7;
    return rel == 0 || rel == 2 || rel == 4;
}

// Rhythms of one 4/4 bar in eighth notes.
const std::vector<std::vector<int>> kRhythms = {
    {2, 2, 2, 2}, {1, 1, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {2, 2, 1, 1, 2}, {1, 1, 1, 1, 4},
};
// Like the other rhythms it must add up to 8 eighth notes, or the bar would leave a gap or run
// into the next.
const std::vector<int> kCadence = {2, 2, 4};

// Times are in beats from the start of the song, not of the phrase; step is a scale step, not a
// midi note.
struct MelodyNote {
    double beat;
    double beats;
    int step;
};

// One four-bar phrase; the last bar settles on the chord's root.
std::vector<MelodyNote> phrase(const Song& song, int firstBar, Rng& rng, int& step) {
    // The caller's step is changed in place, so the next new phrase carries on from the last pitch
    // instead of jumping back.
    std::vector<MelodyNote> notes;
    for (int b = 0; b < 4; ++b) {
        const int bar = firstBar + b;
        const int degree = song.progression[bar % song.progression.size()];
        const bool last = b == 3;
        const std::vector<int>& rhythm = last ? kCadence : kRhythms[rng.below(kRhythms.size())];
        int slot = 0;
        for (std::size_t i = 0; i < rhythm.size(); ++i) {
            // The nine moves add up to zero, so the line has no built-in drift up or down. The
            // count passed to below must match the table.
            static const int moves[] = {-2, -1, -1, 0, 1, 1, 2, 1, -1};
            step += moves[rng.below(9)];
            // Slots count eighth notes, so this picks notes that start on the first or third beat.
            const bool strong = slot % 4 == 0;
            if (strong || (last && i + 1 == rhythm.size())) {
                // Strong beats land on a chord tone; the very last note on the root.
                int best = step;
                // Looks outwards from the current step and tries the lower side first at equal
                // distance. A chord tone is never more than one step away, so the search always
                // succeeds.
                for (int d = 0; d <= 3; ++d) {
                    if (inChord(step - d, degree)) {
                        best = step - d;
                        break;
                    }
                    if (inChord(step + d, degree)) {
                        best = step + d;
                        break;
                    }
                }
                step = best;
                if (last && i + 1 == rhythm.size()) {
                    while (((step - degree) % 7 + 7) % 7 != 0) --step;
                }
            }
            // Limits the range of the tune: in key 60, steps 5 to 15 are midi notes 69 to 86.
            step = std::clamp(step, 5, 15);
            notes.push_back({bar * 4 + slot / 2.0, rhythm[i] / 2.0, step});
            slot += rhythm[i];
        }
    }
    return notes;
}

std::vector<float> render(const Song& song) {
    const double beat = 60.0 / song.bpm;
    // The length is exactly the number of bars, so the loop keeps time: 16 bars at 120 bpm last 32
    // seconds.
    const long samples = std::lround(song.bars * 4 * beat * Emitter::kSampleRate);
    Track mixTrack(samples, true);
    // Separate tracks let the lead and the chords have their own echo while bass and drums stay
    // dry.
    Track lead(samples, true);
    Track comp(samples, true);
    Track bass(samples, true);
    Track drums(samples, true);
    Rng rng(song.seed);
    // The drums have their own generator, so changing their noise leaves the melody as it is.
    Rng noise(song.seed ^ 0xd00d);

    // Phrases in the form A B A C (A B A for shorter songs): a hook that returns.
    std::vector<std::vector<MelodyNote>> phrases;
    int step = 9;
    const int phraseCount = song.bars / 4;
    for (int p = 0; p < phraseCount; ++p) {
        // The third phrase is the first one moved 32 beats, or 8 bars, later. It still fits the
        // chords because 8 is a multiple of the four-chord progressions. Neither rng nor step is
        // touched, so the fourth phrase continues from the second.
        if (p == 2) {
            std::vector<MelodyNote> again = phrases[0];
            for (MelodyNote& n : again) n.beat += 2 * 16;
            phrases.push_back(again);
            continue;
        }
        phrases.push_back(phrase(song, p * 4, rng, step));
    }
    for (const auto& ph : phrases) {
        for (const MelodyNote& m : ph) {
            Note n;
            n.start = m.beat * beat;
            // Notes run slightly into the next one: a one-beat note at 120 bpm lasts 0.575 seconds
            // instead of 0.5.
            n.length = m.beats * beat * 0.95 + 0.1;
            n.freq = midiHz(scaleNote(song.key, m.step));
            n.amp = 0.32;
            n.attack = 0.008;
            n.decay = song.lead == Wave::Bell ? 2.5 : 1.8;
            n.vibratoHz = 5.5;
            n.vibratoDepth = song.lead == Wave::Soft ? 0.003 : 0;
            n.wave = song.lead;
            lead.add(n);
        }
    }

    for (int bar = 0; bar < song.bars; ++bar) {
        const int degree = song.progression[bar % song.progression.size()];
        const double t0 = bar * 4 * beat;
        std::vector<int> chord;
        for (int k : {0, 2, 4}) {
            // Each chord note is moved by octaves into the range from 5 below the key to 7 above,
            // which keeps the chords close together. In key 60, degree 3 starts as 65, 69, 72 and
            // becomes 65, 57, 60.
            int m = scaleNote(song.key, degree + k);
            while (m > song.key + 7) m -= 12;
            while (m < song.key - 5) m += 12;
            chord.push_back(m);
        }
        // The octave moves can break the order, and the arpeggio below counts on the lowest note
        // coming first.
        std::sort(chord.begin(), chord.end());
        switch (song.comping) {
            case Comping::Stabs:
                // Beats count from 0, so the stabs fall after the bass notes on 0 and 2.
                for (double b : {1.0, 1.5, 3.0, 3.5}) {
                    for (int m : chord) {
                        comp.add(Note{.start = t0 + b * beat,
                                      .length = beat * 0.45,
                                      .freq = midiHz(m),
                                      .amp = 0.1,
                                      .decay = 8,
                                      .wave = Wave::Marimba});
                    }
                }
                break;
            case Comping::Arpeggio:
                for (int i = 0; i < 8; ++i) {
                    static const int order[] = {0, 1, 2, 1, 0, 1, 2, 1};
                    // The third and seventh notes, both the top of the chord, go up an octave.
                    const int m = chord[order[i]] + (i % 4 == 2 ? 12 : 0);
                    comp.add(Note{.start = t0 + i * beat / 2,
                                  .length = beat * 0.9,
                                  .freq = midiHz(m),
                                  .amp = 0.12,
                                  .decay = 4,
                                  .wave = Wave::Pluck});
                }
                break;
            case Comping::Pad:
                for (int m : chord) {
                    // The extra quarter second overlaps the slow attack of the next chord, so the
                    // pad does not drop out between bars.
                    comp.add(Note{.start = t0,
                                  .length = 4 * beat + 0.25,
                                  .freq = midiHz(m),
                                  .amp = 0.07,
                                  .attack = 0.35,
                                  .vibratoHz = 4,
                                  .vibratoDepth = 0.002,
                                  .wave = Wave::Pad});
                }
                break;
        }

        // Higher degrees go down two octaves and lower ones only one, which keeps the bass in a
        // narrow range: in key 60, degree 3 gives 53 and degree 4 gives 43.
        const int root = scaleNote(song.key, degree) - 24 + (degree >= 4 ? 0 : 12);
        const double rootHz = midiHz(root);
        bass.add(Note{.start = t0,
                      .length = beat * 1.6,
                      .freq = rootHz,
                      .amp = 0.38,
                      .decay = 1.5,
                      .wave = Wave::Pluck});
        // The factor is seven equal-tempered semitones, a fifth above the root.
        bass.add(Note{.start = t0 + 2 * beat,
                      .length = beat * 1.2,
                      .freq = rootHz * 1.4983,
                      .amp = 0.3,
                      .decay = 2,
                      .wave = Wave::Pluck});
        if (song.drums == Drums::Bouncy) {
            bass.add(Note{.start = t0 + 3.5 * beat,
                          .length = beat * 0.45,
                          .freq = rootHz * 2,
                          .amp = 0.22,
                          .decay = 6,
                          .wave = Wave::Pluck});
        }

        for (int e = 0; e < 8; ++e) {
            const double t = t0 + e * beat / 2;
            const double hatAmp = song.drums == Drums::Whisper ? 0.035 : 0.06;
            drums.add(Noise{.start = t,
                            .length = 0.05,
                            .amp = hatAmp * (e % 2 ? 0.7 : 1.0),
                            .attack = 0.001,
                            .decay = 70,
                            .lowpass = 11000,
                            .highpass = 6000},
                      noise);
        }
        const bool bouncy = song.drums == Drums::Bouncy;
        for (int b : bouncy ? std::vector<int>{0, 2} : std::vector<int>{0}) {
            // The pitch falls from 140 to 48 Hz within the short note, which makes it sound like a
            // drum.
            drums.add(Note{.start = t0 + b * beat,
                           .length = 0.18,
                           .freq = 140,
                           .freqEnd = 48,
                           .amp = song.drums == Drums::Whisper ? 0.25 : 0.45,
                           .attack = 0.002,
                           .decay = 14});
        }
        if (song.drums != Drums::Whisper) {
            for (int b : bouncy ? std::vector<int>{1, 3} : std::vector<int>{2}) {
                drums.add(Noise{.start = t0 + b * beat,
                                .length = 0.14,
                                .amp = bouncy ? 0.22 : 0.14,
                                .attack = 0.002,
                                .decay = 28,
                                .lowpass = 4500,
                                .highpass = 900},
                          noise);
            }
        }
    }

    // Echo comes after all notes are on the track and before mixing. Delays follow the tempo: 0.75
    // beat is 0.375 seconds at 120 bpm.
    lead.echo(beat * 0.75, 0.3, 0.35);
    comp.echo(beat * 1.5, 0.2, 0.2);
    mixTrack.mix(lead, 1.0);
    mixTrack.mix(comp, 1.0);
    mixTrack.mix(bass, 1.0);
    mixTrack.mix(drums, 1.0);
    // Background level: effects (peaking at 0.7) play on top without clipping.
    return mixTrack.finish(0.28);
}

void emitMusic(Emitter& out) {
    // The values are matched to the Song fields by position, so a new field must be added in the
    // same place here.
    const std::vector<Song> songs = {
        // Out in the towns: bright and bouncy.
        {"bgm_game", 120, 16, 60, {0, 4, 5, 3}, Wave::Soft, Comping::Stabs, Drums::Bouncy, 11},
        // Choosing an avatar: flowing arpeggios.
        {"bgm_select",
         100,
         12,
         65,
         {0, 5, 1, 4},
         Wave::Marimba,
         Comping::Arpeggio,
         Drums::Light,
         23},
        // Dressing up: a calm music box over a pad.
        {"bgm_avatar", 90, 12, 55, {0, 3, 5, 4}, Wave::Bell, Comping::Pad, Drums::Whisper, 37},
    };
    for (const Song& song : songs) {
        out.sound(song.name, render(song), AudioCategory::BGM, true);
    }
}

}  // namespace

ASSETGEN_FAMILY("sounds_music", emitMusic);

}  // namespace assetgen
