/*
 * Builds the bilinear low-pass coefficients from cutoff, damping and rate, then applies them with
 * twoPoleFilterApply. The straightforward forms use the library tangent at every sample. The fast
 * forms use polynomial sine and cosine, and compute again only when a setting changed. High-pass
 * forms return low-pass minus input.
 */
#include "engine/dsp/TwoPoleFilter.h"

#include "engine/dsp/TwoPoleFilterCoefficients.h"

#include <cmath>

namespace
{
constexpr double pi = 3.141592653589793;

double limitedCutoff (const TwoPoleFilter& f)
{
    return std::fmin (f.cutoff, twoPoleFilterHighestCutoffRatio * f.sampleRate);
}

float lowPassStep (TwoPoleFilter& f, float input)
{
    // Example: a cutoff of 1000 Hz at 48000 Hz gives c = 1/tan(pi/48), about 15.26. A cutoff of
    // 30000 Hz is first held to 0.49 × 48000 = 23520 Hz.
    const double c = 1.0 / std::tan (pi * limitedCutoff (f) / f.sampleRate);
    const double a0 = 1.0 / (1.0 + f.damping * c + c * c);

    f.c = c;
    f.a0 = a0;
    f.a1 = 2.0 * a0;
    f.a2 = a0;
    f.b1 = 2.0 * (1.0 - c * c) * a0;
    f.b2 = (1.0 - f.damping * c + c * c) * a0;
    return twoPoleFilterApply (f, input);
}

// The rate test keeps an all-zero filter, whose cached settings match its own, from being taken as
// already prepared.
void prepareFast (TwoPoleFilter& f)
{
    // The coefficients depend on nothing else.
    if (f.cutoff == f.fastCutoff && f.damping == f.fastDamping && f.sampleRate == f.fastSampleRate
        && f.sampleRate > 0.0)
        return;

    f.fastCutoff = f.cutoff;
    f.fastDamping = f.damping;
    f.fastSampleRate = f.sampleRate;

    const double w = pi * limitedCutoff (f) / f.sampleRate;
    const auto [a0, b1, b2] = twoPoleFilterFastCoefficients (w, f.damping);

    // c is kept current as in the straightforward form, from the same polynomial cosine and sine.
    f.c = fastCosReduced (w) / fastSinReduced (w);
    f.a0 = a0;
    f.a1 = 2.0 * a0;
    f.a2 = a0;
    f.b1 = b1;
    f.b2 = b2;
}

float fastLowPassStep (TwoPoleFilter& f, float input)
{
    prepareFast (f);
    return twoPoleFilterApply (f, input);
}

} // namespace

float twoPoleFilterProcessLowPass (TwoPoleFilter& filter, float x)
{
    return lowPassStep (filter, x);
}

float twoPoleFilterProcessHighPass (TwoPoleFilter& filter, float x)
{
    return lowPassStep (filter, x) - x;
}

float twoPoleFilterProcessLowPassFast (TwoPoleFilter& filter, float x)
{
    return fastLowPassStep (filter, x);
}

float twoPoleFilterProcessHighPassFast (TwoPoleFilter& filter, float x)
{
    return fastLowPassStep (filter, x) - x;
}

void twoPoleFilterPrepareFast (TwoPoleFilter& filter)
{
    prepareFast (filter);
}

void twoPoleFilterReset (TwoPoleFilter& filter)
{
    filter.x1 = filter.x2 = 0.0;
    filter.y1 = filter.y2 = 0.0;
}
