#include "engine/dsp/ShapeOscillatorLanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// The lanes against the straightforward oscillator, lane by lane, with shape, width and
// frequency changing at every sample as the voices' rotation and LFO change them.
TEST (ShapeOscillatorLanes, FollowTheStraightforwardOscillator)
{
    struct Case
    {
        const char* name;
        double sampleRate;
        double phaseOffset;
        double highestFrequency;
    };
    const Case cases[] = {
        { "audio oscillator", 96000.0, 0.0, 20000.0 },
        { "LFO with an offset", 88200.0, 0.75, 20.0 },
        { "offset past a cycle", 44100.0, 1.25, 5000.0 },
    };

    constexpr int lanes = dspLaneCapacity;

    for (const auto& c : cases)
    {
        ShapeOscillatorLanes fast {};
        ShapeOscillator reference[lanes] {};
        std::mt19937 random (5);
        std::uniform_real_distribution<float> unit (0.0f, 1.0f);

        for (int i = 0; i < lanes; ++i)
        {
            reference[i].sampleRate = c.sampleRate;
            reference[i].phase = fast.phase[i] = unit (random);
        }

        const int samples = 20000;

        for (int n = 0; n < samples; ++n)
        {
            float shape[lanes], width[lanes], out[lanes];
            double frequency[lanes];

            for (int i = 0; i < lanes; ++i)
            {
                // Shapes and widths from -1 to 2, folded as the rotation swings them.
                shape[i] = 3.0f * unit (random) - 1.0f;
                width[i] = 3.0f * unit (random) - 1.0f;
                frequency[i] = c.highestFrequency * unit (random);
                shapeOscillatorSetShape (reference[i], shape[i], width[i]);
            }

            shapeOscillatorLanesSetShape (fast, 0, lanes, shape, width);
            shapeOscillatorLanesNext (fast, 0, lanes, 1.0 / c.sampleRate, frequency, c.phaseOffset, out);

            for (int i = 0; i < lanes; ++i)
            {
                ASSERT_EQ (fast.shape[i], reference[i].shape);
                ASSERT_EQ (fast.width[i], reference[i].width);

                // Both take the same sine: every sample is the same.
                const float expected = shapeOscillatorNext (reference[i], frequency[i], c.phaseOffset);
                ASSERT_EQ (fast.phase[i], reference[i].phase) << c.name;
                ASSERT_EQ (out[i], expected) << c.name << ", sample " << n << ", lane " << i;
            }
        }
    }
}
