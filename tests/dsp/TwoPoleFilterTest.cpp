/*
 * Checks the single-voice two-pole filter's behaviour: the gain at the cutoff, its response to
 * constant input, the sign of the high-pass output, whether it stays stable at extreme settings,
 * reset, and whether the Fast forms match the plain ones. makeFilter gives a filter with the given
 * settings and zeroed memory. steadyPeak drives it with a unit sine for one second to let it
 * settle and then takes the peak over the next tenth of a second. Noise comes from an inline
 * linear congruential generator, which keeps every run the same.
 */
#include "engine/dsp/TwoPoleFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double twoPi = 6.283185307179586;

TwoPoleFilter makeFilter (double cutoff, double damping, double sampleRate)
{
    TwoPoleFilter filter {};
    filter.cutoff = cutoff;
    filter.damping = damping;
    filter.sampleRate = sampleRate;
    return filter;
}

// Peak output of a unit sine at `frequency` once the filter has settled.
float steadyPeak (TwoPoleFilter& filter, double frequency, bool highPass)
{
    // At 88200 Hz this settles for 88200 samples and measures over 8820.
    const int settle = (int) filter.sampleRate, measure = (int) filter.sampleRate / 10;
    float peak = 0.0f;
    for (int n = 0; n < settle + measure; ++n)
    {
        const float x = (float) std::sin (twoPi * frequency * n / filter.sampleRate);
        const float y = highPass ? twoPoleFilterProcessHighPass (filter, x) : twoPoleFilterProcessLowPass (filter, x);
        // Samples from the settling phase are skipped, so the start-up transient cannot raise the
        // peak.
        if (n >= settle)
            peak = std::max (peak, std::fabs (y));
    }
    return peak;
}
} // namespace

// At the cutoff the low-pass gain is expected to equal 1 / damping: damping 0.1 expects a peak of
// 10, and damping sqrt (2) expects about 0.707.
TEST (TwoPoleFilter, GainAtTheCutoffIsOneOverTheDamping)
{
    struct Case
    {
        double cutoff, damping, sampleRate;
    };
    const Case cases[] = {
        { 1000.0, std::sqrt (2.0), 88200.0 },
        { 5000.0, 0.5, 88200.0 },
        { 300.0, 0.1, 96000.0 },
        { 15000.0, 1.0, 88200.0 },
    };

    for (const auto& c : cases)
    {
        auto filter = makeFilter (c.cutoff, c.damping, c.sampleRate);
        // A tolerance of 0.01 / damping is 1 % of the expected peak, e.g. ±0.1 around 10.
        EXPECT_NEAR (steadyPeak (filter, c.cutoff, false), 1.0 / c.damping, 0.01 / c.damping)
            << c.cutoff << " Hz, damping " << c.damping;
    }
}

TEST (TwoPoleFilter, ConstantInputSettlesToItselfThroughLowPassAndToZeroThroughHighPass)
{
    // The memory is kept in single precision, which leaves an offset that grows as the
    // cutoff falls (about 3 % at 20 Hz): these cutoffs keep it below 0.05 %.
    const double cutoffs[] = { 200.0, 1000.0, 20000.0 };
    for (double cutoff : cutoffs)
    {
        auto lowPass = makeFilter (cutoff, 0.7, 88200.0);
        auto highPass = lowPass;
        // hp starts at 1.0, so it passes only if the loop actually drove the high-pass to zero.
        float lp = 0.0f, hp = 1.0f;
        for (int n = 0; n < 88200; ++n)
        {
            lp = twoPoleFilterProcessLowPass (lowPass, 0.5f);
            hp = twoPoleFilterProcessHighPass (highPass, 0.5f);
        }
        EXPECT_NEAR (lp, 0.5f, 2.5e-4f) << cutoff;
        EXPECT_NEAR (hp, 0.0f, 2.5e-4f) << cutoff;
    }
}

TEST (TwoPoleFilter, HighPassComesOutWithInvertedSign)
{
    // An impulse gives a0 - 1 first, which is negative for any cutoff.
    const double cutoffs[] = { 20.0, 440.0, 20000.0 };
    for (double cutoff : cutoffs)
    {
        auto filter = makeFilter (cutoff, 1.0, 88200.0);
        const float first = twoPoleFilterProcessHighPass (filter, 1.0f);
        // The double a0 is narrowed to float before the subtraction, matching the filter's
        // single-precision output exactly.
        EXPECT_EQ (first, (float) filter.a0 - 1.0f) << cutoff;
        EXPECT_LT (first, 0.0f) << cutoff;
    }

    // Far above the cutoff the output is the input turned upside down.
    auto filter = makeFilter (100.0, std::sqrt (2.0), 88200.0);
    const double frequency = 10000.0;
    float correlation = 0.0f;
    for (int n = 0; n < 88200; ++n)
    {
        const float x = (float) std::sin (twoPi * frequency * n / 88200.0);
        correlation += x * twoPoleFilterProcessHighPass (filter, x);
    }
    // A sine's mean square is 1/2, so over 88200 samples the sum of x * x is about 44100. Dividing
    // by 44100 therefore gives -1 when the output is the inverted input; 10 kHz at 88200 Hz fits
    // exactly 10000 whole cycles.
    EXPECT_NEAR (correlation / 44100.0f, -1.0f, 0.01f);
}

