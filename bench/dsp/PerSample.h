#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

// Samples (or frames) each benchmark iteration processes: enough to hide the loop's own cost.
constexpr int benchBlockSize = 512;

// A block of noise in -0.5..0.5 to feed the blocks, so that no input depends on an output.
inline const std::array<float, benchBlockSize>& benchInput()
{
    static const auto block = [] {
        std::array<float, benchBlockSize> b {};
        uint32_t state = 1;
        for (auto& x : b)
        {
            state = state * 1664525u + 1013904223u;
            x = (float) (state >> 8) / 16777216.0f - 0.5f;
        }
        return b;
    }();
    return block;
}

// Reports the time of one sample as the counter "per_sample" (printed as e.g. "3.2ns").
inline void reportPerSample (benchmark::State& state, int64_t samplesPerIteration = benchBlockSize)
{
    state.counters["per_sample"] = benchmark::Counter (double (samplesPerIteration),
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
}
