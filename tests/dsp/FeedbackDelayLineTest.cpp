/*
 * Checks a feedback delay line whose output is the value written length - 1 calls earlier, scaled
 * by outputGain, with feedback feeding repeats back every length samples. Setting a new length
 * starts a refill. For up to 500 writes the input is faded in by k/500, the output stays silent
 * for length calls, and then outputGain climbs by 0.002 per call until it passes 1.
 * feedbackDelayLineSkipSilence must leave the fields as sample-by-sample processing would.
 * feedbackDelayLineProcessSpan must do the same and also match every output and every written
 * value. The Line wrapper owns the buffer from feedbackDelayLineInit until feedbackDelayLineFree.
 */
#include "engine/dsp/FeedbackDelayLine.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace
{
// Where outputGain stops. One 0.002 step below it is about 0.9999943, still under 1, so the fade
// takes one more step and lands here, just above 1.
const float settledGain = 1.0019943f;

// A line with its own buffer, freed at the end of the test.
struct Line
{
    FeedbackDelayLine line;
    Line() { feedbackDelayLineInit (line); }
    ~Line() { feedbackDelayLineFree (line); }
    // Runs one sample through the line.
    float operator() (float x) { return feedbackDelayLineProcess (line, x); }
};
} // namespace

TEST (FeedbackDelayLine, StartsAsTheChannelExpects)
{
    Line l;
    EXPECT_EQ (l.line.length, 1);
    EXPECT_EQ (l.line.refillRemaining, 0);
    EXPECT_EQ (l.line.outputGain, 1.0f);
    EXPECT_EQ (l.line.feedback, 0.0f);
    EXPECT_EQ (l.line.position, 1u);
    for (int i = 0; i < feedbackDelayLineCapacity; i += 997)
        ASSERT_EQ (l.line.buffer[i], 0.0f) << i;
}

TEST (FeedbackDelayLine, ShortRefillFadesTheInputInThenTheOutput)
{
    Line l;
    feedbackDelayLineSetLength (l.line, 4);

    // Four silent calls write their inputs times 1/500 .. 4/500.
    const float inputs[] = { 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f };
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ (l (inputs[n]), 0.0f) << n;
    // The refill has just ended, and the output's fade-in starts from a gain of 0.
    EXPECT_EQ (l.line.outputGain, 0.0f);

    // Then each call returns the write of three calls before, with the gain rising by 0.002.
    const float written[] = { 2.0f * 2.0f / 500.0f, 3.0f * 3.0f / 500.0f, 4.0f * 4.0f / 500.0f, 5.0f };
    float gain = 0.0f;
    for (int n = 4; n < 8; ++n)
    {
        gain += 0.002f;
        EXPECT_FLOAT_EQ (l (inputs[n]), written[n - 4] * gain) << n;
    }
}

TEST (FeedbackDelayLine, LongRefillFadesOnlyTheFirstFiveHundredWrites)
{
    Line l;
    feedbackDelayLineSetLength (l.line, 1000);
    for (int n = 0; n < 1000; ++n)
        ASSERT_EQ (l (1.0f), 0.0f) << n;

    // The refill wrote k/500 for its first 499 writes, then 1.
    float gain = 0.0f;
    // Call 998 + k returns refill write k, a delay of 999. The first write would come out on call
    // 999, the last silent one, so the checks start at k = 2.
    for (int k = 2; k <= 700; ++k)
    {
        // Mirrors the line's gain: it steps by 0.002 while below 1, which settles it at
        // settledGain.
        gain = gain < 1.0f ? gain + 0.002f : gain;
        const float write = k < 500 ? (float) k / 500.0f : 1.0f;
        ASSERT_FLOAT_EQ (l (1.0f), write * gain) << "write " << k;
    }
}

TEST (FeedbackDelayLine, SettlesToTheInputDelayedByLengthMinusOneAtTheSettledGain)
{
    Line l;
    feedbackDelayLineSetLength (l.line, 50);
    // 50 silent refill calls plus 600, more than the 501 steps the fade takes.
    for (int n = 0; n < 50 + 600; ++n)
        l (0.0f);
    EXPECT_EQ (l.line.outputGain, settledGain);

    std::vector<float> in, out;
    for (int n = 0; n < 200; ++n)
    {
        in.push_back ((float) ((n * 37) % 101) - 50.0f);
        out.push_back (l (in.back()));
    }
    // From output 49 on, each output is exactly the input 49 calls earlier times the settled gain.
    for (size_t n = 49; n < in.size(); ++n)
        ASSERT_EQ (out[n], in[n - 49] * settledGain) << n;

    for (int n = 0; n < 10000; ++n)
        l (0.0f);
    EXPECT_EQ (l.line.outputGain, settledGain) << "stays there";
}

