#include "bench/dsp/PerSample.h"
#include "engine/dsp/ChorusLine.h"

// One chorus sample with depth and rate set every frame, as the effects chain does.
static void chorusLineSample (benchmark::State& state)
{
    ChorusLine* line = chorusLineCreate (0.001f, 88200.0f, 1.2f);

    float x = 0.5f;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n)
        {
            chorusLineSetFrequency (*line, 1.2f);
            chorusLineSetDepth (*line, 0.002f);
            x = chorusLineProcess (*line, x) * 0.5f + 0.25f;
        }
        benchmark::DoNotOptimize (x);
    }

    reportPerSample (state);
    chorusLineDestroy (line);
}
BENCHMARK (chorusLineSample)->Name ("chorusLineProcess");
