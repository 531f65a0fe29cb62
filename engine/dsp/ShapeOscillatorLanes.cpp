#include "engine/dsp/ShapeOscillatorLanes.h"

#include "engine/dsp/FastMaths.h"

#include <cmath>

// The steps of ShapeOscillator.cpp written as selects rather than branches, each with the
// same result for every input, NaN included.
namespace
{
constexpr double twoPi = 2.0 * 3.141592653589793;

FAST_MATHS_INLINE float fold (float v)
{
    v = v > 1.0f ? 1.0f - (v - 1.0f) : v;
    return v < 0.0f ? -v : v;
}

FAST_MATHS_INLINE double wrapDown (double p)
{
    return p >= 1.0 ? p - std::floor (p) : p;
}
} // namespace

DSP_LANES_DISPATCH
void shapeOscillatorLanesSetShape (ShapeOscillatorLanes& lanes, int begin, int end, const float* shape, const float* width)
{
    for (int i = begin; i < end; ++i)
    {
        lanes.shape[i] = fold (shape[i]);
        const float folded = fold (width[i]);
        lanes.width[i] = folded >= shapeOscillatorNarrowestWidth ? folded : shapeOscillatorNarrowestWidth;
    }
}

DSP_LANES_DISPATCH
void shapeOscillatorLanesNext (ShapeOscillatorLanes& lanes, int begin, int end, double inverseSampleRate,
                               const double* frequency, double phaseOffset, float* __restrict out)
{
    for (int i = begin; i < end; ++i)
    {
        const double phase = wrapDown (lanes.phase[i] + frequency[i] * inverseSampleRate);
        lanes.phase[i] = phase;

        double p = wrapDown (phase + phaseOffset);
        p = p < 0.0 ? p - std::floor (p) : p;

        const float u = (float) (p / lanes.width[i]);
        const float limited = u <= shapeOscillatorLastCyclePosition ? u : shapeOscillatorLastCyclePosition;
        const float s = fastSinOfFloat ((float) (twoPi * limited));
        const float sign = s > 0.0f ? 1.0f : -1.0f;
        out[i] = s + (sign - s) * lanes.shape[i];
    }
}

void shapeOscillatorLanesLoad (ShapeOscillatorLanes& lanes, int lane, const ShapeOscillator& oscillator)
{
    lanes.phase[lane] = oscillator.phase;
    lanes.shape[lane] = oscillator.shape;
    lanes.width[lane] = oscillator.width;
}

void shapeOscillatorLanesStore (const ShapeOscillatorLanes& lanes, int lane, ShapeOscillator& oscillator)
{
    oscillator.phase = lanes.phase[lane];
    oscillator.shape = lanes.shape[lane];
    oscillator.width = lanes.width[lane];
}
