// Interface and game effects: short, soft-edged, tuned to C major so they sit with the music.
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/emitter.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/synth.h"

namespace assetgen {
namespace {

// Renders a table of named recipes into the kit's sound clips. emitSounds walks the table in
// order, gives each recipe a new Track and its own Rng, lets the recipe add tones and noise
// bursts, then passes the finished track to the Emitter. arpeggio and sparkles are the shared
// building blocks for runs of notes and scattered bells. A recipe's seed follows from its place in
// the table, so the row order is part of the result.
struct Effect {
    const char* name;
    // Length given to the Track. It is written by hand and not derived from the notes, so a longer
    // note or a later start in the recipe may need a larger value here.
    double seconds;
    std::function<void(Track&, Rng&)> build;
};

// Adds one note per pitch, note i starting at start + i * step. The length doesn't depend on the
// step, so notes ring over each other: with step 0.07 and length 0.35, four notes start at 0,
// 0.07, 0.14 and 0.21, and the last ends at 0.56. An empty list adds nothing.
void arpeggio(Track& t, const std::vector<double>& midi, double start, double step, double length,
              double amp, Wave wave, double decay) {
    for (std::size_t i = 0; i < midi.size(); ++i) {
        Note n;
        n.start = start + i * step;
        n.length = length;
        n.freq = midiHz(midi[i]);
        n.amp = amp;
        n.decay = decay;
        n.wave = wave;
        t.add(n);
    }
}

// Cuts the span into count equal slots and puts one bell in each, so the sparks stay spread out
// however the random numbers fall. A count of zero skips the loop, and with it the divisions by
// count.
void sparkles(Track& t, Rng& rng, double start, double span, int count, double amp) {
    // C, D, E, G and A over two octaves, without the notes a semitone apart, so randomly chosen
    // neighbours don't clash. The 8 passed to below() has to match the number of entries.
    static const double scale[] = {84, 86, 88, 91, 93, 96, 98, 100};
    for (int i = 0; i < count; ++i) {
        Note n;
        // The shift is at most 60% of a slot, which keeps the sparks in order. With span 0.3 and
        // count 5 a slot is 0.06 long, so spark 1 starts between 0.06 and 0.096, before slot 2
        // opens at 0.12. Start, pitch and loudness are drawn in this order; swapping the draws
        // changes the sound for the same seed.
        n.start = start + span * i / count + rng.range(0, span / count * 0.6);
        n.length = 0.18;
        n.freq = midiHz(scale[rng.below(8)]);
        n.amp = amp * rng.range(0.6, 1.0);
        n.decay = 18;
        n.wave = Wave::Bell;
        t.add(n);
    }
}

// The table is built on the first call and shared by reference afterwards. Designated initialisers
// must follow the field order of Note and Noise, and a field left out takes the struct's own
// default. New rows belong at the end, because a row put in the middle shifts the seed of the rows
// below it.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> list = {
        {"btn_click", 0.09,
         [](Track& t, Rng& rng) {
             t.add(Note{.length = 0.08,
                        .freq = 1400,
                        .freqEnd = 900,
                        .amp = 0.6,
                        .attack = 0.001,
                        .decay = 40});
             t.add(Noise{.length = 0.015, .amp = 0.15, .decay = 200, .lowpass = 5000}, rng);
         }},
        {"btn_menu", 0.2,
         [](Track& t, Rng&) {
             // Two notes a fifth apart; the second starts at 0.06 and ends at 0.19, inside the 0.2
             // second track.
             arpeggio(t, {81, 88}, 0, 0.06, 0.13, 0.45, Wave::Marimba, 22);
         }},
        {"btn_start", 0.6,
         [](Track& t, Rng& rng) {
             arpeggio(t, {72, 76, 79, 84}, 0, 0.07, 0.35, 0.4, Wave::Marimba, 9);
             // The sparks begin at 0.25, just after the last chord note has started at 0.21, so
             // they decorate its tail.
             sparkles(t, rng, 0.25, 0.3, 5, 0.12);
         }},
        {"btn_selete_avatar", 0.35,
         [](Track& t, Rng&) {
             t.add(Note{.length = 0.3,
                        .freq = 330,
                        .freqEnd = 880,
                        .amp = 0.5,
                        .decay = 6,
                        .vibratoHz = 18,
                        .vibratoDepth = 0.03,
                        .wave = Wave::Triangle});
         }},
        {"popup_open", 0.3,
         [](Track& t, Rng& rng) {
             t.add(Note{.length = 0.22,
                        .freq = 440,
                        .freqEnd = 1320,
                        .amp = 0.4,
                        .attack = 0.01,
                        .decay = 8});
             // The noise lasts as long as the tone, and its cutoff opens from 800 to 5000 while
             // the pitch triples. popup_close runs both movements downwards, so the two sounds
             // read as a pair.
             t.add(Noise{.length = 0.22,
                         .amp = 0.12,
                         .attack = 0.06,
                         .decay = 10,
                         .lowpass = 800,
                         .sweepTo = 5000},
                   rng);
             // With a single pitch the step has no effect, hence the 0. The bell enters at 0.16,
             // before the glide ends at 0.22.
             arpeggio(t, {88}, 0.16, 0, 0.12, 0.18, Wave::Bell, 20);
         }},
        {"popup_close", 0.25,
         [](Track& t, Rng& rng) {
             t.add(Note{.length = 0.2,
                        .freq = 1100,
                        .freqEnd = 360,
                        .amp = 0.4,
                        .attack = 0.005,
                        .decay = 10});
             t.add(Noise{.length = 0.18,
                         .amp = 0.1,
                         .attack = 0.01,
                         .decay = 14,
                         .lowpass = 4500,
                         .sweepTo = 600},
                   rng);
         }},
        {"open_reward", 0.95,
         [](Track& t, Rng& rng) {
             arpeggio(t, {67, 72, 76}, 0, 0.09, 0.25, 0.32, Wave::Soft, 10);
             // The chord enters at 0.3, after the three pickup notes have started at 0, 0.09 and
             // 0.18. Its four notes sound together, so each gets a lower amp than a pickup note.
             for (double m : {72.0, 76.0, 79.0, 84.0}) {
                 t.add(Note{.start = 0.3,
                            .length = 0.6,
                            .freq = midiHz(m),
                            .amp = 0.2,
                            .attack = 0.01,
                            .decay = 4,
                            .vibratoHz = 5,
                            .vibratoDepth = 0.004,
                            .wave = Wave::Soft});
             }
             sparkles(t, rng, 0.3, 0.5, 9, 0.14);
         }},
        {"takeshot", 0.32,
         [](Track& t, Rng& rng) {
             t.add(Noise{.length = 0.05,
                         .amp = 0.7,
                         .attack = 0.001,
                         .decay = 70,
                         .lowpass = 7000,
                         .highpass = 900},
                   rng);
             // The first burst ends at 0.05 and this one starts at 0.11; the gap makes two
             // separate clicks. The short tone below shares the 0.11 start, so move both together.
             t.add(Noise{.start = 0.11,
                         .length = 0.09,
                         .amp = 0.55,
                         .attack = 0.001,
                         .decay = 45,
                         .lowpass = 5000,
                         .highpass = 500},
                   rng);
             t.add(Note{.start = 0.11,
                        .length = 0.06,
                        .freq = 2200,
                        .freqEnd = 1500,
                        .amp = 0.15,
                        .decay = 50});
         }},
        {"sfx_equip", 0.45,
         [](Track& t, Rng&) {
             arpeggio(t, {84, 91}, 0, 0.05, 0.38, 0.35, Wave::Bell, 8);
         }},
        {"sfx_equip_particle", 0.75,
         [](Track& t, Rng& rng) {
             // Twelve slots over 0.55 seconds: the last spark starts by about 0.53 and ends by
             // about 0.71, within the 0.75 second track.
             sparkles(t, rng, 0, 0.55, 12, 0.3);
             t.add(Noise{.length = 0.5,
                         .amp = 0.05,
                         .attack = 0.05,
                         .decay = 5,
                         .lowpass = 9000,
                         .highpass = 4000},
                   rng);
         }},
        {"sfx_covert", 0.9,
         [](Track& t, Rng& rng) {
             t.add(Note{.length = 0.7,
                        .freq = 260,
                        .freqEnd = 1040,
                        .amp = 0.3,
                        .attack = 0.05,
                        .decay = 2,
                        .vibratoHz = 9,
                        .vibratoDepth = 0.02,
                        .wave = Wave::Soft});
             t.add(Noise{.length = 0.6,
                         .amp = 0.12,
                         .attack = 0.2,
                         .decay = 4,
                         .lowpass = 600,
                         .sweepTo = 7000},
                   rng);
             sparkles(t, rng, 0.45, 0.35, 7, 0.2);
         }},
        {"obj_picking", 0.14,
         [](Track& t, Rng&) {
             t.add(Note{.length = 0.12,
                        .freq = 520,
                        .freqEnd = 780,
                        .amp = 0.5,
                        .attack = 0.002,
                        .decay = 25,
                        .wave = Wave::Triangle});
         }},
        {"obj_landing", 0.22,
         [](Track& t, Rng& rng) {
             t.add(Note{.length = 0.2,
                        .freq = 190,
                        .freqEnd = 85,
                        .amp = 0.7,
                        .attack = 0.002,
                        .decay = 18});
             t.add(Noise{.length = 0.06, .amp = 0.2, .decay = 60, .lowpass = 1200}, rng);
         }},
        {"obj_flip", 0.22,
         [](Track& t, Rng& rng) {
             // The highpass stays at 300 while the lowpass moves from 1000 to 6000. The lowpass
             // has to stay above the highpass, or no band is left to hear.
             t.add(Noise{.length = 0.18,
                         .amp = 0.35,
                         .attack = 0.03,
                         .decay = 12,
                         .lowpass = 1000,
                         .highpass = 300,
                         .sweepTo = 6000},
                   rng);
             t.add(Note{.length = 0.15, .freq = 600, .freqEnd = 1000, .amp = 0.15, .decay = 15});
         }},
        {"obj_destroy", 0.45,
         [](Track& t, Rng& rng) {
             t.add(Note{.length = 0.35,
                        .freq = 620,
                        .freqEnd = 140,
                        .amp = 0.4,
                        .attack = 0.004,
                        .decay = 7,
                        .wave = Wave::Triangle});
             t.add(Noise{.length = 0.4,
                         .amp = 0.35,
                         .attack = 0.01,
                         .decay = 9,
                         .lowpass = 3000,
                         .sweepTo = 300},
                   rng);
         }},
    };
    return list;
}

void emitSounds(Emitter& out) {
    std::uint64_t seed = 0x5eed0001;
    for (const Effect& e : effects()) {
        Track track(e.seconds, false);
        // The seed advances for each row, even when the recipe ignores its Rng: row 0 gets
        // 0x5eed0001, row 1 gets 0x5eed0002. Since no generator is shared, changing the draws in
        // one recipe leaves the others as they were.
        Rng rng(seed++);
        e.build(track, rng);
        out.sound(e.name, track.finish(0.7), AudioCategory::FX, false);
    }
}

}  // namespace

// emitSounds has internal linkage, so this registration is its way out of the file.
ASSETGEN_FAMILY("sounds", emitSounds);

}  // namespace assetgen
