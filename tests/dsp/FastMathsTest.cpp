#include "engine/dsp/FastMaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

// Each approximation against the maths library over the range its users feed it and
// beyond: the largest error in the double result, and how often the single-precision form
// gives another float than the library's sinf or exp2f (and by how much).

namespace
{
constexpr double pi = 3.141592653589793;

struct Sweep
{
    const char* name;
    double from, to;
    double maximumError;
};

// Evenly spaced points plus random ones, so that both ends and the inside are covered.
template <typename Check>
void sweep (double from, double to, Check&& check)
{
    constexpr int steps = 200000;
    for (int i = 0; i <= steps; ++i)
        check (from + (to - from) * i / steps);

    std::mt19937_64 random (7);
    std::uniform_real_distribution<double> uniform (from, to);
    for (int i = 0; i < steps; ++i)
        check (uniform (random));
}

int32_t ulpsApart (float a, float b)
{
    int32_t ia, ib;
    std::memcpy (&ia, &a, sizeof ia);
    std::memcpy (&ib, &b, sizeof ib);
    ia = ia < 0 ? INT32_MIN - ia : ia;
    ib = ib < 0 ? INT32_MIN - ib : ib;
    return std::abs (ia - ib);
}
} // namespace

TEST (FastMaths, SineStaysWithinDoubleRoundingOfTheLibrary)
{
    // Oscillator and LFO arguments lie in 0..2 pi; rotation phases grow without bound, a
    // day at the fastest rotation reaching about 2.7e6 radians.
    const Sweep sweeps[] = {
        { "reduced", -pi / 2, pi / 2, 4e-16 },
        { "one cycle", 0.0, 2.0 * pi, 4e-16 },
        { "negative", -100.0, 0.0, 4e-16 },
        { "an hour of rotation", 0.0, 2.0 * pi * 5.0 * 3600.0, 4e-16 },
        { "a day of rotation", 1e6, 6e6, 4e-16 },
    };

    for (const auto& s : sweeps)
    {
        double worst = 0.0;
        sweep (s.from, s.to, [&] (double x) { worst = std::max (worst, std::fabs (fastSin (x) - std::sin (x))); });
        EXPECT_LT (worst, s.maximumError) << s.name;
        RecordProperty (std::string ("sinMaxError_") + s.name, testing::PrintToString (worst));
    }

    EXPECT_EQ (fastSin (0.0), 0.0);
    EXPECT_EQ (fastSinReduced (0.0), 0.0);
}

TEST (FastMaths, CosineStaysWithinDoubleRoundingOfTheLibrary)
{
    double worst = 0.0;
    sweep (0.0, pi / 2, [&] (double x) { worst = std::max (worst, std::fabs (fastCosReduced (x) - std::cos (x))); });
    EXPECT_LT (worst, 3e-16);
    EXPECT_EQ (fastCosReduced (0.0), 1.0);
}

TEST (FastMaths, PowerOfTwoStaysWithinDoubleRoundingOfTheLibrary)
{
    // Pitch exponents lie in 0..2; whole numbers come out exact.
    double worst = 0.0;
    sweep (-20.0, 20.0, [&] (double x) { worst = std::max (worst, std::fabs (fastExp2 (x) / std::exp2 (x) - 1.0)); });
    EXPECT_LT (worst, 8e-16);

    for (int n = -20; n <= 20; ++n)
        EXPECT_EQ (fastExp2 ((double) n), std::ldexp (1.0, n)) << n;
}

TEST (FastMaths, SinglePrecisionFormsAreCorrectlyRoundedAlmostAlways)
{
    // The float of the double-precision library result is the correctly rounded one except
    // in rare ties; the single-precision library functions are not correctly rounded
    // (about 1 % of sinf and 0.05 % of exp2f results are one ulp off).
    struct Case
    {
        const char* name;
        float (*fast) (float);
        double (*exact) (double);
        float (*single) (float);
        double from, to;
    };
    const Case cases[] = {
        { "sin one cycle", fastSinOfFloat, [] (double x) { return std::sin (x); }, [] (float x) { return std::sin (x); }, 0.0, 2.0 * pi },
        { "sin rotation", fastSinOfFloat, [] (double x) { return std::sin (x); }, [] (float x) { return std::sin (x); }, 0.0, 2.0 * pi * 5.0 * 3600.0 },
        { "exp2 pitch", fastExp2OfFloat, [] (double x) { return std::exp2 (x); }, [] (float x) { return std::exp2 (x); }, 0.0, 2.0 },
        { "exp2 wide", fastExp2OfFloat, [] (double x) { return std::exp2 (x); }, [] (float x) { return std::exp2 (x); }, -30.0, 30.0 },
    };

    for (const auto& c : cases)
    {
        int differing = 0;
        int32_t worstUlps = 0;
        sweep (c.from, c.to, [&] (double x) {
            const auto f = (float) x;
            const float fast = c.fast (f);
            differing += fast != (float) c.exact (f);
            worstUlps = std::max (worstUlps, ulpsApart (fast, c.single (f)));
        });

        EXPECT_LE (differing, 2) << c.name;
        EXPECT_LE (worstUlps, 1) << c.name << ": against the single-precision library function";
    }

    // Next to the zero crossings the sign must be the library's: the squeezed oscillator's
    // pulse flips on it. The floats nearest pi and 2 pi lie on either side of them.
    for (float x : { 3.14159274f, 3.14159250f, 6.28318548f, 6.28318501f, 0.0f, -3.14159274f })
    {
        EXPECT_EQ (std::signbit (fastSinOfFloat (x)), std::signbit (std::sin (x))) << x;
        EXPECT_EQ (fastSinOfFloat (x) > 0.0f, std::sin (x) > 0.0f) << x;
    }
}
