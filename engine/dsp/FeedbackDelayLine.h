#pragma once

#include <cstdint>

// Samples a delay line's buffer holds: 6.8 s at 88200 Hz.
constexpr int32_t feedbackDelayLineCapacity = 600000;

// Samples over which a refill fades its input in, and the output gain's step per sample
// as it fades back in afterwards.
constexpr int32_t feedbackDelayLineFadeSamples = 500;
constexpr float feedbackDelayLineFadeStep = 0.002f;

// A circular delay with feedback. When its length changes it refills silently with
// fresh input and fades back in, so nothing of the old contents is heard.
// The user writes feedback directly.
struct FeedbackDelayLine
{
    float* buffer;           // feedbackDelayLineCapacity samples
    int32_t length;          // loop length in samples, 1..feedbackDelayLineCapacity
    int32_t refillRemaining; // samples left in the refill after a length change; 0 when running
    float outputGain;        // output fade-in gain
    float feedback;          // share of the old sample kept when a new one is written
    uint64_t position;       // write index, 0..length - 1
};

// Allocates the zeroed buffer; length 1, not refilling, output gain 1, feedback 0.
void feedbackDelayLineInit (FeedbackDelayLine& line);

// Frees the buffer.
void feedbackDelayLineFree (FeedbackDelayLine& line);

// Starts a refill at the new length, held to 1..feedbackDelayLineCapacity; the length it
// already has changes nothing.
void feedbackDelayLineSetLength (FeedbackDelayLine& line, int samples);

// (index + 1) mod length, with a division only when the index lies past the loop (the
// length just shrank).
inline uint64_t feedbackDelayLineNextIndex (uint64_t index, uint64_t length)
{
    const uint64_t next = index + 1;
    return next < length ? next : (next == length ? 0 : next % length);
}

// One sample. Inline, so that a loop over many samples keeps the line's fields in registers.
inline float feedbackDelayLineProcess (FeedbackDelayLine& line, float x)
{
    const auto length = (uint64_t) line.length;
    line.position = feedbackDelayLineNextIndex (line.position, length);

    if (line.refillRemaining > 0)
    {
        if (--line.refillRemaining == 0)
            line.outputGain = 0.0f;

        const float inputGain = line.refillRemaining > line.length - feedbackDelayLineFadeSamples
                                    ? (float) (line.length - line.refillRemaining) / (float) feedbackDelayLineFadeSamples
                                    : 1.0f;
        line.buffer[line.position] = inputGain * x;
        return 0.0f;
    }

    // No upper clamp: the gain settles at the first step at or above 1 (1.0019943).
    if (line.outputGain < 1.0f)
        line.outputGain += feedbackDelayLineFadeStep;

    line.buffer[line.position] = line.feedback * line.buffer[line.position] + x;
    return line.buffer[feedbackDelayLineNextIndex (line.position, length)] * line.outputGain;
}

// `count` samples through the line, as as many calls of feedbackDelayLineProcess: out[n] is
// sample n's output and written[n] what it wrote into the buffer. A line longer than the
// span reads only what was written before it, so its reads go first and its writes after,
// each in one pass.
void feedbackDelayLineProcessSpan (FeedbackDelayLine& line, const float* in, float* out, float* written, int32_t count);

// `count` samples of silence through a line whose loop holds only zeros, in a few steps:
// the write index, the refill and the output fade end exactly where as many calls of
// feedbackDelayLineProcess with 0 would leave them, and the buffer stays as it is.
void feedbackDelayLineSkipSilence (FeedbackDelayLine& line, int32_t count);
