/*
 * Checks the effects chain, driven one frame at a time through InstrumentHarness. The tests cover
 * where echoes land for the delay's own or the host's tempo and the chosen note length, and how
 * long a length change keeps the echoes silent. They also check that swap and main volume act on
 * the finished stereo frame, and that the note-length index shown by the widgets matches the
 * length the engine plays. Each test builds a fresh chain, sets its parameters and then feeds it
 * frames.
 */
#include "tests/engine/InstrumentHarness.h"

#include "engine/NoteLengths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace
{
// The chain at 88200 frames per second, fed directly.
using Chain = InstrumentHarness;

// Feeds silence so the chain settles before a measurement.
void run (Chain& chain, int frames)
{
    for (int i = 0; i < frames; ++i)
        chain.step (0.0f);
}

// Wet signal only, both echoes apart, flat equaliser, no chorus.
void echoesOnly (Chain& chain)
{
    chain.set ({ { paramDelayMix, 1.0f }, { paramDelayWidth, 1.0f }, { paramDelayFeedback, 0.5f }, { paramDelayHp, 0.0f }, { paramDelayLp, 1.0f }, { paramChorusLevel, 0.0f }, { paramEqLow, 1.0f }, { paramEqMid, 1.0f }, { paramEqHigh, 1.0f } });
}

size_t loudest (const std::vector<float>& signal)
{
    // Returns the index of the largest magnitude, the first one on a tie, and 0 for an empty
    // signal.
    size_t best = 0;
    for (size_t i = 1; i < signal.size(); ++i)
        if (std::abs (signal[i]) > std::abs (signal[best]))
            best = i;
    return best;
}
} // namespace

TEST (EffectsChain, EchoesFallAtHalfAndWholeNoteLengthsOfTheChosenTempo)
{
    struct Case
    {
        float delayTempo;
        float hostSync;
        double hostTempo;
        float lengthIndex;
        int expectedLength;
    };
    // Each expected length is twice the note's duration at the tempo used: 1/4 at 120 BPM is 0.5
    // s, doubled to 1 s, which is 88200 frames; 1/8 at 100 BPM is 0.3 s, doubled to 52920 frames.
    const Case cases[] = {
        { 120.0f, 0.0f, 100.0, 2.0f, 88200 },         // "1/4" at the delay's own 120 BPM
        { 60.0f, 0.5f, 100.0, 4.0f, 52920 },          // "1/8" at the host's 100 BPM: on at exactly 0.5
        { 90.0f, 1.0f, 0.0, 5.0f, 29400 },            // no host tempo: the delay's own
        { 120.0f, 1.0f, std::nan (""), 3.0f, 66150 }, // a host tempo that is not a number
        { 60.0f, 1.0f, 200.0, 1.4f, 79380 },          // "1/4." at 200 BPM, index rounded
    };

    for (const auto& c : cases)
    {
        Chain chain;
        echoesOnly (chain);
        chain.set ({ { paramDelayTempo, c.delayTempo }, { paramDelayHostSync, c.hostSync }, { paramDelayLengthMultiplier, c.lengthIndex } });
        chain.engine->hostTempo = c.hostTempo;

        // Let the lines refill at their new length and fade in.
        run (chain, c.expectedLength + 1000);

        std::vector<float> left, right;
        for (int i = 0; i < c.expectedLength + 100; ++i)
        {
            // A single impulse at frame 0 and then silence, so each side's loudest frame marks its
            // echo.
            const auto [l, r] = chain.step (i == 0 ? 1.0f : 0.0f);
            left.push_back (l);
            right.push_back (r);
        }

        // Three frames through the equaliser, a frame or two through the delay's filters.
        const int half = (int) ((float) c.expectedLength * 0.5);
        // For 88200 frames, the left peak is expected at 3 + 44100 - 1 + 1 = 44103 and the right
        // at 88203, each within two frames.
        EXPECT_NEAR ((double) loudest (left), 3 + half - 1 + 1, 2) << c.expectedLength;
        EXPECT_NEAR ((double) loudest (right), 3 + c.expectedLength - 1 + 1, 2) << c.expectedLength;
    }
}

TEST (EffectsChain, ADelayLengthChangeMutesTheEchoesForTheNewLength)
{
    Chain chain;
    echoesOnly (chain);
    chain.engine->hostTempo = 240.0;
    chain.set ({ { paramDelayHostSync, 1.0f }, { paramDelayLengthMultiplier, 5.0f } }); // 11025 frames
    // Noise keeps both lines full, so silence afterwards can only come from the mute.
    std::mt19937 random (5);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);

    for (int i = 0; i < 30000; ++i)
        chain.step (noise (random));

    chain.engine->hostTempo = 239.0; // 11071 frames, half 5535
    int silentLeft = 0, silentRight = 0;

    for (int i = 0; i < 12000; ++i)
    {
        const auto [l, r] = chain.step (noise (random));
        // Counts only the leading run of exact zeros: once a side outputs anything else, its count
        // stops growing.
        silentLeft += silentLeft == i && l == 0.0f;
        silentRight += silentRight == i && r == 0.0f;
    }

    // 239 BPM gives 11025 × 240 / 239 = 11071 frames; the left side stays silent for half of that,
    // 5535 frames, and the right for the whole length.
    EXPECT_EQ (silentLeft, 5535);
    EXPECT_EQ (silentRight, 11071);
}

