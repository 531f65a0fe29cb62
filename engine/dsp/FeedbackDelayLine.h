#pragma once

#include <cstdint>

// Samples a delay line's buffer holds: 6.8 s at 88200 Hz.
constexpr int32_t feedbackDelayLineCapacity = 600000;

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

float feedbackDelayLineProcess (FeedbackDelayLine& line, float x);

// `count` samples of silence through a line whose loop holds only zeros, in a few steps:
// the write index, the refill and the output fade end exactly where as many calls of
// feedbackDelayLineProcess with 0 would leave them, and the buffer stays as it is.
void feedbackDelayLineSkipSilence (FeedbackDelayLine& line, int32_t count);
