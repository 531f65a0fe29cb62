#include "engine/dsp/ShapeOscillator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
ShapeOscillator makeOscillator (float shape, float width, double sampleRate = 88200.0)
{
    ShapeOscillator oscillator {};
    oscillator.sampleRate = sampleRate;
    shapeOscillatorSetShape (oscillator, shape, width);
    return oscillator;
}

// The waveform at cycle position p, read without moving the phase.
float valueAt (ShapeOscillator& oscillator, double p)
{
    oscillator.phase = 0.0;
    return shapeOscillatorNext (oscillator, 0.0, p);
}

const float flatTail = std::sin ((float) (2.0 * 3.141592653589793 * 0.9999f));
} // namespace

TEST (ShapeOscillator, SetShapeFoldsBothValuesIntoRange)
{
    struct Case
    {
        float shapeIn, widthIn, shape, width;
    };
    const Case cases[] = {
        { 1.5f, 2.0f, 0.5f, 0.015f },
        { -0.3f, 0.005f, 0.3f, 0.015f },
        { 1.0f, 1.0f, 1.0f, 1.0f },
        { 0.25f, 0.6f, 0.25f, 0.6f },
        { 2.0f, -1.0f, 0.0f, 1.0f },
        { -1.0f, 1.2f, 1.0f, 0.8f },
    };

    for (const auto& c : cases)
    {
        const auto oscillator = makeOscillator (c.shapeIn, c.widthIn);
        EXPECT_FLOAT_EQ (oscillator.shape, c.shape) << c.shapeIn;
        EXPECT_FLOAT_EQ (oscillator.width, c.width) << c.widthIn;
    }
}

TEST (ShapeOscillator, MorphsFromSqueezedSineToPulse)
{
    struct Case
    {
        float shape, width;
        double p;
        float expected;
    };
    const Case cases[] = {
        // Shape 0: one sine period in the first `width` of the cycle, then the flat tail.
        { 0.0f, 1.0f, 0.25, 1.0f },
        { 0.0f, 1.0f, 0.75, -1.0f },
        { 0.0f, 1.0f, 0.125, std::sqrt (0.5f) },
        { 0.0f, 0.5f, 0.125, 1.0f },
        { 0.0f, 0.5f, 0.375, -1.0f },
        { 0.0f, 0.5f, 0.5, flatTail },
        { 0.0f, 0.5f, 0.8, flatTail },
        { 0.0f, 0.5f, 0.9999999, flatTail },
        // Shape 1: +1 over the first half of the width, -1 everywhere else.
        { 1.0f, 0.5f, 0.0, -1.0f }, // the cycle start, where the sine is exactly 0
        { 1.0f, 0.5f, 0.01, 1.0f },
        { 1.0f, 0.5f, 0.24, 1.0f },
        { 1.0f, 0.5f, 0.26, -1.0f },
        { 1.0f, 0.5f, 0.7, -1.0f },
        // In between, each sample moves from the sine towards +-1 by the shape.
        { 0.5f, 1.0f, 1.0 / 12.0, 0.75f },
        { 0.25f, 1.0f, 0.75, -1.0f },
        { 0.5f, 0.5f, 0.7, 0.5f * flatTail - 0.5f },
    };

    for (const auto& c : cases)
    {
        auto oscillator = makeOscillator (c.shape, c.width);
        EXPECT_NEAR (valueAt (oscillator, c.p), c.expected, 2e-6f)
            << "shape " << c.shape << ", width " << c.width << ", p " << c.p;
    }

    EXPECT_LT (flatTail, 0.0f);
    EXPECT_NEAR (flatTail, -0.00063f, 0.00001f);
}

TEST (ShapeOscillator, PhaseAdvancesAndWrapsExactlyAtOne)
{
    auto oscillator = makeOscillator (0.0f, 1.0f, 4.0);
    const double phases[] = { 0.25, 0.5, 0.75, 0.0, 0.25 };
    const float values[] = { 1.0f, 0.0f, -1.0f, 0.0f, 1.0f };

    for (int n = 0; n < 5; ++n)
    {
        const float v = shapeOscillatorNext (oscillator, 1.0, 0.0);
        EXPECT_EQ (oscillator.phase, phases[n]) << n;
        EXPECT_NEAR (v, values[n], 1e-6f) << n;
    }
}

TEST (ShapeOscillator, OffsetAndPhaseWrapToTheSameCyclePosition)
{
    struct Case
    {
        double phase, offset, p, phaseAfter;
    };
    const Case cases[] = {
        { 0.0, 1.25, 0.25, 0.0 },
        { 0.0, -0.75, 0.25, 0.0 },
        { 0.5, 0.75, 0.25, 0.5 },
        { -0.5, 0.0, 0.5, -0.5 },  // a negative phase is read wrapped but left as it is
        { 3.25, 0.0, 0.25, 0.25 }, // a bar-locked phase of several cycles
    };

    for (const auto& c : cases)
    {
        auto oscillator = makeOscillator (0.0f, 1.0f);
        oscillator.phase = c.phase;
        const float v = shapeOscillatorNext (oscillator, 0.0, c.offset);
        EXPECT_FLOAT_EQ (v, std::sin ((float) (2.0 * 3.141592653589793 * c.p))) << c.phase << " + " << c.offset;
        EXPECT_EQ (oscillator.phase, c.phaseAfter) << c.phase << " + " << c.offset;
    }
}
