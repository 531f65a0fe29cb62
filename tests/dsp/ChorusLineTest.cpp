/*
 * Checks a modulated delay line whose read tap sits depthSamples x (1 - sin(phase)) behind the
 * newest sample, with the phase advancing each sample by the LFO frequency over the rate and
 * wrapping into [0, 2 pi). chorusLineCreate gives a zeroed 200000-sample ring, with the write
 * index at 0 and the read index depthSamples behind it. Three batch paths must match
 * chorusLineProcess exactly: chorusLineSkipSilence for runs of zeros, chorusLineModulate for the
 * sines of a span, and chorusLineProcessSpan, which consumes those sines. Most tests drive one
 * line sample by sample and a twin through the batch call, then compare them bit for bit.
 */
#include "engine/dsp/ChorusLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr double pi = 3.141592653589793;

// Lets unique_ptr free each line through chorusLineDestroy, so the line is freed even when an
// ASSERT returns early.
struct LineDeleter
{
    void operator() (ChorusLine* line) const { chorusLineDestroy (line); }
};
using LinePtr = std::unique_ptr<ChorusLine, LineDeleter>;

LinePtr makeLine (float depthTime, float sampleRate, float frequency)
{
    return LinePtr (chorusLineCreate (depthTime, sampleRate, frequency));
}
} // namespace

TEST (ChorusLine, CreatedWithItsTapCentredDepthSamplesBehind)
{
    auto line = makeLine (0.001f, 88200.0f, 1.2f);
    EXPECT_EQ (line->size, 200000);
    // Half of 0.001 s x 88200 Hz = 88.2, held as 44 samples.
    EXPECT_EQ (line->depthSamples, 44);
    EXPECT_EQ (line->writeIndex, 0);
    EXPECT_EQ (line->readIndex, 200000 - 44);
    EXPECT_EQ (line->frequency, (double) 1.2f);
    EXPECT_EQ (line->phase, 0.0);
    // Steps of 499 sample the buffer across its whole length.
    for (int i = 0; i < line->size; i += 499)
        ASSERT_EQ (line->buffer[i], 0.0f) << i;
}

TEST (ChorusLine, HeldPhaseReadsAFixedDistanceBehindTheNewestSample)
{
    // The tap sits depthSamples x (1 - sin(phase)) behind the newest sample.
    struct Case
    {
        double phase;
        int depthSamples;
        float behind;
    };
    const Case cases[] = {
        { pi / 2.0, 44, 0.0f },
        { 0.0, 44, 44.0f },
        { 3.0 * pi / 2.0, 44, 88.0f },
        { pi / 6.0, 44, 22.0f },
        { pi / 6.0, 1, 0.5f }, // halfway between the two newest samples
        { pi, 441, 441.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "phase " << c.phase << ", depth " << c.depthSamples);
        // A frequency of 0 holds the phase that chorusLineSetPhase sets.
        auto line = makeLine (0.001f, 88200.0f, 0.0f);
        // The line keeps half of depthTime x rate, so passing twice depthSamples over the rate
        // gets depthSamples back.
        chorusLineSetDepth (*line, (float) c.depthSamples * 2.0f / 88200.0f);
        ASSERT_EQ (line->depthSamples, c.depthSamples);
        chorusLineSetPhase (*line, c.phase);

        for (int n = 0; n < 2000; ++n)
        {
            // Feeding the sample index makes the output show the distance directly: a tap 22
            // samples behind gives n - 22, and 0.5 behind gives the mean of the two newest
            // samples.
            const float y = chorusLineProcess (*line, (float) n);
            // Before 2 x depth + 1 calls, the tap can still reach the zeros the buffer started
            // with.
            if (n >= 2 * c.depthSamples + 1)
            {
                ASSERT_NEAR (y, (float) n - c.behind, 1e-4f) << n;
            }
        }
    }
}

TEST (ChorusLine, ModulatedTapSwingsOncePerCycle)
{
    // At 88200 Hz and 441 Hz the phase steps by 2 pi / 200 per sample and wraps at 2 pi.
    auto line = makeLine (0.002f, 88200.0f, 441.0f);
    // 0.002 s x 88200 / 2 = 88.2, held as 88, so the tap should swing from 0 to 176 samples
    // behind.
    ASSERT_EQ (line->depthSamples, 88);

    float nearest = 1e9f, farthest = -1e9f;
    for (int n = 0; n < 4000; ++n)
    {
        // Each call's tap uses the phase from before that call advances it, which is why the
        // expected distance is taken from phaseBefore.
        const double phaseBefore = line->phase;
        const float y = chorusLineProcess (*line, (float) n);
        ASSERT_GE (line->phase, 0.0);
        ASSERT_LT (line->phase, 2.0 * pi);
        // The first 200 calls are one full LFO cycle and more than the 2 x 88 + 1 needed to fill
        // the buffer.
        if (n < 200)
            continue;

        const float behind = (float) n - y;
        ASSERT_NEAR (behind, 88.0f * (1.0f - std::sin ((float) phaseBefore)), 0.05f) << n;
        nearest = std::fmin (nearest, behind);
        farthest = std::fmax (farthest, behind);
    }
    EXPECT_NEAR (nearest, 0.0f, 0.05f);
    EXPECT_NEAR (farthest, 176.0f, 0.05f);
}

