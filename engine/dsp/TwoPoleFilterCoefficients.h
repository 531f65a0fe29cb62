#pragma once

#include "engine/dsp/FastMaths.h"

// The two-pole filter's bilinear coefficients without a tangent, for its fast forms. With
// s = sin w and k = cos w, 1 / tan w = k / s: the straightforward coefficients, multiplied
// above and below by s^2, share the one denominator s^2 + d s k + k^2, so a sample takes a
// single division. w = pi * cutoff / sampleRate must lie in 0..pi/2 (cutoffs are held
// below 0.49 of the rate); a1 = 2 a0 and a2 = a0 as ever.
struct TwoPoleFilterCoefficients
{
    double a0, b1, b2;
};

FAST_MATHS_INLINE TwoPoleFilterCoefficients twoPoleFilterFastCoefficients (double w, double damping)
{
    const double s = fastSinReduced (w);
    const double k = fastCosReduced (w);
    const double ss = s * s, kk = k * k, dsk = damping * s * k;
    const double r = 1.0 / (ss + dsk + kk);
    return { ss * r, 2.0 * (ss - kk) * r, (ss - dsk + kk) * r };
}
