// SPDX-License-Identifier: GPL-3.0-or-later
// The game's tones as samples, read back the way a listener (or a program listening to the audio
// server) tells them apart: an arriving value's four notes give back its bits, on its column's
// side, apart from every other sound, also while a hit sounds at the same moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "game/Game.h"
#include "game/Value.h"
#include "platform/qt/PulseSounds.h"
#include "ui/GameSounds.h"

namespace {

constexpr int kRate = nbx::qt::kSampleRate;

// Frames [begin, end) of the samples where a note sounds.
struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool Silent(const std::vector<std::int16_t>& samples, std::size_t frame) {
    return samples[2 * frame] == 0 && samples[2 * frame + 1] == 0;
}

// The stretches of sound, split at every silence of at least a millisecond.
std::vector<Stretch> Stretches(const std::vector<std::int16_t>& samples) {
    std::vector<Stretch> stretches;
    const std::size_t frames = samples.size() / 2;
    std::size_t quiet = static_cast<std::size_t>(kRate);
    for (std::size_t f = 0; f < frames; ++f) {
        if (Silent(samples, f)) {
            ++quiet;
            continue;
        }
        if (quiet >= static_cast<std::size_t>(kRate / 1000))
            stretches.push_back({f, f + 1});
        stretches.back().end = f + 1;
        quiet = 0;
    }
    return stretches;
}

// The louder side's samples of frames [begin, end).
std::vector<double> Louder(const std::vector<std::int16_t>& samples, Stretch run) {
    double left = 0;
    double right = 0;
    for (std::size_t f = run.begin; f < run.end; ++f) {
        left += std::abs(samples[2 * f]);
        right += std::abs(samples[2 * f + 1]);
    }
    std::vector<double> side;
    for (std::size_t f = run.begin; f < run.end; ++f)
        side.push_back(samples[2 * f + (right > left ? 1 : 0)]);
    return side;
}

// The pitch of a stretch of one sine, from its zero crossings.
double Pitch(const std::vector<double>& side) {
    int crossings = 0;
    for (std::size_t i = 1; i < side.size(); ++i)
        crossings += (side[i - 1] < 0) != (side[i] < 0) ? 1 : 0;
    return crossings / 2.0 * kRate / static_cast<double>(side.size());
}

// The strength of `hertz` in a stretch (Goertzel's filter), for reading one pitch among others.
double Strength(const std::vector<double>& side, double hertz) {
    const double k = 2 * std::cos(2 * std::numbers::pi * hertz / kRate);
    double s1 = 0;
    double s2 = 0;
    for (double x : side) {
        const double s = x + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The sum of squares of one side (0 left, 1 right) over the whole tone.
double Energy(const std::vector<std::int16_t>& samples, int side) {
    double energy = 0;
    for (std::size_t i = static_cast<std::size_t>(side); i < samples.size(); i += 2)
        energy += static_cast<double>(samples[i]) * samples[i];
    return energy;
}

// The two pitches an arrival is made of, read from the samples of 0000 and 1111.
struct BitPitches {
    double zero;
    double one;
};

BitPitches ReadBitPitches() {
    auto pitchOf = [](int number) {
        const auto samples = nbx::qt::ToneSamples(ArrivalTone(0, game::ValueAt(number)));
        return Pitch(Louder(samples, Stretches(samples).front()));
    };
    return {pitchOf(0), pitchOf(15)};
}

const int kNumbers[] = {0b0000, 0b0101, 0b1000, 0b0011, 0b1110, 0b1111};

}  // namespace

// Each value in each column: four notes, silent gaps of one length, over before the next value,
// each note faded in and out, on the column's side; a note above the middle of the two pitches
// is a 1, the first note the most significant bit.
TEST(ArrivalSamples, FourNotesGiveBackTheValueOnTheColumnsSide) {
    const BitPitches bits = ReadBitPitches();
    ASSERT_GT(bits.one, 1.25 * bits.zero) << "a 1 sounds clearly higher than a 0";
    const double middle = std::sqrt(bits.zero * bits.one);
    for (int column = 0; column < 3; ++column) {
        for (int number : kNumbers) {
            SCOPED_TRACE(testing::Message() << "column " << column + 1 << ", value " << number);
            const auto samples = nbx::qt::ToneSamples(ArrivalTone(column, game::ValueAt(number)));
            const std::vector<Stretch> stretches = Stretches(samples);
            ASSERT_EQ(stretches.size(), 4u);
            // Over before the next value even at the fastest pace, with a silence before it
            // longer than those between the notes, so that two arrivals never run together.
            const std::size_t gap = stretches[1].begin - stretches[0].end;
            EXPECT_LT(samples.size() / 2 + 2 * gap,
                      static_cast<std::size_t>(kRate / 1000 * game::kFastestInterval));
            int heard = 0;
            for (std::size_t i = 0; i < stretches.size(); ++i) {
                const std::vector<double> side = Louder(samples, stretches[i]);
                const double pitch = Pitch(side);
                EXPECT_NEAR(pitch, pitch > middle ? bits.one : bits.zero, 0.03 * pitch)
                    << "note " << i << " is one of the two pitches";
                heard = heard * 2 + (pitch > middle ? 1 : 0);
                if (i > 0) {
                    EXPECT_EQ(stretches[i].begin - stretches[i - 1].end,
                              stretches[1].begin - stretches[0].end)
                        << "the gaps are alike to the frame";
                }
                const double peak =
                    *std::max_element(side.begin(), side.end(),
                                      [](double a, double b) { return std::abs(a) < std::abs(b); });
                const std::size_t edge = kRate / 2000;
                for (std::size_t f = 0; f < edge; ++f) {
                    EXPECT_LT(std::abs(side[f]), std::abs(peak) / 4)
                        << "note " << i << " clicks in";
                    EXPECT_LT(std::abs(side[side.size() - 1 - f]), std::abs(peak) / 4)
                        << "note " << i << " clicks out";
                }
            }
            EXPECT_EQ(heard, number);
            const double left = Energy(samples, 0);
            const double right = Energy(samples, 1);
            if (column == 0)
                EXPECT_GT(left, 4 * right) << "column 1 sounds on the left";
            else if (column == 2)
                EXPECT_GT(right, 4 * left) << "column 3 sounds on the right";
            else
                EXPECT_NEAR(left / right, 1.0, 0.05) << "column 2 sounds in the middle";
        }
    }
}

// No other sound of the game glides over or near either pitch of an arrival: a listener, or a
// filter tuned to them, never takes a hit or a level for a bit.
TEST(ArrivalSamples, ThePitchesOfABitAreApartFromEveryOtherSound) {
    const BitPitches bits = ReadBitPitches();
    for (Cue cue : {Cue::Hit, Cue::Chain, Cue::Miss, Cue::Level, Cue::Paused, Cue::Resumed,
                    Cue::GameOver, Cue::Filling}) {
        SCOPED_TRACE(static_cast<int>(cue));
        for (const nbx::Note& note : CueTone(cue).notes) {
            const double low = std::min(note.hertz, note.endHertz) / 1.15;
            const double high = std::max(note.hertz, note.endHertz) * 1.15;
            for (double pitch : {bits.zero, bits.one})
                EXPECT_TRUE(pitch < low || pitch > high) << pitch << " Hz";
        }
    }
}

// Mixed in pieces of any size, an arrival alone is its samples to the frame; with a hit and a
// chain started at the same moment, each note still reads as its bit.
TEST(ArrivalSamples, MixedWithAHitTheValueStillReads) {
    const BitPitches bits = ReadBitPitches();
    const std::size_t pieces[] = {1, 37, 480, 1021, 4096};
    auto mix = [&](const std::vector<nbx::Tone>& tones, std::size_t frames) {
        nbx::qt::ToneMixer mixer;
        for (const nbx::Tone& tone : tones) mixer.Start(tone);
        std::vector<std::int16_t> out(2 * frames);
        for (std::size_t at = 0, i = 0; at < frames; at += pieces[i++ % std::size(pieces)]) {
            const std::size_t n = std::min(pieces[i % std::size(pieces)], frames - at);
            mixer.Mix(out.data() + 2 * at, n);
        }
        return out;
    };
    for (int number : kNumbers) {
        SCOPED_TRACE(number);
        const nbx::Tone arrival = ArrivalTone(2, game::ValueAt(number));
        const auto alone = nbx::qt::ToneSamples(arrival);
        const std::size_t frames = alone.size() / 2 + kRate / 10;
        std::vector<std::int16_t> expected = alone;
        expected.resize(2 * frames, 0);
        EXPECT_EQ(mix({arrival}, frames), expected);

        const auto mixed = mix({CueTone(Cue::Hit), arrival, CueTone(Cue::Chain)}, frames);
        int heard = 0;
        for (const Stretch& note : Stretches(alone)) {
            const std::vector<double> side = Louder(mixed, note);
            heard = heard * 2 + (Strength(side, bits.one) > Strength(side, bits.zero) ? 1 : 0);
        }
        EXPECT_EQ(heard, number);
    }
}
