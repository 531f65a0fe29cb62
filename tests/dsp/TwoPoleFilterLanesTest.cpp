/*
 * Checks the lane-wise two-pole filter against the single-voice TwoPoleFilter, one lane at a time.
 * compareWithReference feeds every lane and a matching reference filter the same cutoff, damping
 * and input at each sample. It then requires the largest output difference to stay under the
 * case's tolerance, and the reference to reach above 0.1 so that near-silence cannot pass. The
 * other two tests check that loading a filter into a lane and storing it back copies its settings
 * and memory exactly, and that lanes whose entry in the running array is zero keep their memory.
 */
#include "engine/dsp/TwoPoleFilterLanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// The lanes against the straightforward filter they replace, lane by lane, with the cutoff
// and damping changing at every sample as the voices change them.

namespace
{
// One configuration: the sample rate, the range the cutoff sweeps over, the range the damping is
// drawn from, the filter kind, and the largest absolute deviation allowed.
struct Case
{
    const char* name;
    double sampleRate;
    double lowestCutoff, highestCutoff;
    double lowestDamping, highestDamping;
    bool highPass;
    double tolerance;
};

void compareWithReference (const Case& c)
{
    constexpr int lanes = dspLaneCapacity;
    // Half a second of samples; the cast binds to the rate before the division, so 88200.0 gives
    // 88200 / 2 = 44100.
    const int samples = (int) c.sampleRate / 2;

    TwoPoleFilterLanes fast {};
    TwoPoleFilter reference[lanes] {};
    for (auto& filter : reference)
        filter.sampleRate = c.sampleRate;

    // A fixed seed makes every run draw the same sweeps, dampings and noise, so the recorded
    // deviation is reproducible.
    std::mt19937 random (11);
    std::uniform_real_distribution<double> unit (0.0, 1.0);
    float noise[lanes], phase[lanes] {}, sweep[lanes];
    for (int i = 0; i < lanes; ++i)
        sweep[i] = (float) unit (random);

    double worst = 0.0, loudest = 0.0;

    for (int n = 0; n < samples; ++n)
    {
        float in[lanes], out[lanes];

        for (int i = 0; i < lanes; ++i)
        {
            // Sweeps on an exponential scale between the limits, some beyond the highest
            // cutoff the filter takes, and a sawtooth with noise as input.
            const double position = 0.5 + 0.5 * std::sin (sweep[i] * 20.0 + n * (1.0 + i) * 1e-4);
            // Maps position 0..1 exponentially: 0 gives the lowest cutoff, 1 the highest and 0.5
            // their geometric mean, e.g. sqrt (20 * 20000) ≈ 632 Hz for the high-pass case.
            reference[i].cutoff = fast.cutoff[i] = c.lowestCutoff * std::pow (c.highestCutoff / c.lowestCutoff, position);
            // A fresh uniform draw at each sample, so the damping jumps around within the range
            // rather than sweeping smoothly.
            reference[i].damping = fast.damping[i] = c.lowestDamping + (c.highestDamping - c.lowestDamping) * unit (random);
            // Each lane's sawtooth advances by 0.003 * (i + 1) per sample, giving the lanes
            // different pitches; lane 0 at 88200 Hz runs at about 265 Hz.
            phase[i] = std::fmod (phase[i] + 0.003f * (float) (i + 1), 1.0f);
            noise[i] = (float) unit (random) - 0.5f;
            // The lanes call filters out in place, so in keeps the unfiltered input for the
            // reference filters.
            in[i] = out[i] = phase[i] - 0.5f + 0.1f * noise[i];
        }

        // A null running array is passed and every lane is then compared with its reference.
        if (c.highPass)
            twoPoleFilterLanesProcessHighPass (fast, 0, lanes, c.sampleRate, out, nullptr);
        else
            twoPoleFilterLanesProcessLowPass (fast, 0, lanes, c.sampleRate, out, nullptr);

        for (int i = 0; i < lanes; ++i)
        {
            const float expected = c.highPass ? twoPoleFilterProcessHighPass (reference[i], in[i])
                                              : twoPoleFilterProcessLowPass (reference[i], in[i]);
            worst = std::max (worst, (double) std::fabs (out[i] - expected));
            loudest = std::max (loudest, (double) std::fabs (expected));
        }
    }

    // Stores each case's deviation under its own name in the test's recorded properties.
    testing::Test::RecordProperty (std::string ("maxDeviation_") + c.name, testing::PrintToString (worst));
    EXPECT_LT (worst, c.tolerance) << c.name << " (loudest sample " << loudest << ")";
    // Without this bound, both filters going nearly silent would give a tiny deviation that proves
    // nothing.
    EXPECT_GT (loudest, 0.1) << c.name;
}
} // namespace

