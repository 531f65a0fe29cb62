#include "engine/dsp/FeedbackDelayLine.h"

#include "engine/dsp/DspLanes.h"
#include "engine/dsp/ResidentSamples.h"

#include <algorithm>
#include <cstdlib>

void feedbackDelayLineInit (FeedbackDelayLine& line)
{
    line.buffer = allocateResidentSamples ((size_t) feedbackDelayLineCapacity);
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
    // writes next: every read finds what was there before the span. Positions run on from
    // `first` and wrap once at most; the loops go by the stretches between wraps.
    const auto length = (uint64_t) line.length;
    const uint64_t first = feedbackDelayLineNextIndex (line.position, length);
    float* const buffer = line.buffer;
    const auto stretch = [length] (uint64_t from, int32_t n) { return (int32_t) std::min<uint64_t> ((uint64_t) n, length - from); };

    // The reads, from position first + 1, at the output gain: while it fades in after a
    // refill sample by sample, then at its settled value by stretches.
    float gain = line.outputGain;
    const uint64_t firstRead = first + 1 == length ? 0 : first + 1;
    int32_t n = 0;

    for (; n < count && gain < 1.0f; ++n)
    {
        gain += feedbackDelayLineFadeStep;
        const uint64_t at = firstRead + (uint64_t) n;
        out[n] = buffer[at >= length ? at - length : at] * gain;
    }

    while (n < count)
    {
        uint64_t at = firstRead + (uint64_t) n;
        at = at >= length ? at - length : at;
        const int32_t run = stretch (at, count - n);

        for (int32_t k = 0; k < run; ++k)
            out[n + k] = buffer[at + (uint64_t) k] * gain;

        n += run;
    }

    line.outputGain = gain;

    // The writes, from position first.
    const float feedback = line.feedback;

    for (int32_t done = 0; done < count;)
    {
        uint64_t at = first + (uint64_t) done;
        at = at >= length ? at - length : at;
        const int32_t run = stretch (at, count - done);

        for (int32_t n = 0; n < run; ++n)
        {
            const float value = feedback * buffer[at + (uint64_t) n] + in[done + n];
            buffer[at + (uint64_t) n] = value;
            written[done + n] = value;
        }

        done += run;
    }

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
