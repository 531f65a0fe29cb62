#pragma once

#include <cmath>
#include <cstdint>

// Samples a chorus line's buffer holds.
constexpr int32_t chorusLineCapacity = 200000;

// A delay line read through a sine-modulated, linearly interpolated tap that swings
// between 0 and 2 x depthSamples behind the newest sample.
struct ChorusLine
{
    float* buffer;        // size samples
    int32_t size;         // 200000
    float depthTime;      // seconds; read again only when the sample rate changes
    int32_t depthSamples; // half the tap's swing
    int32_t writeIndex;   // the newest sample
    int32_t readIndex;    // centre of the tap: writeIndex - depthSamples, modulo size
    float sampleRate;     // Hz
    double frequency;     // modulation rate, Hz
    double phase;         // modulation phase, radians, 0..2 pi
};

// Allocates the line and its zeroed buffer.
ChorusLine* chorusLineCreate (float depthTime, float sampleRate, float frequency);
void chorusLineDestroy (ChorusLine* line);

// The depth must stay below half the buffer.
void chorusLineSetDepth (ChorusLine& line, float seconds);
void chorusLineSetFrequency (ChorusLine& line, float hz);
void chorusLineSetPhase (ChorusLine& line, double radians);

// Restarts the indices at the new rate with the depth from depthTime; the buffer is kept.
void chorusLineSetSampleRate (ChorusLine& line, float rate);

float chorusLineProcess (ChorusLine& line, float x);

// chorusLineProcess in two parts, for a loop over many samples: the modulation of the next
// `count` samples (each sample's sine, correctly rounded, of the phase before its step,
// then the step; no sample of the buffer is touched), then, sample by sample with each
// one's sine, the buffer's part (chorusLineProcessWithSine, inline, so that a loop keeps
// the line's fields in registers).
void chorusLineModulate (ChorusLine& line, int32_t count, float* sines);

// `count` samples through the line with their sines from chorusLineModulate, as as many calls
// of chorusLineProcessWithSine: the writes first, then the reads, each in one pass. A tap
// never reaches past the newest sample of its own step, so no read sees a later write.
void chorusLineProcessSpan (ChorusLine& line, const float* in, const float* sines, float* out, int32_t count);

inline float chorusLineProcessWithSine (ChorusLine& line, float x, float sine)
{
    // index mod the line's size; the size is always chorusLineCapacity, which lets the
    // compiler divide by a constant.
    const auto wrap = [&line] (int32_t index) {
        return line.size == chorusLineCapacity ? index % chorusLineCapacity : index % line.size;
    };

    line.readIndex = wrap (line.readIndex + 1);
    line.writeIndex = wrap (line.writeIndex + 1);
    line.buffer[line.writeIndex] = x;

    const float position = sine * (float) line.depthSamples + (float) line.size + (float) line.readIndex;
    const float frac = position - std::floor (position);
    const int32_t i = wrap ((int32_t) position);
    return (1.0f - frac) * line.buffer[i] + frac * line.buffer[wrap (i + 1)];
}

// `count` samples of silence through a line whose buffer holds only zeros, in a few
// steps: the indices and the modulation phase end exactly where as many calls of
// chorusLineProcess with 0 would leave them, and the buffer stays as it is.
void chorusLineSkipSilence (ChorusLine& line, int32_t count);
