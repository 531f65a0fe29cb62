#include "engine/dsp/ThreeBandEq.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double lowCrossover = 600.0;
constexpr double highCrossover = 3100.0;

// The one-pole's coefficient 2 sin (pi f / rate) keeps its pole between 0 and 1, where it
// is a low-pass that amplifies no frequency, only while f lies below a sixth of the rate.
// At the engine's lowest rates (below ~18.6 kHz for the 3100 Hz crossover) the crossover
// is held there: beyond it the pole turns negative and the cascade resonates at half the
// rate, and beyond half the rate it leaves the unit circle.
double crossoverCoefficient (double crossover, int sampleRate)
{
    return 2.0 * std::sin (std::fmin (crossover / sampleRate, 1.0 / 6.0) * pi);
}
} // namespace

void threeBandEqInit (ThreeBandEq& eq, int sampleRate)
{
    eq = ThreeBandEq {};
    eq.lowGain = eq.midGain = eq.highGain = 1.0;
    threeBandEqSetSampleRate (eq, sampleRate);
}

void threeBandEqSetSampleRate (ThreeBandEq& eq, int sampleRate)
{
    eq.lowCoefficient = crossoverCoefficient (lowCrossover, sampleRate);
    eq.highCoefficient = crossoverCoefficient (highCrossover, sampleRate);
}
