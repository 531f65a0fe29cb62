/*
 * Times the two-pole filter in low- and high-pass form, first as one filter and then as every lane
 * at once. Each kind is one template, instantiated for both passes. Cutoffs move every sample, so
 * the coefficients are recomputed on every call.
 */
#include "bench/dsp/PerSample.h"
#include "engine/dsp/TwoPoleFilter.h"
#include "engine/dsp/TwoPoleFilterLanes.h"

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
            // highPass is a template argument, so each instantiation times only one of the two
            // process functions.
            sum += highPass ? twoPoleFilterProcessHighPass (filter, x) : twoPoleFilterProcessLowPass (filter, x);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK_TEMPLATE (twoPoleFilterSample, false)->Name ("twoPoleFilterProcessLowPass");
BENCHMARK_TEMPLATE (twoPoleFilterSample, true)->Name ("twoPoleFilterProcessHighPass");

// The same for all lanes at once: per_sample is the time of one lane's sample.
template <bool highPass>
static void twoPoleFilterLanesSample (benchmark::State& state)
{
    constexpr int lanes = dspLaneCapacity;
    TwoPoleFilterLanes filters {};
    // Only damping is set once; cutoffs are written every frame below.
    for (int i = 0; i < lanes; ++i)
        filters.damping[i] = 0.7;

    const auto& input = benchInput();
    float samples[lanes];
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n)
        {
            for (int i = 0; i < lanes; ++i)
            {
                // Cutoffs also differ by lane, so no two lanes share coefficients.
                filters.cutoff[i] = 1000.0 + n + i;
                // Each lane reads the input shifted by its index and wrapped to the block; for
                // example, n = 510 and i = 3 read sample 1.
                samples[i] = input[(size_t) ((n + i) % benchBlockSize)];
            }
            // The sample rate goes in with each call here, where the single filter keeps its own.
            if (highPass)
                twoPoleFilterLanesProcessHighPass (filters, 0, lanes, 88200.0, samples, nullptr);
            else
                twoPoleFilterLanesProcessLowPass (filters, 0, lanes, 88200.0, samples, nullptr);
            // samples is refilled from the input every frame, so what the call leaves in it never
            // becomes the next frame's input.
            sum += samples[n % lanes];
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state, (int64_t) benchBlockSize * lanes);
}
BENCHMARK_TEMPLATE (twoPoleFilterLanesSample, false)->Name ("twoPoleFilterLanesProcessLowPass");
BENCHMARK_TEMPLATE (twoPoleFilterLanesSample, true)->Name ("twoPoleFilterLanesProcessHighPass");
