#include "engine/dsp/ThreeBandEq.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double lowCrossover = 600.0;
constexpr double highCrossover = 3100.0;

// Added at the first stage of each cascade so that decaying state never turns into
// denormal numbers; it cancels in the sum of the bands.
constexpr double antiDenormal = 1.0 / 4294967295.0;

double cascade (double& s1, double& s2, double& s3, double& s4, double coefficient, double x)
{
    s1 = s1 + coefficient * (x - s1) + antiDenormal;
    s2 += coefficient * (s1 - s2);
    s3 += coefficient * (s2 - s3);
    s4 += coefficient * (s3 - s4);
    return s4;
}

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

ThreeBandEqBands threeBandEqProcess (ThreeBandEq& eq, double x)
{
    const double low = cascade (eq.low1, eq.low2, eq.low3, eq.low4, eq.lowCoefficient, x);
    const double highLowPass = cascade (eq.high1, eq.high2, eq.high3, eq.high4, eq.highCoefficient, x);

    const double delayed = eq.history3;
    eq.history3 = eq.history2;
    eq.history2 = eq.history1;
    eq.history1 = x;

    const double high = delayed - highLowPass;
    const double mid = delayed - (high + low);
    return { low * eq.lowGain, mid * eq.midGain, high * eq.highGain };
}
