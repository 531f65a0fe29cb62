/*
 * Builds one delay line with feedback, runs it past one full length on silence, then times it per
 * sample over the shared noise block.
 */
#include "bench/dsp/PerSample.h"
#include "engine/dsp/FeedbackDelayLine.h"

// One delay-line sample, running with feedback at a quarter note at 120 BPM and 88200 Hz.
static void feedbackDelayLineSample (benchmark::State& state)
{
    FeedbackDelayLine line;
    feedbackDelayLineInit (line);
    line.feedback = 0.3f;
    feedbackDelayLineSetLength (line, 44100);
    // 600 samples beyond the 44100-sample length, so timing starts with the line already wrapped.
    for (int n = 0; n < 44100 + 600; ++n)
        feedbackDelayLineProcess (line, 0.0f);

    const auto& input = benchInput();
    float sum = 0.0f;
    for (auto _ : state)
    {
        for (float x : input)
            sum += feedbackDelayLineProcess (line, x);
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
    feedbackDelayLineFree (line);
}
BENCHMARK (feedbackDelayLineSample)->Name ("feedbackDelayLineProcess");
