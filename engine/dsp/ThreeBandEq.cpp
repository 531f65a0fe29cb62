#include "engine/dsp/ThreeBandEq.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double lowCrossover = 600.0;
constexpr double highCrossover = 3100.0;

} // namespace

void threeBandEqInit (ThreeBandEq& eq, int sampleRate)
{
    eq = ThreeBandEq {};
    eq.lowGain = eq.midGain = eq.highGain = 1.0;
    threeBandEqSetSampleRate (eq, sampleRate);
}

void threeBandEqSetSampleRate (ThreeBandEq& eq, int sampleRate)
{
    eq.lowCoefficient = 2.0 * std::sin (lowCrossover / sampleRate * pi);
    eq.highCoefficient = 2.0 * std::sin (highCrossover / sampleRate * pi);
}