TEST (ChorusLine, RunsRoundTheWholeBufferWithoutAJump)
{
    // 0.01 s gives a depth of 441 samples. size + 1000 calls carry both indices past the end of
    // the ring, and a constant input of 1 makes any wrong read show as a change from 1.
    auto line = makeLine (0.01f, 88200.0f, 6.0f);
    for (int n = 0; n < line->size + 1000; ++n)
    {
        const float y = chorusLineProcess (*line, 1.0f);
        if (n > 2 * line->depthSamples + 1)
        {
            ASSERT_NEAR (y, 1.0f, 1e-6f) << n;
        }
    }
}

TEST (ChorusLine, DepthAndSampleRateChangesMoveTheIndicesAndKeepTheBuffer)
{
    auto line = makeLine (0.001f, 88200.0f, 1.2f);
    for (int n = 0; n < 100; ++n)
        chorusLineProcess (*line, (float) n);

    // 0.004 x 88200 / 2 = 176.4, held as 176. The read index is recomputed behind the write index,
    // which is 100 after 100 calls: (100 - 176 + 200000) % 200000 = 199924.
    chorusLineSetDepth (*line, 0.004f);
    EXPECT_EQ (line->depthSamples, 176);
    EXPECT_EQ (line->readIndex, (100 - 176 + 200000) % 200000);
    EXPECT_EQ (line->depthTime, 0.001f) << "kept for the next rate change";

    // A new rate recomputes depth from the kept depthTime, 0.001 x 96000 / 2 = 48, dropping the
    // 0.004 set above. It also restarts both indices, but the written samples stay: index 100
    // still holds 99, the last input.
    chorusLineSetSampleRate (*line, 96000.0f);
    EXPECT_EQ (line->sampleRate, 96000.0f);
    EXPECT_EQ (line->writeIndex, 0);
    EXPECT_EQ (line->depthSamples, 48);
    EXPECT_EQ (line->readIndex, 200000 - 48);
    EXPECT_EQ (line->buffer[100], 99.0f);
}

TEST (ChorusLine, SkippedSilenceEndsWhereProcessingZerosWould)
{
    // Rates and frequencies across the whole range, phases from the start and from half a
    // cycle (the right line's), and spans from one sample to half a second (300000 samples
    // at most), long enough to cross binades of the phase and to wrap it.
    std::mt19937 random (11);
    // Fixed seeds make every trial repeatable.
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    const float rates[] = { 2000.0f, 44100.0f, 88200.0f, 96000.0f, 192000.0f, 1536000.0f };
    int spans = 0;

    for (float rate : rates)
    {
        for (int trial = 0; trial < 8; ++trial)
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, trial " << trial);
            auto processed = makeLine (0.001f, rate, 0.0f);
            auto skipped = makeLine (0.001f, rate, 0.0f);
            // Trials cycle through a start of pi, a start of 0, and two random starts below 6.2.
            const double start = trial % 4 == 0 ? pi : trial % 4 == 1 ? 0.0
                                                                      : 6.2 * unit (random);
            // trial only runs 0..7, so trial % 10 equals trial. Trial 0 uses 6 Hz, trial 1 an
            // almost still 1e-5 Hz, and the rest random rates below 6 Hz.
            const float frequency = trial % 10 == 0 ? 6.0f : trial % 10 == 1 ? 1e-5f
                                                                             : 6.0f * unit (random);
            chorusLineSetPhase (*processed, start);
            chorusLineSetPhase (*skipped, start);

            for (int span = 0; span < 5; ++span, ++spans)
            {
                chorusLineSetFrequency (*processed, frequency);
                chorusLineSetFrequency (*skipped, frequency);
                // Every third span is 1 to 5 samples. The others reach up to half a second at the
                // rate, capped at 300000 samples; that cap is what applies at 1536000 Hz.
                const int count = span % 3 == 0 ? 1 + (int) (unit (random) * 5.0f) : (int) (unit (random) * std::min (0.5f * rate, 300000.0f));

                for (int n = 0; n < count; ++n)
                    chorusLineProcess (*processed, 0.0f);
                chorusLineSkipSilence (*skipped, count);

                // Exact equality: skipping must land on the same double phase, not merely a close
                // one.
                ASSERT_EQ (skipped->phase, processed->phase) << "span " << span << " of " << count;
                ASSERT_EQ (skipped->writeIndex, processed->writeIndex);
                ASSERT_EQ (skipped->readIndex, processed->readIndex);
            }
        }
    }

    // Records the 6 x 8 x 5 = 240 spans in the test report.
    RecordProperty ("spans", spans);
}

