#include "bench/dsp/PerSample.h"
#include "engine/dsp/ShapeOscillator.h"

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
            shapeOscillatorSetShape (oscillator, 0.2f + 1e-4f * (float) n, 0.6f);
            sum += shapeOscillatorNext (oscillator, 440.0, 0.0);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK (shapeOscillatorSample)->Name ("shapeOscillatorNext");
