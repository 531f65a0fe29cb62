#pragma once

#include <cstdint>
#include <cstring>

// Polynomial sine, cosine and 2^x for the voices' per-sample maths, in double precision
// and without branches or library calls, so that a loop over many voices vectorises.
// Over the ranges stated each is within a few double roundings of the exact value (the
// polynomials are near-minimax fits), so the single-precision forms give the same float as
// a correctly rounded sinf or exp2f except where the exact value lies within about 1e-15
// of a rounding midpoint, and then differ by one ulp.

#if defined(__GNUC__)
    #define FAST_MATHS_INLINE inline __attribute__ ((always_inline))
#else
    #define FAST_MATHS_INLINE inline
#endif

namespace fastMathsDetail
{
// Adding this to a double below 2^51 in magnitude rounds it to an integer held in the low
// bits of the sum.
constexpr double roundingShift = 6755399441055744.0; // 1.5 * 2^52

// Pi in three parts: the first has 32 significant bits, so k * part for |k| < 2^21 is
// exact and the reduction x - k pi keeps full precision up to |x| of about 6e6.
constexpr double piPart1 = 3.1415926534682512;
constexpr double piPart2 = 1.21542009963449e-10;
constexpr double piPart3 = 1.6667485837041758e-19;
constexpr double inversePi = 0.3183098861837907;

FAST_MATHS_INLINE uint64_t bitsOf (double x)
{
    uint64_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    return bits;
}

FAST_MATHS_INLINE double fromBits (uint64_t bits)
{
    double x;
    std::memcpy (&x, &bits, sizeof x);
    return x;
}
} // namespace fastMathsDetail

// The polynomials are evaluated by Estrin's scheme: pairs of terms side by side, then
// pairs of pairs, which shortens the chain of dependent multiplications and additions that
// a loop over many lanes waits on (Horner's rule would make it as long as the degree).

// sin(r) for |r| <= pi/2: r + r^3 P(r^2). The fit's own error is below 1.3e-18; with the
// roundings the result lies within 3.4e-16 of the maths library's.
FAST_MATHS_INLINE double fastSinReduced (double r)
{
    const double t = r * r, t2 = t * t, t4 = t2 * t2;
    const double p01 = -0.16666666666666666 + 0.008333333333333316 * t;
    const double p23 = -0.00019841269841254974 + 2.7557319219163234e-06 * t;
    const double p45 = -2.5052107616996182e-08 + 1.6058977312464087e-10 * t;
    const double p67 = -7.643970296798572e-13 + 2.7314447669863995e-15 * t;
    const double p = (p01 + p23 * t2) + (p45 + p67 * t2) * t4;
    return r + r * t * p;
}

// cos(r) for |r| <= pi/2: a polynomial in r^2. Fit error below 4e-18; within 2.8e-16 of
// the maths library's.
FAST_MATHS_INLINE double fastCosReduced (double r)
{
    const double t = r * r, t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    const double p01 = 1.0 - 0.4999999999999997 * t;
    const double p23 = 0.04166666666666388 - 0.001388888888877299 * t;
    const double p45 = 2.4801587277414926e-05 - 2.755731639102575e-07 * t;
    const double p67 = 2.0876561839933163e-09 - 1.1462901901757276e-11 * t;
    return (p01 + p23 * t2) + (p45 + p67 * t2) * t4 + 4.608977003001797e-14 * t8;
}

// sin(x) for |x| below about 6e6: x is reduced by the nearest multiple k of pi, whose
// parity sets the sign. The reduction is exact enough that the sign is right even next to
// the zero crossings, where a squeezed oscillator decides between +1 and -1.
FAST_MATHS_INLINE double fastSin (double x)
{
    using namespace fastMathsDetail;
    const double shifted = x * inversePi + roundingShift;
    const double k = shifted - roundingShift;
    const double r = ((x - k * piPart1) - k * piPart2) - k * piPart3;
    const uint64_t oddHalfTurn = bitsOf (shifted) << 63;
    return fromBits (bitsOf (fastSinReduced (r)) ^ oddHalfTurn);
}

// sinf of a single-precision argument.
FAST_MATHS_INLINE float fastSinOfFloat (float x)
{
    return (float) fastSin ((double) x);
}

// 2^x for |x| below 1000: x = n + f with n the nearest integer and |f| <= 1/2; 2^f is a
// polynomial (fit error 2.2e-16 relative, within 6.7e-16 of the maths library's with the
// roundings) and n goes into the exponent, so whole numbers come out exact.
FAST_MATHS_INLINE double fastExp2 (double x)
{
    using namespace fastMathsDetail;
    const double shifted = x + roundingShift;
    const double n = shifted - roundingShift;
    const double f = x - n;

    const double f2 = f * f, f4 = f2 * f2, f8 = f4 * f4;
    const double p01 = 1.0 + 0.69314718055995 * f;
    const double p23 = 0.24022650695910097 + 0.05550410866444772 * f;
    const double p45 = 0.009618129107606888 + 0.0013333558230164974 * f;
    const double p67 = 0.0001540353044173605 + 1.5252657260200837e-05 * f;
    const double p89 = 1.321544258792169e-06 + 1.0208690299958306e-07 * f;
    const double p = (p01 + p23 * f2) + (p45 + p67 * f2) * f4 + (p89 + 7.072585949269223e-09 * f2) * f8;

    // The low bits of the shifted sum are n in two's complement: add n to the exponent.
    return fromBits (bitsOf (p) + ((bitsOf (shifted) - bitsOf (roundingShift)) << 52));
}

// exp2f of a single-precision argument.
FAST_MATHS_INLINE float fastExp2OfFloat (float x)
{
    return (float) fastExp2 ((double) x);
}
