/*
 * Six benchmarks pair a maths-library function with its fast counterpart, each pair over the same
 * argument range. Every one goes through perCall, which builds the arguments once and then times
 * one call per argument.
 */
#include "bench/dsp/PerSample.h"
#include "engine/dsp/FastMaths.h"

#include <cmath>

// The maths library's sinf, tan and exp2f against the polynomial forms the voices use, one
// call per sample over a block of arguments in the voices' ranges.

namespace
{
template <typename Function>
void perCall (benchmark::State& state, float from, float to, Function&& function)
{
    const auto& input = benchInput();
    float arguments[benchBlockSize];
    for (int n = 0; n < benchBlockSize; ++n)
        arguments[n] = from + (to - from) * (input[(size_t) n] + 0.5f);

    for (auto _ : state)
    {
        // Reset each iteration so that only this pass's calls feed the value kept from the
        // optimiser.
        float sum = 0.0f;
        for (float x : arguments)
            sum += function (x);
        benchmark::DoNotOptimize (sum);
    }

    reportPerSample (state);
}

constexpr float twoPi = 6.2831853f;
// Just under π/2, where the tangent diverges; the lower bound of 1e-4 keeps the cotangent clear of
// division by zero at 0.
constexpr float highestFilterAngle = 0.49f * 3.1415927f;
} // namespace

static void librarySinf (benchmark::State& s)
{
    perCall (s, 0.0f, twoPi, [] (float x) { return std::sin (x); });
}
static void fastSinf (benchmark::State& s) { perCall (s, 0.0f, twoPi, fastSinOfFloat); }
static void libraryTan (benchmark::State& s)
{
    // Computed in double and inverted, so the library side yields the same cotangent that the fast
    // side computes.
    perCall (s, 1e-4f, highestFilterAngle, [] (float x) { return (float) (1.0 / std::tan ((double) x)); });
}
static void fastCotangent (benchmark::State& s)
{
    perCall (s, 1e-4f, highestFilterAngle, [] (float x) { return (float) (fastCosReduced (x) / fastSinReduced (x)); });
}
static void libraryExp2f (benchmark::State& s)
{
    perCall (s, 0.0f, 2.0f, [] (float x) { return std::exp2 (x); });
}
static void fastExp2f (benchmark::State& s) { perCall (s, 0.0f, 2.0f, fastExp2OfFloat); }

BENCHMARK (librarySinf);
BENCHMARK (fastSinf);
BENCHMARK (libraryTan);
BENCHMARK (fastCotangent);
BENCHMARK (libraryExp2f);
BENCHMARK (fastExp2f);
