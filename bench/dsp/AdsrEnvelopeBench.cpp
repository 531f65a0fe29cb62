#include "bench/dsp/PerSample.h"
#include "engine/dsp/AdsrEnvelope.h"

// One envelope sample through short notes that pass every stage: each block plays a
// note-on, attack and decay into the sustain, then a note-off and the release.
static void adsrEnvelopeSample (benchmark::State& state)
{
    AdsrTimes times { 0.0016f, 0.0016f, 0.5f, 0.0016f }; // 40 ms stages at 88200 Hz is 3528 samples
    AdsrEnvelope envelope {};
    adsrEnvelopeSetup (envelope, &times, 88200.0f);

    float sum = 0.0f;
    int position = 0;
    for (auto _ : state)
    {
        for (int n = 0; n < benchBlockSize; ++n, ++position)
        {
            if (position == 0)
                adsrEnvelopeNoteOn (envelope);
            else if (position == 10000)
                adsrEnvelopeNoteOff (envelope);
            else if (position == 14000)
                position = -1;
            sum += adsrEnvelopeNext (envelope);
        }
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}
BENCHMARK (adsrEnvelopeSample)->Name ("adsrEnvelopeNext");
