#include "engine/dsp/ParameterTable.h"

#include <benchmark/benchmark.h>

// Placeholder until the DSP blocks have their own benchmarks.
static void parameterTableDefaultsSum (benchmark::State& state)
{
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (uint32_t i = 0; i < parameterCount; ++i)
            sum += parameterTable[i].defaultValue;
        benchmark::DoNotOptimize (sum);
    }
}
BENCHMARK (parameterTableDefaultsSum);
