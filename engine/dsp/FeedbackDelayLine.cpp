#include "engine/dsp/FeedbackDelayLine.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Samples over which a refill fades its input in, and its output back in afterwards.
constexpr int32_t fadeSamples = 500;
constexpr float fadeStep = 0.002f;

// (index + 1) mod length, with a division only when the index lies past the loop (the
// length just shrank).
uint64_t nextIndex (uint64_t index, uint64_t length)
{
    const uint64_t next = index + 1;
    return next < length ? next : (next == length ? 0 : next % length);
}
} // namespace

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

void feedbackDelayLineSkipSilence (FeedbackDelayLine& line, int32_t count)
{
    if (count <= 0)
        return;

    const auto length = (uint64_t) line.length;
    line.position = (nextIndex (line.position, length) + (uint64_t) (count - 1)) % length;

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
        line.outputGain += fadeStep;
}

float feedbackDelayLineProcess (FeedbackDelayLine& line, float x)
{
    const auto length = (uint64_t) line.length;
    line.position = nextIndex (line.position, length);

    if (line.refillRemaining > 0)
    {
        if (--line.refillRemaining == 0)
            line.outputGain = 0.0f;

        const float inputGain = line.refillRemaining > line.length - fadeSamples
                                    ? (float) (line.length - line.refillRemaining) / (float) fadeSamples
                                    : 1.0f;
        line.buffer[line.position] = inputGain * x;
        return 0.0f;
    }

    // No upper clamp: the gain settles at the first step at or above 1 (1.0019943).
    if (line.outputGain < 1.0f)
        line.outputGain += fadeStep;

    line.buffer[line.position] = line.feedback * line.buffer[line.position] + x;
    return line.buffer[nextIndex (line.position, length)] * line.outputGain;
}
