#include "bench/dsp/PerSample.h"
#include "engine/dsp/ThreeBandEq.h"

// One equaliser sample, its bands mixed back with the channel's three gains.
static void threeBandEqSample (benchmark::State& state)
{
    ThreeBandEq eq;
    threeBandEqInit (eq, 88200);

    const auto& input = benchInput();
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (float x : input)
        {
            const auto bands = threeBandEqProcess (eq, x);
            sum += (float) (bands.low * 0.9 + bands.mid * 1.1 + bands.high * 0.8);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK (threeBandEqSample)->Name ("threeBandEqProcess");
