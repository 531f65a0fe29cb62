#include "engine/dsp/FeedbackDelayLine.h"

#include <cstdlib>

namespace
{
// Samples over which a refill fades its input in, and its output back in afterwards.
constexpr int32_t fadeSamples = 500;
constexpr float fadeStep = 0.002f;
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

float feedbackDelayLineProcess (FeedbackDelayLine& line, float x)
{
    const auto length = (uint64_t) line.length;
    line.position = (line.position + 1) % length;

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
    return line.buffer[(line.position + 1) % length] * line.outputGain;
}
