#include "bench/dsp/PerSample.h"
#include "engine/dsp/TwoPoleFilter.h"

// One filter sample with its coefficients recomputed, as every voice and the delay run it.
template <bool highPass>
static void twoPoleFilterSample (benchmark::State& state)
{
    TwoPoleFilter filter {};
    filter.cutoff = 1000.0;
    filter.damping = 0.7;
    filter.sampleRate = 88200.0;

    const auto& input = benchInput();
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n)
        {
            filter.cutoff = 1000.0 + n; // the users move the cutoff every sample
            const float x = input[(size_t) n];
            sum += highPass ? twoPoleFilterProcessHighPass (filter, x) : twoPoleFilterProcessLowPass (filter, x);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK_TEMPLATE (twoPoleFilterSample, false)->Name ("twoPoleFilterProcessLowPass");
BENCHMARK_TEMPLATE (twoPoleFilterSample, true)->Name ("twoPoleFilterProcessHighPass");
