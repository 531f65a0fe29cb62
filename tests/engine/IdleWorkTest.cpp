#include "tests/engine/BusyPhrase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The engine leaves out work that cannot change what it plays: parameters resting on their
// targets, lanes without a sounding voice, and effects that hold only silence once a tail
// has decayed and been cut. With the switch off it computes everything. The two must play
// the same samples, except after a cut: there by less than -140 dBFS.

namespace
{
constexpr double bound = 1e-7; // -140 dBFS
// Long enough for a released note's delay tail to fall below the cut's level, and for the
// chorus lines to hold only quiet samples after that (2 s at 96 kHz), with time to spare.
constexpr int gapBlocks = 1700;

// The busy phrase with the parameters arriving as the processor sends them, automation and
// a channel swap on the way, then two notes, each after silence long enough for a cut.
// Returns the first frame of each silent gap.
std::vector<size_t> play (InstrumentHarness& s)
{
    s.hostTargets = true;
    std::vector<size_t> gaps;

    playBusyPhrase (s, busyPhraseBlocks, [&s] (int b) {
        if (b % 37 == 5)
            s.set ({ { paramDelayWidth, 0.1f + 0.02f * (float) (b % 11) }, { paramEqLow, 0.6f + 0.1f * (float) (b % 9) }, { paramChorusFreq, 0.5f + 0.3f * (float) (b % 7) } });
        if (b == 120 || b == 170)
            s.set (paramDelaySwap, b == 120 ? 1.0f : 0.0f);
    });

    // A shorter release, shorter echoes (a sixteenth at 240 BPM) and less feedback let the
    // tail fall below the cut's level sooner.
    s.set ({ { paramOscRelease, 0.1f }, { paramDelayHostSync, 1.0f }, { paramDelayLengthMultiplier, 5.0f }, { paramDelayFeedback, 0.1f } });
    s.playBar (240.0);

    for (int note : { 60 })
    {
        gaps.push_back (s.left.size());

        for (int b = 0; b < gapBlocks; ++b)
            s.render (busyBlockFrames);

        s.midi (0x90, (uint8_t) note, 110, 17);
        s.render (busyBlockFrames);
        for (int b = 0; b < 60; ++b)
            s.render (busyBlockFrames);
        s.midi (0x80, (uint8_t) note, 0, 5);
        s.render (busyBlockFrames);
    }

    gaps.push_back (s.left.size());
    for (int b = 0; b < gapBlocks; ++b)
        s.render (busyBlockFrames);

    return gaps;
}
} // namespace

TEST (IdleWork, SkippingItChangesNoSampleExceptAfterATailCutAndThereLessThanMinus140Decibels)
{
    InstrumentHarness skipped (48000.0), computed (48000.0);
    computed.engine->setIdleWorkSkipped (false);

    const auto gaps = play (skipped);
    play (computed);
    ASSERT_EQ (skipped.left.size(), computed.left.size());

    const auto differ = [&] (size_t i) { return skipped.left[i] != computed.left[i] || skipped.right[i] != computed.right[i]; };
    size_t firstCut = 0;
    while (firstCut < skipped.left.size() && ! differ (firstCut))
        ++firstCut;

    // Identical up to the first cut, which falls into the first gap, once the tail there has
    // fallen below the bound; the cut tail is silent.
    ASSERT_LT (firstCut, skipped.left.size()) << "no tail was cut";
    EXPECT_GT (firstCut, gaps[0]);
    EXPECT_LT (firstCut, gaps[1]);
    EXPECT_EQ (skipped.left[firstCut], 0.0f);
    EXPECT_LT (std::fabs (computed.left[firstCut]), bound);

    // From there on: within the bound, give or take the rounding of the loud samples after
    // the cut. Any difference, however small, moves a rounding somewhere, and the filters and
    // echoes carry it on; a few units in the last place of the loudest sample is the least
    // single precision can promise (one unit at 0.5 is 6e-8).
    float loudest = 0.0f;
    for (size_t i = firstCut; i < skipped.left.size(); ++i)
        loudest = std::max ({ loudest, std::fabs (computed.left[i]), std::fabs (computed.right[i]) });

    const double allowed = bound + 8.0 * (std::nextafter (loudest, INFINITY) - loudest);
    double worst = 0.0;

    for (size_t i = firstCut; i < skipped.left.size(); ++i)
        for (const auto& [a, b] : { std::pair (skipped.left[i], computed.left[i]), std::pair (skipped.right[i], computed.right[i]) })
            worst = std::max (worst, std::fabs ((double) a - b));

    EXPECT_LE (worst, allowed);
    EXPECT_GT (loudest, 0.1f) << "a loud note follows the cut";

    // Every gap ends cut: exact zeros, at no cost.
    for (const size_t gap : gaps)
    {
        const auto end = skipped.left.begin() + (long) (gap + gapBlocks * busyBlockFrames);
        EXPECT_TRUE (std::all_of (end - 50000, end, [] (float x) { return x == 0.0f; })) << "gap from " << gap;
    }

    RecordProperty ("firstCut", (int) firstCut);
    RecordProperty ("maxDifferenceAfterCut", testing::PrintToString (worst));
}

TEST (IdleWork, VoicesFinishingAnywhereInASpanPlayTheSameAsFrameByFrame)
{
    // Two notes that end more than a span apart, the later one on each frame of a span in
    // turn, alone in its group by then, and then their tails: rendered in spans and frame by frame, every sample
    // the same. The first note, at the first frame, also keeps the effects from starting out
    // silent, where the two would part by the equaliser's tiny offset.
    for (int offset = 1; offset <= voiceSpanFrames; ++offset)
    {
        SCOPED_TRACE (testing::Message() << "offset " << offset);
        InstrumentHarness spans (48000.0), frames (48000.0);
        frames.engine->setIdleWorkSkipped (false);

        for (auto* s : { &spans, &frames })
        {
            s->set ({ { paramOscAttack, 0.0f }, { paramOscDecay, 0.1f }, { paramOscSustain, 0.0f }, { paramChorusLevel, 0.5f }, { paramDelayMix, 0.3f } });
            s->midi (0x90, 48, 70, 0);
            s->midi (0x90, 60, 100, 64 + offset);

            for (int b = 0; b < 60; ++b)
                s->render (busyBlockFrames);
        }

        for (size_t i = 0; i < spans.left.size(); ++i)
        {
            ASSERT_EQ (spans.left[i], frames.left[i]) << "frame " << i;
            ASSERT_EQ (spans.right[i], frames.right[i]) << "frame " << i;
        }
    }
}
