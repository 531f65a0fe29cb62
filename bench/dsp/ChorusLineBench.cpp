#include "bench/dsp/PerSample.h"
#include "engine/dsp/ChorusLine.h"

// One chorus sample with depth and rate set every frame, as the effects chain does.
static void chorusLineSample (benchmark::State& state)
{
    ChorusLine* line = chorusLineCreate (0.001f, 88200.0f, 1.2f);

    const auto& input = benchInput();
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (float x : input)
        {
            chorusLineSetFrequency (*line, 1.2f);
            chorusLineSetDepth (*line, 0.002f);
            sum += chorusLineProcess (*line, x);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
    chorusLineDestroy (line);
}
BENCHMARK (chorusLineSample)->Name ("chorusLineProcess");
