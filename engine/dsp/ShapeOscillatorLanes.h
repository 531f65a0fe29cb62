#pragma once

#include "engine/dsp/DspLanes.h"
#include "engine/dsp/ShapeOscillator.h"

// Many shape oscillators at one sample rate, stepped together: the fast form of
// shapeOscillatorSetShape and shapeOscillatorNext, with the same waveform and a polynomial
// sine in place of the maths library's.
struct ShapeOscillatorLanes
{
    double phase[dspLaneCapacity];
    float shape[dspLaneCapacity];
    float width[dspLaneCapacity];
};

// Folds and stores shape[i] and width[i] for lanes begin..end - 1, as shapeOscillatorSetShape.
void shapeOscillatorLanesSetShape (ShapeOscillatorLanes& lanes, int begin, int end, const float* shape, const float* width);

// One sample for lanes begin..end - 1: lane i advances by frequency[i] Hz and writes its
// waveform at phase + phaseOffset to out[i], as shapeOscillatorNext.
void shapeOscillatorLanesNext (ShapeOscillatorLanes& lanes, int begin, int end, double inverseSampleRate,
                               const double* frequency, double phaseOffset, float* out);

// Copies an oscillator's phase, shape and width into a lane, and back.
void shapeOscillatorLanesLoad (ShapeOscillatorLanes& lanes, int lane, const ShapeOscillator& oscillator);
void shapeOscillatorLanesStore (const ShapeOscillatorLanes& lanes, int lane, ShapeOscillator& oscillator);