TEST (FeedbackDelayLine, FeedbackRepeatsEveryLengthSamples)
{
    Line l;
    l.line.feedback = 0.5f;
    feedbackDelayLineSetLength (l.line, 20);
    for (int n = 0; n < 20 + 600; ++n)
        l (0.0f);

    std::vector<float> out;
    for (int n = 0; n < 100; ++n)
        out.push_back (l (n == 0 ? 1.0f : 0.0f));

    for (size_t n = 0; n < out.size(); ++n)
    {
        // Echoes fall at 19, 39, 59, 79 and 99. Every 20 samples the impulse goes round the loop
        // again, scaled by 0.5.
        const bool echo = n >= 19 && (n - 19) % 20 == 0;
        // At n = 59 the repeat count is 2, so the output is settledGain / 4.
        const float expected = echo ? settledGain / (float) (1 << ((n - 19) / 20)) : 0.0f;
        EXPECT_FLOAT_EQ (out[n], expected) << n;
    }
}

TEST (FeedbackDelayLine, NothingOfTheOldContentsIsHeardAfterALengthChange)
{
    // New lengths shorter than, one either side of, and longer than the old 300.
    const int newLengths[] = { 200, 299, 301, 5000 };
    for (int newLength : newLengths)
    {
        Line l;
        l.line.feedback = 0.9f;
        feedbackDelayLineSetLength (l.line, 300);
        // 3000 calls of 1 with feedback 0.9 leave the old loop full of large values.
        for (int n = 0; n < 3000; ++n)
            l (1.0f);

        feedbackDelayLineSetLength (l.line, newLength);
        // For three passes of the new loop nothing may come out, neither the old loop's contents
        // nor their feedback.
        for (int n = 0; n < 3 * newLength; ++n)
            ASSERT_EQ (l (0.0f), 0.0f) << "length " << newLength << ", sample " << n;
    }
}

TEST (FeedbackDelayLine, SameLengthDuringARefillDoesNotRestartIt)
{
    Line l;
    feedbackDelayLineSetLength (l.line, 600);
    for (int n = 0; n < 100; ++n)
        l (1.0f);

    // 100 calls have counted the refill down from 600 to 500; asking again for the same length
    // leaves that count as it is.
    feedbackDelayLineSetLength (l.line, 600);
    EXPECT_EQ (l.line.refillRemaining, 500);
}

TEST (FeedbackDelayLine, LengthsAreHeldWithinTheBuffer)
{
    // A whole note at 60 BPM and a 192 kHz host asks for 4 x 384000 samples.
    struct Case
    {
        int requested, length;
    };
    // Lengths below 1, INT_MIN included, become 1. Lengths above feedbackDelayLineCapacity,
    // INT_MAX included, become the capacity.
    const Case cases[] = {
        { 0, 1 },
        { -20, 1 },
        { INT_MIN, 1 },
        { feedbackDelayLineCapacity, feedbackDelayLineCapacity },
        { feedbackDelayLineCapacity + 1, feedbackDelayLineCapacity },
        { 4 * 384000, feedbackDelayLineCapacity },
        { INT_MAX, feedbackDelayLineCapacity },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.requested);
        Line l;
        l.line.feedback = 0.5f;
        feedbackDelayLineSetLength (l.line, 1000);
        // Starting from 1000 makes every clamped length a change, so a refill begins.
        feedbackDelayLineSetLength (l.line, c.requested);
        EXPECT_EQ (l.line.length, c.length);
        // The refill counts one call per sample of the new length, even beyond the 500 faded
        // writes.
        EXPECT_EQ (l.line.refillRemaining, c.length);

        // Twice round the whole loop: every write and read must stay inside the buffer.
        for (int n = 0; n < 2 * c.length + 1; ++n)
        {
            l (1.0f);
            ASSERT_LT (l.line.position, (uint64_t) c.length);
        }

        // Asking again for the same out-of-range length does not restart the refill.
        feedbackDelayLineSetLength (l.line, c.requested);
        // 2 x length + 1 calls use up the refill. The repeated request clamps to the current
        // length, so nothing restarts.
        EXPECT_EQ (l.line.refillRemaining, 0);
    }
}

