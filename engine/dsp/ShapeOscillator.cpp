#include "engine/dsp/ShapeOscillator.h"

#include "engine/dsp/FastMaths.h"

#include <cmath>

namespace
{
constexpr double twoPi = 2.0 * 3.141592653589793;

float fold (float v)
{
    if (v > 1.0f)
        v = 1.0f - (v - 1.0f);
    if (v < 0.0f)
        v = -v;
    return v;
}

// Brings a phase into 0..1 by whole cycles. The same as subtracting or adding 1 until it
// is in range, without a loop that could spin on a huge value.
double wrapDown (double p)
{
    return p >= 1.0 ? p - std::floor (p) : p;
}
} // namespace

void shapeOscillatorSetShape (ShapeOscillator& oscillator, float shape, float width)
{
    oscillator.shape = fold (shape);
    oscillator.width = std::fmax (fold (width), shapeOscillatorNarrowestWidth);
}

float shapeOscillatorNext (ShapeOscillator& oscillator, double frequency, double phaseOffset)
{
    oscillator.phase = wrapDown (oscillator.phase + frequency * (1.0 / oscillator.sampleRate));

    double p = wrapDown (oscillator.phase + phaseOffset);
    if (p < 0.0)
        p -= std::floor (p);

    const float u = std::fmin ((float) (p / oscillator.width), shapeOscillatorLastCyclePosition);
    // A correctly rounded sinf (the maths library's is one unit off now and then), the same
    // as the lanes': a unit more or less at a zero crossing would move a pulse's edge.
    const float s = fastSinOfFloat ((float) (twoPi * u));
    const float sign = s > 0.0f ? 1.0f : -1.0f;
    return s + (sign - s) * oscillator.shape;
}