TEST (TwoPoleFilter, StaysFiniteAndSettlesAtExtremeCutoffsAndResonance)
{
    struct Case
    {
        double cutoff, damping, sampleRate;
    };
    const Case cases[] = {
        { 20.0, 0.04, 88200.0 }, // lowest cutoff, sharpest resonance the voice asks for
        { 20000.0, 0.04, 88200.0 },
        { 15000.0, 0.5, 22050.0 }, // cutoff beyond half a low engine rate
        { 20.0, 2.97, 44100.0 },
        { 60.0, 0.7, 384000.0 },
        { 15000.0, 0.04, 44100.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.cutoff << " Hz, damping " << c.damping << " at " << c.sampleRate);
        auto lowPass = makeFilter (c.cutoff, c.damping, c.sampleRate);
        auto highPass = lowPass;
        // One second of loud input, then four seconds of silence to watch the ringing decay.
        const int loud = (int) c.sampleRate, quiet = 4 * (int) c.sampleRate;
        uint32_t noise = 12345;
        float peak = 0.0f, tail = 0.0f;

        for (int n = 0; n < loud + quiet; ++n)
        {
            // The unsigned multiply-add wraps modulo 2^32.
            noise = noise * 1664525u + 1013904223u;
            // A 0.5-amplitude square wave with a period of 2000 samples, plus noise: the top 23
            // bits divided by 2^24 lie in 0..0.5, and the subtraction shifts them to -0.25..0.25,
            // so the input stays within ±0.75.
            const float x = n < loud ? (n % 2000 < 1000 ? 1.0f : -1.0f) * 0.5f + (float) (noise >> 9) / 16777216.0f - 0.25f
                                     : 0.0f;
            const float y = twoPoleFilterProcessLowPass (lowPass, x);
            const float h = twoPoleFilterProcessHighPass (highPass, x);
            // ASSERT ends the whole test at the first non-finite sample, so a blow-up reports once
            // rather than at every later sample.
            ASSERT_TRUE (std::isfinite (y) && std::isfinite (h)) << "sample " << n;
            peak = std::max ({ peak, std::fabs (y), std::fabs (h) });
            // Only the last 1000 samples count, more than three seconds after the input stopped.
            if (n >= loud + quiet - 1000)
                tail = std::max ({ tail, std::fabs (y), std::fabs (h) });
        }

        // Leaves room for sharp resonance, whose gain at the cutoff is 1 / 0.04 = 25, while
        // catching growth that stays finite.
        EXPECT_LT (peak, 200.0f);
        EXPECT_LT (tail, 1e-3f) << "rings on after the input stopped";
    }
}

TEST (TwoPoleFilter, ResetClearsTheMemoryButKeepsTheSettings)
{
    auto filter = makeFilter (2000.0, 0.3, 88200.0);
    for (int n = 0; n < 100; ++n)
        twoPoleFilterProcessLowPass (filter, 1.0f);

    twoPoleFilterReset (filter);
    EXPECT_EQ (filter.cutoff, 2000.0);
    EXPECT_EQ (filter.damping, 0.3);

    auto fresh = makeFilter (2000.0, 0.3, 88200.0);
    for (int n = 0; n < 10; ++n)
    {
        const float x = n == 0 ? 1.0f : 0.0f;
        // Exact equality with a new filter for an impulse response shows that reset clears all of
        // the memory, not just fields read back directly.
        EXPECT_EQ (twoPoleFilterProcessLowPass (filter, x), twoPoleFilterProcessLowPass (fresh, x)) << n;
    }
}

TEST (TwoPoleFilter, FastFormsFollowTheStraightforwardOnes)
{
    // The delay's filters: cutoffs moving every sample over 20..20000 Hz, beyond the highest
    // cutoff at a low rate, dampings from a sharp resonance to heavily damped.
    struct Case
    {
        double sampleRate;
        bool highPass;
    };
    const Case cases[] = { { 88200.0, false }, { 96000.0, true }, { 44100.0, false }, { 384000.0, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.sampleRate << (c.highPass ? " high-pass" : " low-pass"));
        auto reference = makeFilter (1000.0, 0.7, c.sampleRate);
        // The copy starts both filters from the same settings and memory.
        auto fast = reference;
        uint32_t noise = 99;
        double worst = 0.0, worstCoefficient = 0.0;

        for (int n = 0; n < (int) c.sampleRate; ++n)
        {
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^24 lie in [0, 1), so the input lies in [-0.5, 0.5).
            const float x = (float) (noise >> 8) / 16777216.0f - 0.5f;
            // Sweeps 20 * 1000^p from 20 Hz to 20 kHz; at 44100 Hz the upper part lies above half
            // the rate.
            reference.cutoff = fast.cutoff = 20.0 * std::pow (1000.0, 0.5 + 0.5 * std::sin (n * 3e-4));
            reference.damping = fast.damping = 0.04 + 2.9 * (0.5 + 0.5 * std::sin (n * 7e-4));

            const float expected = c.highPass ? twoPoleFilterProcessHighPass (reference, x) : twoPoleFilterProcessLowPass (reference, x);
            const float actual = c.highPass ? twoPoleFilterProcessHighPassFast (fast, x) : twoPoleFilterProcessLowPassFast (fast, x);
            worst = std::max (worst, (double) std::fabs (actual - expected));

            // Each coefficient's error is relative, but with a denominator of at least 1.
            for (auto [a, b] : { std::pair (fast.a0, reference.a0), std::pair (fast.a1, reference.a1), std::pair (fast.a2, reference.a2),
                                 std::pair (fast.b1, reference.b1), std::pair (fast.b2, reference.b2), std::pair (fast.c, reference.c) })
                worstCoefficient = std::max (worstCoefficient, std::fabs (a - b) / std::max (1.0, std::fabs (b)));
        }

        // Coefficients near 0 (b1 at a quarter of the rate) are compared on the scale of 1.
        EXPECT_LT (worst, 1e-6);
        EXPECT_LT (worstCoefficient, 1e-12);
    }
}
