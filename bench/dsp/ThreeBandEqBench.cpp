#include "bench/dsp/PerSample.h"
#include "engine/dsp/ThreeBandEq.h"

// One equaliser sample, its bands mixed back with the channel's three gains.
static void threeBandEqSample (benchmark::State& state)
{
    ThreeBandEq eq;
    threeBandEqInit (eq, 88200);

    float x = 0.5f;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n)
        {
            const auto bands = threeBandEqProcess (eq, x);
            x = (float) (bands.low * 0.9 + bands.mid * 1.1 + bands.high * 0.8) * 0.5f + 0.25f;
        }
        benchmark::DoNotOptimize (x);
    }

    reportPerSample (state);
}
BENCHMARK (threeBandEqSample)->Name ("threeBandEqProcess");
