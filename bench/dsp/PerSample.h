#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Samples (or frames) each benchmark iteration processes: enough to hide the loop's own cost.
constexpr int benchBlockSize = 512;

// Reports the time of one sample as the counter "per_sample" (printed as e.g. "3.2ns").
inline void reportPerSample (benchmark::State& state, int64_t samplesPerIteration = benchBlockSize)
{
    state.counters["per_sample"] = benchmark::Counter (double (samplesPerIteration),
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
}
