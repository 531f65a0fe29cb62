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

// Spans of 128 samples as the effects chain runs them at 96 kHz: the modulation, then the
// line, each alone and together.
static void chorusLineSpans (benchmark::State& state)
{
    constexpr int span = 128;
    ChorusLine* line = chorusLineCreate (0.001f, 96000.0f, 1.2f);
    chorusLineSetDepth (*line, 0.002f);
    const bool modulate = state.range (0) != 0, process = state.range (1) != 0;

    const auto& input = benchInput();
    float sines[span] {}, out[span];
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (int from = 0; from < benchBlockSize; from += span)
        {
            if (modulate)
                chorusLineModulate (*line, span, sines);
            if (process)
                chorusLineProcessSpan (*line, input.data() + from, sines, out, span);
            sum += out[0] + sines[0];
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
    chorusLineDestroy (line);
}
BENCHMARK (chorusLineSpans)->Name ("chorusLineSpans")->ArgNames ({ "modulate", "process" })->Args ({ 1, 0 })->Args ({ 0, 1 })->Args ({ 1, 1 });
