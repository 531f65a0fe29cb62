#include "bench/dsp/PerSample.h"
#include "engine/dsp/ParameterBank.h"
#include "engine/dsp/ParameterTable.h"

// The engine's load: all 55 parameters re-aimed once per block and every one of them
// ramping through the block's frames. Reported per frame.
static void parameterBankBlockOfRampingFrames (benchmark::State& state)
{
    ParameterBank* bank = parameterBankCreate (parameterCount, 88200.0f);
    for (uint32_t i = 0; i < parameterCount; ++i)
    {
        const auto& row = parameterTable[i];
        parameterBankInitParameter (bank, i, row.name, row.curve, row.defaultValue, row.minimum, row.maximum);
        parameterBankEnableRamp (bank, i, 0.05f);
    }

    float target = 1.0f;
    for (auto _ : state)
    {
        for (uint32_t i = 0; i < parameterCount; ++i)
            parameterBankSetTarget (bank, i, target, true);

        for (int frame = 0; frame < benchBlockSize; ++frame)
            parameterBankTick (bank);

        benchmark::DoNotOptimize (bank->entries[0].currentValue.f);
        target = 1.0f - target;
    }

    reportPerSample (state);
    parameterBankDestroy (bank);
}
BENCHMARK (parameterBankBlockOfRampingFrames);