TEST (TwoPoleFilterLanes, FollowTheStraightforwardFilterAtEveryCutoffAndDamping)
{
    // The voices' ranges: high-pass 20..20000 Hz with damping 0.5..2.97, low-pass 60..15000 Hz
    // with damping down to 0.04 (a sharp resonance); a low engine rate where 20 kHz lies
    // beyond the filter's highest cutoff.
    const Case cases[] = {
        { "voice high-pass", 88200.0, 20.0, 20000.0, 0.5, 2.97, true, 1e-6 },
        { "voice low-pass", 96000.0, 60.0, 15000.0, 0.04, 2.97, false, 1e-6 },
        { "resonant low-pass at a high rate", 192000.0, 60.0, 15000.0, 0.04, 0.1, false, 1e-6 },
        { "cutoffs beyond the highest", 44100.0, 1000.0, 40000.0, 0.04, 1.0, false, 1e-6 },
    };

    for (const auto& c : cases)
        compareWithReference (c);
}

TEST (TwoPoleFilterLanes, LoadAndStoreCarryTheMemory)
{
    TwoPoleFilter filter {};
    filter.sampleRate = 88200.0;
    filter.cutoff = 1000.0;
    filter.damping = 0.5;
    // A square wave with a period of 10 samples leaves distinct non-zero values in the memory, so
    // a dropped or swapped field would show.
    for (int n = 0; n < 50; ++n)
        twoPoleFilterProcessLowPass (filter, n % 10 < 5 ? 1.0f : -1.0f);

    TwoPoleFilterLanes lanes {};
    // Lane 3 is used rather than lane 0, so a load or store that ignores the lane index would be
    // caught.
    twoPoleFilterLanesLoad (lanes, 3, filter);
    TwoPoleFilter copy {};
    twoPoleFilterLanesStore (lanes, 3, copy);

    EXPECT_EQ (copy.cutoff, filter.cutoff);
    EXPECT_EQ (copy.damping, filter.damping);
    EXPECT_EQ (copy.x1, filter.x1);
    EXPECT_EQ (copy.x2, filter.x2);
    EXPECT_EQ (copy.y1, filter.y1);
    EXPECT_EQ (copy.y2, filter.y2);
}

TEST (TwoPoleFilterLanes, LanesThatDoNotRunKeepTheirMemory)
{
    TwoPoleFilterLanes lanes {};
    // A non-zero entry lets that lane run; lanes 1 and 3 stay still.
    const double running[] = { 1.0, 0.0, 1.0, 0.0 };
    for (int i = 0; i < 4; ++i)
    {
        lanes.cutoff[i] = 500.0;
        lanes.damping[i] = 0.7;
        // Each lane gets its own memory, e.g. lane 3 holds x 0.75 and y -0.375, and x1 equals x2,
        // y1 equals y2.
        lanes.x1[i] = lanes.x2[i] = 0.25 * i;
        lanes.y1[i] = lanes.y2[i] = -0.125 * i;
    }

    float samples[] = { 1.0f, 1.0f, 1.0f, 1.0f };
    twoPoleFilterLanesProcessHighPass (lanes, 0, 4, 88200.0, samples, running);

    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE (i);
        // A running lane shifts its input, 1.0, into x1; a stopped lane keeps 0.25 * i.
        EXPECT_EQ (lanes.x1[i], running[i] != 0.0 ? 1.0 : 0.25 * i);
        // x2 matches in every lane because x1 was set equal to x2, so shifting x1 into x2 leaves
        // the value unchanged.
        EXPECT_EQ (lanes.x2[i], 0.25 * i);
        EXPECT_EQ (lanes.y2[i], -0.125 * i);
        // y1 differs from its old value exactly when the lane ran and wrote a new output.
        EXPECT_EQ (lanes.y1[i] == -0.125 * i, running[i] == 0.0);
    }
}
