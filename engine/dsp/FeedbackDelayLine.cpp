#include "engine/dsp/FeedbackDelayLine.h"

#include "engine/dsp/DspLanes.h"

#include <algorithm>
#include <cstdlib>

void feedbackDelayLineInit (FeedbackDelayLine& line)
{
    line.buffer = static_cast<float*> (std::calloc ((size_t) feedbackDelayLineCapacity, sizeof (float)));
    line.length = 1;
    line.refillRemaining = 0;
    line.outputGain = 1.0f;
    line.feedback = 0.0f;
    line.position = 1;
}

void feedbackDelayLineFree (FeedbackDelayLine& line)
{
    std::free (line.buffer);
    line.buffer = nullptr;
}

void feedbackDelayLineSetLength (FeedbackDelayLine& line, int samples)
{
    // Long notes at slow tempi and high host rates ask for more than the buffer holds.
    if (samples < 1)
        samples = 1;
    else if (samples > feedbackDelayLineCapacity)
        samples = feedbackDelayLineCapacity;

    if (samples != line.length)
        line.refillRemaining = line.length = samples;
}

DSP_LANES_DISPATCH
void feedbackDelayLineProcessSpan (FeedbackDelayLine& line, const float* in, float* out, float* written, int32_t count)
{
    // A refill, or a loop no longer than the span, sample by sample.
    if (line.refillRemaining > 0 || line.length <= count)
    {
        for (int32_t n = 0; n < count; ++n)
        {
            out[n] = feedbackDelayLineProcess (line, in[n]);
            written[n] = line.buffer[line.position];
        }
        return;
    }

    // Sample n writes at position n of the span and reads position n + 1, which it
    // writes next: every read finds what was there before the span.
    const auto length = (uint64_t) line.length;
    const uint64_t first = feedbackDelayLineNextIndex (line.position, length);
    float* const buffer = line.buffer;
    float gain = line.outputGain;

    for (int32_t n = 0; n < count; ++n)
    {
        uint64_t read = first + (uint64_t) n + 1;
        read = read >= length ? read - length : read;
        gain = gain < 1.0f ? gain + feedbackDelayLineFadeStep : gain;
        out[n] = buffer[read] * gain;
    }

    const float feedback = line.feedback;

    for (int32_t n = 0; n < count; ++n)
    {
        uint64_t at = first + (uint64_t) n;
        at = at >= length ? at - length : at;
        const float value = feedback * buffer[at] + in[n];
        buffer[at] = value;
        written[n] = value;
    }

    line.outputGain = gain;
    const uint64_t last = first + (uint64_t) count - 1;
    line.position = last >= length ? last - length : last;
}

void feedbackDelayLineSkipSilence (FeedbackDelayLine& line, int32_t count)
{
    if (count <= 0)
        return;

    const auto length = (uint64_t) line.length;
    line.position = (feedbackDelayLineNextIndex (line.position, length) + (uint64_t) (count - 1)) % length;

    // The refill's samples, then the output fade's, which ends within about 500 samples.
    const int32_t refilling = std::min (count, line.refillRemaining);

    if (refilling > 0)
    {
        line.refillRemaining -= refilling;
        count -= refilling;

        if (line.refillRemaining == 0)
            line.outputGain = 0.0f;
    }

    for (; count > 0 && line.outputGain < 1.0f; --count)
        line.outputGain += feedbackDelayLineFadeStep;
}
