#pragma once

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

// `count` samples of silence through a line whose buffer holds only zeros, in a few
// steps: the indices and the modulation phase end exactly where as many calls of
// chorusLineProcess with 0 would leave them, and the buffer stays as it is.
void chorusLineSkipSilence (ChorusLine& line, int32_t count);