TEST (FeedbackDelayLine, SkippedSilenceEndsWhereProcessingZerosWould)
{
    // From a steady line, in a refill and in the output's fade, across a shrinking length
    // that leaves the write index past the loop.
    struct Case
    {
        int length, warmUp, newLength, count;
    };
    const Case cases[] = {
        { 1000, 3000, 1000, 1 },
        { 1000, 3000, 1000, 777 },
        { 1000, 3000, 1000, 100000 },
        { 1000, 3000, 400, 50 },
        { 1000, 3000, 400, 1200 },
        { 4000, 900, 4000, 2500 },
        { 4000, 4100, 4000, 300 },
        { 4000, 4100, 4000, 3000 },
        { 7, 5, 7, 10000 },
        { 1, 10, 1, 5 },
        { 90000, 95000, 3, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.length << " / " << c.warmUp << " / " << c.newLength << " / " << c.count);
        Line processed, skipped;

        for (auto* l : { &processed, &skipped })
        {
            feedbackDelayLineSetLength (l->line, c.length);
            for (int n = 0; n < c.warmUp; ++n)
                (*l) (0.0f);
            feedbackDelayLineSetLength (l->line, c.newLength);
        }

        for (int n = 0; n < c.count; ++n)
            processed (0.0f);
        // The skip is judged only on the fields, against count calls on zeros.
        feedbackDelayLineSkipSilence (skipped.line, c.count);

        EXPECT_EQ (skipped.line.position, processed.line.position);
        EXPECT_EQ (skipped.line.refillRemaining, processed.line.refillRemaining);
        EXPECT_EQ (skipped.line.outputGain, processed.line.outputGain);
        EXPECT_EQ (skipped.line.length, processed.line.length);
    }
}

TEST (FeedbackDelayLine, ASpanPlaysWhatSampleBySampleWould)
{
    // Steady lines, lines in a refill or fading back in, loops shorter and longer than the
    // span, a write index that wraps in the span and one past a loop that just shrank: every
    // output, every written value and the line's fields the same.
    std::mt19937 random (17);
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
    // Loops of 1, loops around the 32-sample span, and loops longer than the 500 faded writes.
    const int lengths[] = { 1, 5, 31, 32, 33, 700, 5000 };

    for (const int length : lengths)
    {
        for (int warmUp : { 0, 3, 40, 499, 520, 6000 })
        {
            for (int shrinkTo : { 0, 3, 29 })
            {
                SCOPED_TRACE (testing::Message() << length << " / " << warmUp << " / " << shrinkTo);
                Line sampled, spanned;

                for (auto* l : { &sampled, &spanned })
                {
                    l->line.feedback = 0.7f;
                    feedbackDelayLineSetLength (l->line, length);
                }

                // A generator seeded by warmUp gives both lines the same warm-up inputs, apart
                // from the span noise drawn later from random.
                std::mt19937 same (warmUp);
                for (int n = 0; n < warmUp; ++n)
                {
                    const float x = std::uniform_real_distribution<float> (-1.0f, 1.0f) (same);
                    sampled (x);
                    spanned (x);
                }

                // A shrink is applied only when it is shorter than the current loop.
                if (shrinkTo > 0 && shrinkTo < length)
                    for (auto* l : { &sampled, &spanned })
                        feedbackDelayLineSetLength (l->line, shrinkTo);

                for (int span = 0; span < 40; ++span)
                {
                    // noise lies in [-1, 1), so count runs from 1 to 31.
                    const int count = 1 + (int) (noise (random) * 15.5f + 15.5f);
                    float in[32], out[32], written[32];
                    for (int n = 0; n < count; ++n)
                        in[n] = noise (random);

                    feedbackDelayLineProcessSpan (spanned.line, in, out, written, count);

                    for (int n = 0; n < count; ++n)
                    {
                        ASSERT_EQ (out[n], sampled (in[n])) << "span " << span << ", sample " << n;
                        // written[n] must equal what the per-sample line holds at its position
                        // after the same call.
                        ASSERT_EQ (written[n], sampled.line.buffer[sampled.line.position]);
                    }

                    ASSERT_EQ (spanned.line.position, sampled.line.position);
                    ASSERT_EQ (spanned.line.refillRemaining, sampled.line.refillRemaining);
                    ASSERT_EQ (spanned.line.outputGain, sampled.line.outputGain);
                }
            }
        }
    }
}
