/*
 * Tests the three-band split, where each process call takes one sample and returns its low, mid
 * and high parts. The checks are: an impulse's three bands add back to the impulse three samples
 * later; test tones land in the expected band; each gain scales only its own band; a sample-rate
 * change replaces the coefficients but keeps the filter state, while init resets both; and with
 * crossovers above half the rate the outputs stay bounded.
 */
#include "engine/dsp/ThreeBandEq.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;

double sum (const ThreeBandEqBands& b)
{
    return b.low + b.mid + b.high;
}
} // namespace

TEST (ThreeBandEq, BandsOfAnImpulseAddUpToTheImpulseThreeSamplesLater)
{
    const int rates[] = { 44100, 88200, 384000 };
    for (int rate : rates)
    {
        ThreeBandEq eq;
        threeBandEqInit (eq, rate);
        for (int n = 0; n < 2000; ++n)
        {
            const auto bands = threeBandEqProcess (eq, n == 0 ? 1.0 : 0.0);
            // The sum must be 1 only at sample 3 and 0 everywhere else, to within 1e-12.
            ASSERT_NEAR (sum (bands), n == 3 ? 1.0 : 0.0, 1e-12) << rate << " Hz, sample " << n;
        }
    }
}

TEST (ThreeBandEq, EachToneLandsInItsOwnBand)
{
    // Four one-poles in a row put the low band's -3 dB point near 260 Hz and the high
    // band's near 1350 Hz, below the nominal 600 Hz and 3100 Hz crossovers.
    struct Case
    {
        double frequency;
        int band;
    }; // 0 low, 1 mid, 2 high
    const Case cases[] = { { 30.0, 0 }, { 60.0, 0 }, { 500.0, 1 }, { 700.0, 1 }, { 8000.0, 2 }, { 16000.0, 2 } };

    for (const auto& c : cases)
    {
        ThreeBandEq eq;
        threeBandEqInit (eq, 88200);
        double energy[3] = {};
        for (int n = 0; n < 88200; ++n)
        {
            const auto b = threeBandEqProcess (eq, std::sin (2.0 * pi * c.frequency * n / 88200.0));
            // The first half second is skipped so the filters settle, and energy is summed over
            // the last 44100 samples.
            if (n < 44100)
                continue;
            energy[0] += b.low * b.low;
            energy[1] += b.mid * b.mid;
            energy[2] += b.high * b.high;
        }
        for (int band = 0; band < 3; ++band)
        {
            if (band != c.band)
            {
                // The expected band must hold more than twice the energy of each other band.
                EXPECT_GT (energy[c.band], 2.0 * energy[band]) << c.frequency << " Hz against band " << band;
            }
        }
    }
}

TEST (ThreeBandEq, GainsScaleTheirBands)
{
    ThreeBandEq unity, scaled;
    threeBandEqInit (unity, 88200);
    threeBandEqInit (scaled, 88200);
    scaled.lowGain = 0.5;
    scaled.midGain = 2.0;
    scaled.highGain = 0.0;

    for (int n = 0; n < 500; ++n)
    {
        const double x = std::sin (n * 0.05) + 0.3 * std::sin (n * 0.9);
        const auto a = threeBandEqProcess (unity, x);
        const auto b = threeBandEqProcess (scaled, x);
        // Exact equality holds only if each gain multiplies its band after the split; a zero high
        // gain leaves the low and mid bands untouched.
        ASSERT_EQ (b.low, a.low * 0.5) << n;
        ASSERT_EQ (b.mid, a.mid * 2.0) << n;
        ASSERT_EQ (b.high, 0.0) << n;
    }
}

TEST (ThreeBandEq, SampleRateChangeSetsCoefficientsAndKeepsTheState)
{
    ThreeBandEq eq;
    threeBandEqInit (eq, 44100);
    for (int n = 0; n < 100; ++n)
        threeBandEqProcess (eq, 1.0);
    const ThreeBandEq before = eq;

    threeBandEqSetSampleRate (eq, 88200);
    // Each coefficient is 2 * sin(pi * crossover / rate).
    EXPECT_EQ (eq.lowCoefficient, 2.0 * std::sin (600.0 / 88200 * pi));
    EXPECT_EQ (eq.highCoefficient, 2.0 * std::sin (3100.0 / 88200 * pi));
    // Changing the rate keeps the filter history; init below clears it and resets the gains to 1.
    EXPECT_EQ (eq.low4, before.low4);
    EXPECT_EQ (eq.high1, before.high1);
    EXPECT_EQ (eq.history1, before.history1);

    threeBandEqInit (eq, 88200);
    EXPECT_EQ (eq.low1, 0.0);
    EXPECT_EQ (eq.history3, 0.0);
    EXPECT_EQ (eq.midGain, 1.0);
}

TEST (ThreeBandEq, CrossoversAboveHalfTheRateLeaveTheBandsBounded)
{
    // The engine runs at 1 kHz at the least; there the 3100 Hz crossover (and at 1 kHz the
    // 600 Hz one) lies above half the rate.
    for (int rate : { 1000, 1500, 2000, 3000, 5000, 6200 })
    {
        ThreeBandEq eq;
        threeBandEqInit (eq, rate);
        uint32_t noise = 12345;

        for (int n = 0; n < 20 * rate; ++n)
        {
            // A linear congruential generator; the top 24 bits, scaled by 2^23 and shifted down by
            // 1, give noise in [-1, 1).
            noise = noise * 1664525u + 1013904223u;
            const auto b = threeBandEqProcess (eq, (double) (noise >> 8) / (1 << 23) - 1.0);
            // A bound of 10 checks only that the filters do not diverge, not how they respond.
            ASSERT_TRUE (std::fabs (b.low) < 10.0 && std::fabs (b.mid) < 10.0 && std::fabs (b.high) < 10.0)
                << rate << " Hz, sample " << n;
        }
    }
}