TEST (ChorusLine, ModulationOverASpanGivesEverySampleTheSineOfItsOwnPhase)
{
    // Long spans cross binades of the phase and wrap it; each of their sines must be the
    // one that sample-by-sample modulation gives, and the phase must end in the same place.
    std::mt19937 random (5);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    const float rates[] = { 2000.0f, 88200.0f, 96000.0f, 1536000.0f };

    for (float rate : rates)
    {
        for (int trial = 0; trial < 6; ++trial)
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, trial " << trial);
            const float frequency = trial == 0 ? 6.0f : trial == 1 ? 1e-5f
                                                                   : 6.0f * unit (random);
            auto spanned = makeLine (0.001f, rate, frequency);
            auto sampled = makeLine (0.001f, rate, frequency);
            // 6.2831 sits just below 2 pi, so the phase wraps within the first samples.
            const double start = trial % 3 == 0 ? pi : trial % 3 == 1 ? 6.2831
                                                                      : 6.2 * unit (random);
            chorusLineSetPhase (*spanned, start);
            chorusLineSetPhase (*sampled, start);
            std::vector<float> sines (8192);

            for (int span = 0; span < 12; ++span)
            {
                // Every fourth span is 1 to 3 samples. The others reach up to 8191, which fits the
                // 8192-entry vector.
                const int count = span % 4 == 0 ? 1 + (int) (unit (random) * 3.0f) : (int) (unit (random) * 8192.0f);
                chorusLineModulate (*spanned, count, sines.data());

                for (int n = 0; n < count; ++n)
                {
                    float sine;
                    // Modulating one sample at a time gives the reference sines that each span
                    // must equal bit for bit.
                    chorusLineModulate (*sampled, 1, &sine);
                    ASSERT_EQ (sines[(size_t) n], sine) << "span " << span << ", sample " << n;
                }

                ASSERT_EQ (spanned->phase, sampled->phase) << "span " << span;
            }
        }
    }
}

TEST (ChorusLine, ASpanPlaysWhatSampleBySampleWould)
{
    // Depths from none to the deepest the channel sets, the write index about to wrap, and
    // spans of every length: every output and index the same as processing sample by sample.
    std::mt19937 random (23);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);

    for (int trial = 0; trial < 60; ++trial)
    {
        SCOPED_TRACE (trial);
        auto sampled = makeLine (0.001f, 96000.0f, (float) (6.0 * unit (random)));
        auto spanned = makeLine (0.001f, 96000.0f, sampled->frequency);
        // Depths up to 0.01 s give up to 480 samples at 96000 Hz; every fifth trial has no depth
        // at all.
        const float depth = trial % 5 == 0 ? 0.0f : 0.01f * unit (random);
        // Every third trial starts 40 samples before the end of the ring, so the spans cross the
        // wrap.
        const int start = trial % 3 == 0 ? 200000 - 40 : (int) (unit (random) * 199999.0f);

        for (auto* line : { sampled.get(), spanned.get() })
        {
            chorusLineSetPhase (*line, 6.2 * unit (random));
            // The write index is set before chorusLineSetDepth, because that call places the read
            // index behind the write index.
            line->writeIndex = start;
            chorusLineSetDepth (*line, depth);
        }
        // Each line drew its own random phase above; copying makes the pair start equal.
        spanned->phase = sampled->phase;

        for (int span = 0; span < 20; ++span)
        {
            const int count = 1 + (int) (unit (random) * 31.99f);
            float in[32], out[32], sines[32];
            for (int n = 0; n < count; ++n)
                in[n] = 2.0f * unit (random) - 1.0f;

            // The span path takes its sines from chorusLineModulate, so for each block the two
            // calls come in this order.
            chorusLineModulate (*spanned, count, sines);
            chorusLineProcessSpan (*spanned, in, sines, out, count);

            for (int n = 0; n < count; ++n)
                ASSERT_EQ (out[n], chorusLineProcess (*sampled, in[n])) << "span " << span << ", sample " << n;

            ASSERT_EQ (spanned->writeIndex, sampled->writeIndex);
            ASSERT_EQ (spanned->readIndex, sampled->readIndex);
            ASSERT_EQ (spanned->phase, sampled->phase);
        }
    }
}
