#include "tests/engine/BusyPhrase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>
#include <random>
#include <utility>
#include <vector>

// The engine renders its voices side by side with polynomial maths; switched to reference
// rendering, each voice computes the straightforward formulas with the maths library. A
// musical phrase through both must agree to within 1e-4 (-80 dB) at every sample.

namespace
{
// With `alternating`, the engine switches between both kinds of rendering every 50 blocks:
// each takes the voices over from the other mid-note.
void play (InstrumentHarness& s, int blocks, bool alternating = false)
{
    playBusyPhrase (s, blocks, [&s, alternating] (int b) {
        if (alternating)
            s.engine->setReferenceRendering ((b / 50) % 2 == 1);
    });
}
} // namespace

TEST (FastRendering, APhraseSoundsWithin80DecibelsOfTheStraightforwardFormulas)
{
    for (const double hostRate : { 48000.0, 22050.0 })
    {
        SCOPED_TRACE (testing::Message() << "host rate " << hostRate);
        InstrumentHarness fast (hostRate), reference (hostRate), alternating (hostRate);
        reference.engine->setReferenceRendering (true);

        play (fast, busyPhraseBlocks);
        play (reference, busyPhraseBlocks);
        play (alternating, busyPhraseBlocks, true);

        double worst = 0.0, loudest = 0.0;
        size_t worstFrame = 0;

        for (size_t i = 0; i < reference.left.size(); ++i)
        {
            ASSERT_TRUE (std::isfinite (fast.left[i]) && std::isfinite (fast.right[i])) << "frame " << i;

            for (const auto& [a, b] : { std::pair (fast.left[i], reference.left[i]), std::pair (fast.right[i], reference.right[i]),
                                        std::pair (alternating.left[i], reference.left[i]),
                                        std::pair (alternating.right[i], reference.right[i]) })
            {
                const double difference = std::fabs ((double) a - b);
                if (difference > worst)
                {
                    worst = difference;
                    worstFrame = i;
                }
                loudest = std::max (loudest, (double) std::fabs (b));
            }
        }

        RecordProperty ("maxDeviation_" + std::to_string ((int) hostRate), testing::PrintToString (worst));
        EXPECT_LE (worst, 1e-4) << "at frame " << worstFrame;
        EXPECT_GT (loudest, 0.1) << "the phrase must be loud enough for the comparison to mean something";
    }
}

namespace
{
// How far one random render's fast and reference outputs lie apart, relative to full scale
// or to the loudest sample when louder. The seed draws every parameter, a host rate, maybe a
// tempo, and a MIDI stream of notes, chords, bends, wheel and pedal; `heavy` leans towards a
// heavy pitch LFO on a pulse-like shape, where a frequency one unit off moves a pulse's
// edge by a sample.
double randomRenderDeviation (int seed, bool heavy, int blocks)
{
    std::mt19937 random ((uint32_t) seed);
    const auto uniform = [&random] (double from, double to) { return std::uniform_real_distribution<double> (from, to) (random); };
    const auto pick = [&random] (int from, int to) { return std::uniform_int_distribution<int> (from, to) (random); };

    const double hostRates[] = { 22050.0, 44100.0, 48000.0, 96000.0 };
    const double hostRate = hostRates[pick (0, 3)];
    InstrumentHarness fast (hostRate), reference (hostRate);
    reference.engine->setReferenceRendering (true);
    const auto both = [&fast, &reference] (auto&& action) {
        action (fast);
        action (reference);
    };

    for (int p = 0; p < (int) parameterCount; ++p)
    {
        const auto& row = parameterTable[p];
        const auto plain = (float) uniform (row.minimum.f, row.maximum.f);
        both ([&] (InstrumentHarness& s) { s.set (p, plain); });
    }

    if (heavy)
    {
        const std::vector<std::pair<int, float>> sound { { paramLfoPitch, (float) uniform (0.6, 1.0) }, { paramOscShape, (float) uniform (0.9, 1.0) }, { paramLfoFrequency, (float) uniform (2.0, 10.0) }, { paramLfoKeySync, 0.0f }, { paramLfoPitchModWheel, 0.0f }, { paramLfoHostSync, 0.0f }, { paramLpFreq, 1.0f }, { paramHpFreq, 0.0f }, { paramOscAttack, 0.0f }, { paramOscSustain, 1.0f }, { paramGainVelMod, 0.0f }, { paramLfoGain, 0.0f } };
        both ([&] (InstrumentHarness& s) { s.set (sound); });
    }

    if (pick (0, 1) == 1)
    {
        const double tempo = uniform (60.0, 240.0);
        both ([tempo] (InstrumentHarness& s) { s.playBar (tempo); });
    }

    std::vector<int> held;

    for (int b = 0; b < blocks; ++b)
    {
        for (int events = pick (0, 6); events > 0; --events)
        {
            const int offset = pick (0, busyBlockFrames - 1);
            uint8_t status = 0x90, data1 = 0, data2 = 0;
            const int kind = pick (0, 9);

            if (kind < 4)
            {
                data1 = (uint8_t) pick (24, 96);
                data2 = (uint8_t) pick (1, 127);
                held.push_back (data1);
            }
            else if (kind < 6)
            {
                if (held.empty())
                    continue;
                status = 0x80;
                data1 = (uint8_t) held[(size_t) pick (0, (int) held.size() - 1)];
            }
            else if (kind < 8)
            {
                status = 0xe0;
                data1 = (uint8_t) pick (0, 127);
                data2 = (uint8_t) pick (0, 127);
            }
            else
            {
                status = 0xb0;
                data1 = kind == 8 ? 1 : 64;
                data2 = (uint8_t) (kind == 8 ? pick (0, 127) : pick (0, 1) * 127);
            }

            both ([&] (InstrumentHarness& s) { s.midi (status, data1, data2, offset); });
        }

        both ([] (InstrumentHarness& s) { s.render (busyBlockFrames); });
    }

    double worst = 0.0, loudest = 0.0;

    for (size_t i = 0; i < reference.left.size(); ++i)
    {
        for (const auto& [a, b] : { std::pair (fast.left[i], reference.left[i]), std::pair (fast.right[i], reference.right[i]) })
        {
            if (! std::isfinite (a))
                return INFINITY;

            loudest = std::max (loudest, (double) std::fabs (b));
            worst = std::max (worst, std::fabs ((double) a - b));
        }
    }

    return worst / std::max (1.0, loudest);
}
} // namespace

TEST (FastRendering, RandomSoundsAndMidiAgreeWithTheStraightforwardFormulas)
{
    // Short renders of a few hundred seeds, a third of them heavy; and one long heavy render
    // that moved a pulse's edge by a sample, 0.019 apart, while the reference took the maths
    // library's exp2f, which is a unit off now and then.
    double worst = 0.0;

    for (int seed = 0; seed < 300; ++seed)
    {
        const double deviation = randomRenderDeviation (seed, seed % 3 == 0, 16);
        ASSERT_LE (deviation, 1e-4) << "seed " << seed;
        worst = std::max (worst, deviation);
    }

    const double edge = randomRenderDeviation (158, true, 120);
    EXPECT_LE (edge, 1e-4);

    RecordProperty ("maxDeviation", testing::PrintToString (std::max (worst, edge)));
}
