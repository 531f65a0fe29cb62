/*
 * Times the oscillator two ways: one instance per call, and every lane together through the lane
 * functions. In both, the shape is rewritten every sample before the next output is drawn, at
 * 88200 Hz.
 */
#include "bench/dsp/PerSample.h"
#include "engine/dsp/ShapeOscillator.h"
#include "engine/dsp/ShapeOscillatorLanes.h"

// One oscillator sample with its shape and width set anew, as a voice does every frame.
static void shapeOscillatorSample (benchmark::State& state)
{
    ShapeOscillator oscillator {};
    oscillator.sampleRate = 88200.0;

    float sum = 0.0f;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n)
        {
            // The shape climbs by 1e-4 a sample, from 0.2 at n = 0 to 0.2511 at n = 511, so no
            // call repeats the previous value.
            shapeOscillatorSetShape (oscillator, 0.2f + 1e-4f * (float) n, 0.6f);
            sum += shapeOscillatorNext (oscillator, 440.0, 0.0);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK (shapeOscillatorSample)->Name ("shapeOscillatorNext");

// The same for all lanes at once: per_sample is the time of one lane's sample.
static void shapeOscillatorLanesSample (benchmark::State& state)
{
    constexpr int lanes = dspLaneCapacity;
    ShapeOscillatorLanes oscillators {};
    float shape[lanes], width[lanes], out[lanes];
    double frequency[lanes];
    for (int i = 0; i < lanes; ++i)
    {
        width[i] = 0.6f;
        // Each lane plays 10 Hz above the one before, so the lanes never run in step.
        frequency[i] = 440.0 + 10.0 * i;
    }

    float sum = 0.0f;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n)
        {
            for (int i = 0; i < lanes; ++i)
                shape[i] = 0.2f + 1e-4f * (float) n;
            // All lanes get the same shape; only their frequencies differ.
            shapeOscillatorLanesSetShape (oscillators, 0, lanes, shape, width);
            shapeOscillatorLanesNext (oscillators, 0, lanes, 1.0 / 88200.0, frequency, 0.0, out);
            // Reading the lane n % lanes rotates through them, so every lane's output reaches the
            // sum over the block.
            sum += out[n % lanes];
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state, (int64_t) benchBlockSize * lanes);
}
BENCHMARK (shapeOscillatorLanesSample)->Name ("shapeOscillatorLanesNext");
