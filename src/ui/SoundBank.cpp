// Designs of every sound of the game: notes, chords, knocks and whooshes rendered by the synth.
#include "ui/SoundBank.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/audio/Synth.h"

namespace Kavro {

namespace {

using engine::Synth;
using engine::SynthPartial;

// Turns a table of sound designs into PCM clips and composes the background music. Each design
// pairs an id with a length, a volume, a loop flag and a function that draws on a Synth. Describe
// fills in a clip's data without rendering, and Render runs the drawing and adds the samples; the
// public calls choose between the two, while the music has its own pair. Pitches are MIDI numbers
// in equal temperament: 69 gives 440 Hz and 81, an octave up, 880.
float Note(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

constexpr int C5 = 72;
// Steps of a major scale above its root, in semitones.
constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};

// Degrees count from 0 and seven of them make an octave: degree 9 is 12 + kMajor[2], or 16
// semitones above the root. A negative degree would index before the table, so callers must pass 0
// or more.
int MajorDegree(int root, int degree) {
    return root + 12 * (degree / 7) + kMajor[degree % 7];
}

// Times inside draw are seconds from the start of the clip, on a Synth created with this length.
// The volume is handed on beside the samples and is not multiplied into them.
struct Design {
    float seconds;
    float volume;
    bool isLoop;
    std::function<void(Synth&)> draw;
};

// All frequencies derive from freq, so the clicks at 1400 and 900 share one character and differ
// in pitch.
void SoftClick(Synth& s, float freq) {
    s.Noise(0.0f, 0.006f, 0.5f, freq * 2.0f, freq * 1.5f, {0.0005f, 0.002f, 0.004f}, 3u);
    s.Voice(0.0f, 0.05f, freq, 0.35f, {{1.0f, 1.0f, 1.0f}, {2.0f, 0.25f, 2.0f}},
            {0.001f, 0.018f, 0.02f}, freq * 0.9f);
}

// Built once, on the first call, and kept for the rest of the program, so references into it stay
// valid. The map is sorted by id, which fixes the order of the lists made from it.
const std::map<std::string, Design>& Designs() {
    static const std::map<std::string, Design> kDesigns = [] {
        std::map<std::string, Design> d;
        d["Audio.CLICK_BUTTON"] = {0.09f, 0.8f, false, [](Synth& s) { SoftClick(s, 1400.0f); }};
        d["Audio.CLICK_BUTTON_PLAY"] = {0.2f, 0.8f, false, [](Synth& s) {
                                            s.Piano(0.0f, Note(76), 0.5f, 0.12f);
                                            s.Piano(0.06f, Note(83), 0.5f, 0.12f);
                                        }};
        d["Audio.CLICK_BUTTON_OTHER"] = {0.09f, 0.8f, false,
                                         [](Synth& s) { SoftClick(s, 900.0f); }};
        d["Audio.CLICK_WRONG_TILE"] = {0.3f, 0.7f, false, [](Synth& s) {
                                           // Two low, slightly sour knocks falling: "no".
                                           s.Knock(0.0f, 233.0f, 0.8f, 0.12f);
                                           s.Knock(0.11f, 196.0f, 0.8f, 0.14f);
                                       }};
        d["Audio.DOMINO_FLY_BOARD_HAND"] = {
            0.3f, 0.6f, false, [](Synth& s) {
                s.Noise(0.0f, 0.22f, 1.2f, 700.0f, 2600.0f, {0.08f, 0.0f, 0.06f}, 21u);
            }};
        d["Audio.DOMINO_CONTACT_HAND"] = {0.14f, 0.9f, false,
                                          [](Synth& s) { s.Knock(0.0f, 820.0f, 1.0f, 0.09f); }};
        d["Audio.BREAD_CONTACT_HAND"] = {
            0.18f, 0.9f, false, [](Synth& s) {
                // A soft, dull thud: more body, less click.
                s.Knock(0.0f, 260.0f, 1.0f, 0.12f);
                s.Noise(0.0f, 0.04f, 0.6f, 400.0f, 250.0f, {0.002f, 0.015f, 0.03f}, 5u);
            }};
        d["Audio.DOMINO_DECK_TO_HAND"] = {
            0.3f, 0.8f, false, [](Synth& s) {
                s.Noise(0.0f, 0.14f, 0.9f, 1800.0f, 900.0f, {0.04f, 0.0f, 0.04f}, 17u);
                // Starts at 0.17 s, just after the 0.14 s of noise has ended, so the tile is heard
                // to travel and then land.
                s.Knock(0.17f, 700.0f, 0.9f, 0.09f);
            }};
        d["Audio.DOMINO_REVEAL"] = {0.35f, 0.5f, false,
                                    [](Synth& s) { s.Bell(0.0f, Note(91), 0.6f, 0.25f); }};
        d["Audio.DOMINO_FLIP"] = {0.16f, 0.8f, false, [](Synth& s) {
                                      s.Knock(0.0f, 1100.0f, 0.7f, 0.05f);
                                      s.Knock(0.055f, 950.0f, 0.8f, 0.06f);
                                  }};
        d["Audio.DOMINO_SHUFFLE"] = {
            0.75f, 0.7f, false, [](Synth& s) {
                const float times[] = {0.0f, 0.07f, 0.12f, 0.2f, 0.26f, 0.35f, 0.41f, 0.5f, 0.58f};
                float f = 900.0f;
                for (float t : times) {
                    s.Knock(t, f, 0.6f, 0.05f);
                    // Steps up by 170 or down by 260 around 1000, which gives 900, 1070, 810, 980,
                    // 1150, 890, 1060, 800, 970: uneven enough that no two knocks sound the same.
                    f = f > 1000.0f ? f - 260.0f : f + 170.0f;
                }
                s.Noise(0.0f, 0.6f, 0.5f, 1500.0f, 1200.0f, {0.1f, 0.0f, 0.1f}, 29u);
            }};
        d["Audio.GOLD_TILE_TO_HAND"] = {0.8f, 0.7f, false, [](Synth& s) {
                                            // A major arpeggio from C6 (84) up to E7 (100), one
                                            // bell every 60 ms. The loop bound must match the
                                            // length of the chord.
                                            const int chord[] = {0, 4, 7, 12, 16};
                                            for (int i = 0; i < 5; ++i)
                                                s.Bell(0.06f * static_cast<float>(i),
                                                       Note(C5 + 12 + chord[i]), 0.45f, 0.35f);
                                        }};
        d["Audio.HELPER_ADD_3TILE"] = {0.45f, 0.8f, false, [](Synth& s) {
                                           // Three tiles dealt onto the deck, each a little higher,
                                           // then a sparkle.
                                           const float pitches[] = {440.0f, 560.0f, 700.0f};
                                           for (int i = 0; i < 3; ++i)
                                               s.Knock(0.08f * static_cast<float>(i), pitches[i],
                                                       0.8f, 0.07f);
                                           s.Bell(0.26f, Note(C5 + 19), 0.3f, 0.12f);
                                       }};
        // Ids run from 1 to 10 and climb the C major scale: 1 is C5, 8 is C6 and 10 is E6.
        for (int n = 1; n <= 10; ++n) {
            d["Audio.STREAK_PIANO_" + std::to_string(n)] = {
                0.9f, 0.8f, false,
                [n](Synth& s) { s.Piano(0.0f, SoundBank::StreakNoteFrequency(n), 0.8f, 0.7f); }};
        }
        d["Audio.STREAK_PIANO_COMPLETE"] = {1.4f, 0.8f, false, [](Synth& s) {
                                                // C5, E5, G5 and C6 rolled 80 ms apart, in the key
                                                // of the streak notes that lead up to it.
                                                const int chord[] = {0, 4, 7, 12};
                                                for (int i = 0; i < 4; ++i)
                                                    s.Piano(0.08f * static_cast<float>(i),
                                                            Note(C5 + chord[i]), 0.55f, 1.0f);
                                            }};
        d["Audio.TRUMPET_WIN"] = {2.0f, 0.8f, false, [](Synth& s) {
                                      // Da-da-da-daaa: G4 C5 E5, then a held G5 over a C chord.
                                      s.Brass(0.0f, 0.13f, Note(67), 0.6f);
                                      s.Brass(0.16f, 0.13f, Note(72), 0.6f);
                                      s.Brass(0.32f, 0.13f, Note(76), 0.6f);
                                      // The held notes start together at 0.48 s and last 1.1 s,
                                      // ending at 1.58 of the clip's 2 seconds. The top one is the
                                      // loudest, so the tune stays above the chord.
                                      s.Brass(0.48f, 1.1f, Note(79), 0.7f);
                                      s.Brass(0.48f, 1.1f, Note(72), 0.35f);
                                      s.Brass(0.48f, 1.1f, Note(64), 0.3f);
                                  }};
        d["Audio.GOLD_CLAIM_EFFECT"] = {
            0.9f, 0.6f, false, [](Synth& s) {
                // Coins landing: quick high pings, not quite in time.
                const float times[] = {0.0f, 0.05f, 0.12f, 0.16f, 0.24f, 0.31f, 0.36f, 0.45f};
                // Paired with times by index; both arrays need as many entries as the loop takes,
                // here eight.
                const int notes[] = {96, 100, 98, 103, 96, 101, 99, 104};
                for (int i = 0; i < 8; ++i) s.Bell(times[i], Note(notes[i]), 0.3f, 0.18f);
            }};
        d["Audio.CLAIM_GOLD"] = {0.5f, 0.6f, false, [](Synth& s) {
                                     s.Bell(0.0f, Note(98), 0.45f, 0.2f);
                                     s.Bell(0.08f, Note(103), 0.45f, 0.25f);
                                 }};
        d["Audio.CLAIM_TICKET"] = {
            0.6f, 0.6f, false, [](Synth& s) {
                s.Noise(0.0f, 0.15f, 0.8f, 3000.0f, 5000.0f, {0.02f, 0.0f, 0.05f}, 41u);
                s.Bell(0.15f, Note(88), 0.5f, 0.3f);
            }};
        d["Audio.OPEN_CHEST_REWARD"] = {
            1.6f, 0.8f, false, [](Synth& s) {
                s.Knock(0.0f, 180.0f, 0.8f, 0.15f);
                s.Noise(0.05f, 0.45f, 0.9f, 500.0f, 4000.0f, {0.2f, 0.0f, 0.1f}, 37u);
                // Bells rise from G5 starting at 0.45 s, while the noise still runs until 0.5 s,
                // so the sweep leads into the chord without a gap.
                const int chord[] = {0, 4, 7, 11, 14};
                for (int i = 0; i < 5; ++i)
                    s.Bell(0.45f + 0.05f * static_cast<float>(i), Note(C5 + 7 + chord[i]), 0.4f,
                           0.7f);
            }};
        // At 110 Hz two seconds hold exactly 220 cycles, and the partials at two and three times
        // that also fit whole, so the end meets the start. Changing the length or the pitch must
        // keep this, or the loop clicks.
        d["Audio.HOLD_PRINT_PICTURE"] = {
            2.0f, 0.5f, true, [](Synth& s) {
                // A soft printer whirr, a loop of whole cycles.
                s.Voice(0.0f, 2.0f, 110.0f, 0.35f,
                        {{1.0f, 1.0f, 1.0f}, {2.0f, 0.5f, 1.0f}, {3.0f, 0.25f, 1.0f}},
                        {0.0f, 0.0f, 0.0f});
                // The last burst runs from 1.75 to 1.95 s, so none is cut at the loop point.
                for (int i = 0; i < 8; ++i)
                    s.Noise(0.25f * static_cast<float>(i), 0.2f, 0.35f, 2000.0f, 2600.0f,
                            {0.05f, 0.0f, 0.05f}, 50u + i);
            }};
        d["Audio.COMPLETE_PIECE_PICTURE"] = {0.7f, 0.7f, false, [](Synth& s) {
                                                 s.Bell(0.0f, Note(84), 0.5f, 0.3f);
                                                 s.Bell(0.1f, Note(91), 0.5f, 0.4f);
                                             }};
        d["Audio.PICTURE_COMPLETE"] = {1.8f, 0.8f, false, [](Synth& s) {
                                           // Every second degree from C6 gives stacked thirds: 84,
                                           // 88, 91, 95, 98, 101. The last bell starts at 0.45 s
                                           // and the low C4 follows at 0.55 s.
                                           for (int i = 0; i < 6; ++i)
                                               s.Bell(0.09f * static_cast<float>(i),
                                                      Note(MajorDegree(C5 + 12, 2 * i)), 0.45f,
                                                      0.9f);
                                           s.Piano(0.55f, Note(C5 - 12), 0.5f, 1.0f);
                                       }};
        d["Audio.TUTORIAL_BREAD_DOOR"] = {
            0.5f, 0.7f, false, [](Synth& s) {
                // A pop, then a rising two-note "look here".
                s.Noise(0.0f, 0.03f, 0.6f, 600.0f, 1500.0f, {0.002f, 0.01f, 0.02f}, 61u);
                s.Bell(0.03f, Note(81), 0.45f, 0.2f);
                s.Bell(0.12f, Note(88), 0.45f, 0.3f);
            }};
        d["Audio.LUCKY_WHEEL_SPIN"] = {2.4f, 0.6f, false, [](Synth& s) {
                                           // Ticks of a wheel that slows down.
                                           float t = 0.0f;
                                           float gap = 0.05f;
                                           // Each gap is 9 percent longer than the one before:
                                           // ticks fall at 0, 0.05, 0.10, 0.16 and so on. The
                                           // nineteenth and last comes near 2.07 s, which leaves
                                           // it room to sound inside the 2.4 s clip.
                                           while (t < 2.2f) {
                                               s.Knock(t, 1500.0f, 0.5f, 0.03f);
                                               t += gap;
                                               gap *= 1.09f;
                                           }
                                       }};
        // The same knock as a single tick of LUCKY_WHEEL_SPIN; change both together to keep them
        // alike.
        d["Audio.LUCKY_WHEEL_TICK"] = {0.06f, 0.5f, false,
                                       [](Synth& s) { s.Knock(0.0f, 1500.0f, 0.5f, 0.03f); }};
        d["Audio.LUCKY_WHEEL_REWARD"] = {1.3f, 0.8f, false, [](Synth& s) {
                                             // Climbs an octave from F5, drops back to the fifth
                                             // and climbs again to A6, one bell every 70 ms.
                                             const int chord[] = {0, 4, 7, 12, 7, 12, 16};
                                             for (int i = 0; i < 7; ++i)
                                                 s.Bell(0.07f * static_cast<float>(i),
                                                        Note(C5 + 5 + chord[i]), 0.4f, 0.5f);
                                         }};
        return d;
    }();
    return kDesigns;
}

// Leaves the samples empty and works out the frame count from the length alone, so a clip's size
// is known without the cost of drawing it.
SynthesizedSound Describe(const std::string& id, const Design& design) {
    return {id,
            SoundBank::SAMPLE_RATE,
            {},
            static_cast<int64_t>(Synth::FrameCount(SoundBank::SAMPLE_RATE, design.seconds)),
            design.isLoop,
            design.volume};
}

SynthesizedSound Render(const std::string& id, const Design& design) {
    Synth synth(SoundBank::SAMPLE_RATE, design.seconds);
    design.draw(synth);
    // A clip cut off at a nonzero sample would click, so both edges get a 2 ms fade. A loop goes
    // without, since the fade would be heard as a dip on each pass.
    if (!design.isLoop) synth.FadeEdges(0.002f);
    // Overlapping voices can add up past full scale, so the peak is brought down before the
    // conversion to 16 bits.
    synth.Limit(0.89f);
    SynthesizedSound sound = Describe(id, design);
    sound.pcm = synth.ToPcm16();
    // Replaces the computed length with the real one; there is one sample per frame.
    sound.frames = static_cast<int64_t>(sound.pcm.size());
    return sound;
}

// The music: eight bars at 84 beats a minute.
constexpr float kBeat = 60.0f / 84.0f;
// A beat lasts about 0.714 s and a bar 2.857 s, so the eight bars take about 22.86 s.
constexpr float kBar = 4.0f * kBeat;
constexpr int kBars = 8;

}  // namespace

// Counts from 1, and anything lower is held at C5, which also keeps MajorDegree within its table.
// Nothing limits the top: 15 gives C7, although only ten streak sounds exist.
float SoundBank::StreakNoteFrequency(int n) {
    return Note(MajorDegree(C5, std::max(0, n - 1)));
}

SynthesizedSound SoundBank::BuildEffect(const std::string& id) {
    const auto& designs = Designs();
    auto it = designs.find(id);
    // An unknown id is not an error: it yields a clip with no samples and zero frames under the
    // requested id.
    if (it == designs.end()) return {id, SAMPLE_RATE, {}, 0, false, 1.0f};
    return Render(id, it->second);
}

std::vector<SynthesizedSound> SoundBank::BuildEffects() {
    std::vector<SynthesizedSound> out;
    for (const auto& [id, design] : Designs()) out.push_back(Render(id, design));
    return out;
}

// Walks the same sorted map as BuildEffects, so entry i of either list is the same sound.
std::vector<SynthesizedSound> SoundBank::DescribeEffects() {
    std::vector<SynthesizedSound> out;
    for (const auto& [id, design] : Designs()) out.push_back(Describe(id, design));
    return out;
}

// The music is not in the Designs table, so BuildEffect does not find this id. The length covers
// the eight bars only, without the extra time BuildMusic renders for the ring.
SynthesizedSound SoundBank::DescribeMusic() {
    return {"Audio.BACKGROUND",
            SAMPLE_RATE,
            {},
            static_cast<int64_t>(engine::Synth::FrameCount(SAMPLE_RATE, kBar * kBars)),
            true,
            0.5f};
}

SynthesizedSound SoundBank::BuildMusic() {
    // A calm loop in C: eight bars of I-vi-IV-V, with a soft pad, a walking bass and a piano
    // arpeggio; the ring of the last bar wraps onto the first.
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    // The two extra seconds hold notes that still ring after the last bar, so WrapTail has
    // something to fold back.
    Synth synth(SAMPLE_RATE, kBar * kBars + 2.0f);
    const std::vector<SynthPartial> pad = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 1.0f}, {3.0f, 0.1f, 1.0f}};
    for (int bar = 0; bar < kBars; ++bar) {
        // Four chords over eight bars, so the progression is played twice.
        const int* chord = chords[bar % 4];
        const float t0 = static_cast<float>(bar) * kBar;
        for (int k = 0; k < 3; ++k)
            synth.Voice(t0, kBar - 0.3f, Note(chord[k]), 0.07f, pad, {0.6f, 0.0f, 0.9f});
        synth.Piano(t0, Note(chord[0] - 24), 0.35f, kBar * 0.5f);
        // The bass plays the root two octaves down on the first beat and the fifth above it on the
        // third: 60 - 24 = 36, then 60 - 17 = 43.
        synth.Piano(t0 + 2.0f * kBeat, Note(chord[0] - 17), 0.25f, kBar * 0.4f);
        const int arp[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            // In every second bar the last four notes move up another octave, so neighbouring bars
            // are not drawn alike: in bar 1 the root 57 sounds as 69 at first and as 81 from the
            // middle.
            const int octave = (bar % 2 == 1 && e >= 4) ? 24 : 12;
            // Eight notes of half a beat fill the bar; the first and the fifth are louder and mark
            // beats one and three.
            synth.Piano(t0 + static_cast<float>(e) * kBeat * 0.5f, Note(chord[arp[e]] + octave),
                        e % 4 == 0 ? 0.2f : 0.13f, 0.6f);
        }
    }
    synth.WrapTail(kBar * kBars);
    // Must follow WrapTail, because the folded ring adds to the opening and can raise its peak.
    // The ceiling is lower than the 0.89 of the effects, which leaves them room above the music.
    synth.Limit(0.7f);
    SynthesizedSound music = DescribeMusic();
    music.pcm = synth.ToPcm16();
    music.frames = static_cast<int64_t>(music.pcm.size());
    return music;
}

}  // namespace Kavro