TEST (EffectsChain, SwapAndMainVolumeActOnTheFinishedStereoFrame)
{
    struct Setting
    {
        const char* name;
        std::function<void (Chain&)> apply;
        std::function<void (float inputThreeFramesAgo, std::pair<float, float> reference, std::pair<float, float> out)> check;
    };

    const Setting settings[] = {
        { "swap",
          [] (Chain& c) { c.set (paramDelaySwap, 1.0f); },
          [] (float, auto ref, auto out) { EXPECT_EQ (out.first, ref.second); EXPECT_EQ (out.second, ref.first); } },
        { "volume 0.25",
          [] (Chain& c) { c.set (paramMainVolume, 0.25f); },
          [] (float, auto ref, auto out) { EXPECT_NEAR (out.first, ref.first * 0.25f, 1e-6f); EXPECT_NEAR (out.second, ref.second * 0.25f, 1e-6f); } },
        { "volume 0",
          [] (Chain& c) { c.set (paramMainVolume, 0.0f); },
          [] (float, auto, auto out) { EXPECT_EQ (out.first, 0.0f); EXPECT_EQ (out.second, 0.0f); } },
        { "dry only",
          [] (Chain& c) { c.set (paramDelayMix, 0.0f); c.set (paramChorusLevel, 0.0f); },
          [] (float x, auto, auto out) { EXPECT_NEAR (out.first, 0.4f * x, 1e-6f); EXPECT_EQ (out.second, out.first); } },
    };

    for (const auto& setting : settings)
    {
        SCOPED_TRACE (setting.name);
        // Both chains get the same settings and the same input frames, and only setting.apply
        // differs, so any difference comes from that one setting.
        Chain reference, chain;

        for (auto* c : { &reference, &chain })
        {
            c->set ({ { paramMainVolume, 1.0f }, { paramDelayWidth, 0.3f }, { paramDelayMix, 0.5f }, { paramEqLow, 1.0f }, { paramEqMid, 1.0f }, { paramEqHigh, 1.0f }, { paramDelayHostSync, 1.0f }, { paramDelayLengthMultiplier, 5.0f } });
            c->engine->hostTempo = 240.0;
        }

        setting.apply (chain);
        std::mt19937 random (9);
        std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
        std::vector<float> input;

        for (int i = 0; i < 24000; ++i)
        {
            input.push_back (noise (random));
            const auto ref = reference.step (input.back());
            const auto out = chain.step (input.back());

            // Starts at frame 3 so that the input three frames back exists, then checks every 97th
            // frame.
            if (i >= 3 && i % 97 == 0)
                setting.check (input[(size_t) i - 3], ref, out);
        }
    }
}

// The note-length widgets show the length through noteLengthIndexOfNormalised: it must pick
// what the engine plays from the parameter's plain value, at the six written values and
// between them (automation and controllers bring any value).
TEST (EffectsChain, NormalisedLengthsSelectTheLengthTheEnginePlays)
{
    Chain chain;

    for (const int index : { paramLfoLengthMultiplier, paramDelayLengthMultiplier })
    {
        // With ramp time 0, 1001 evenly spaced normalised values are each compared with the index
        // of the engine's plain target.
        for (int step = 0; step <= 1000; ++step)
        {
            const auto normalised = (float) step / 1000.0f;
            chain.engine->setParameterTarget (index, normalised, 0.0);
            const auto plain = chain.engine->getParameterTargetValue (index).f;
            ASSERT_EQ (noteLengthIndexOfNormalised (normalised), noteLengthIndex (plain)) << index << " at " << normalised;
        }
    }

    // The index changes between 0.09 and 0.1 and between 0.69 and 0.9; values below 0 give 0,
    // values above 1 give 5, and NaN gives 0.
    const std::pair<float, int> cases[] = { { 0.0f, 0 }, { 0.09f, 0 }, { 0.1f, 1 }, { 0.2f, 1 }, { 0.5f, 3 }, { 0.69f, 3 }, { 0.9f, 5 }, { 1.0f, 5 }, { -1.0f, 0 }, { 2.0f, 5 }, { std::nanf (""), 0 } };

    for (const auto& [normalised, expected] : cases)
        EXPECT_EQ (noteLengthIndexOfNormalised (normalised), expected) << normalised;
}
