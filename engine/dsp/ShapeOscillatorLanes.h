#pragma once

#include "engine/dsp/DspLanes.h"
#include "engine/dsp/FastMaths.h"
#include "engine/dsp/ShapeOscillator.h"

#include <cmath>

// Many shape oscillators at one sample rate, stepped together: the fast form of
// shapeOscillatorSetShape and shapeOscillatorNext, with the same waveform and the same
// polynomial sine. The steps of one lane are written as selects rather than branches, each
// with the straightforward oscillator's result for every input, NaN included, so that loops
// over lanes (and over frames) vectorise.
struct ShapeOscillatorLanes
{
    double phase[dspLaneCapacity];
    float shape[dspLaneCapacity];
    float width[dspLaneCapacity];
};

// A value above 1 folded back below it, then a negative one to its magnitude.
FAST_MATHS_INLINE float shapeOscillatorFold (float v)
{
    v = v > 1.0f ? 1.0f - (v - 1.0f) : v;
    return v < 0.0f ? -v : v;
}

// The folded width, no narrower than the narrowest.
FAST_MATHS_INLINE float shapeOscillatorFoldWidth (float width)
{
    const float folded = shapeOscillatorFold (width);
    return folded >= shapeOscillatorNarrowestWidth ? folded : shapeOscillatorNarrowestWidth;
}

// A phase brought into 0..1 by whole cycles, from above.
FAST_MATHS_INLINE double shapeOscillatorWrapDown (double p)
{
    return p >= 1.0 ? p - std::floor (p) : p;
}

// The phase after one sample at this frequency.
FAST_MATHS_INLINE double shapeOscillatorAdvance (double phase, double frequency, double inverseSampleRate)
{
    return shapeOscillatorWrapDown (phase + frequency * inverseSampleRate);
}

// The waveform at phase + phaseOffset for a folded shape and width.
FAST_MATHS_INLINE float shapeOscillatorWaveform (double phase, double phaseOffset, float shape, float width)
{
    constexpr double twoPi = 2.0 * 3.141592653589793;

    double p = shapeOscillatorWrapDown (phase + phaseOffset);
    p = p < 0.0 ? p - std::floor (p) : p;

    const float u = (float) (p / width);
    const float limited = u <= shapeOscillatorLastCyclePosition ? u : shapeOscillatorLastCyclePosition;
    const float s = fastSinOfFloat ((float) (twoPi * limited));
    const float sign = s > 0.0f ? 1.0f : -1.0f;
    return s + (sign - s) * shape;
}

// Folds and stores shape[i] and width[i] for lanes begin..end - 1, as shapeOscillatorSetShape.
void shapeOscillatorLanesSetShape (ShapeOscillatorLanes& lanes, int begin, int end, const float* shape, const float* width);

// One sample for lanes begin..end - 1: lane i advances by frequency[i] Hz and writes its
// waveform at phase + phaseOffset to out[i], as shapeOscillatorNext.
void shapeOscillatorLanesNext (ShapeOscillatorLanes& lanes, int begin, int end, double inverseSampleRate,
                               const double* frequency, double phaseOffset, float* out);

// Copies an oscillator's phase, shape and width into a lane, and back.
void shapeOscillatorLanesLoad (ShapeOscillatorLanes& lanes, int lane, const ShapeOscillator& oscillator);
void shapeOscillatorLanesStore (const ShapeOscillatorLanes& lanes, int lane, ShapeOscillator& oscillator);
