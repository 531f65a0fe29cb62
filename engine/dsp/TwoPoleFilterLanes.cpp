#include "engine/dsp/TwoPoleFilterLanes.h"

#include "engine/dsp/TwoPoleFilterCoefficients.h"

namespace
{
constexpr double pi = 3.141592653589793;

template <bool highPass, bool masked>
FAST_MATHS_INLINE void process (TwoPoleFilterLanes& f, int begin, int end, double sampleRate,
                                float* __restrict samples, const double* running)
{
    const double highest = twoPoleFilterHighestCutoffRatio * sampleRate;
    const double radiansPerHertz = pi / sampleRate;

    for (int i = begin; i < end; ++i)
    {
        const double cutoff = f.cutoff[i] <= highest ? f.cutoff[i] : highest;
        const auto [a0, b1, b2] = twoPoleFilterFastCoefficients (cutoff * radiansPerHertz, f.damping[i]);

        const float input = samples[i];
        const double x = input;
        const double y = a0 * x + 2.0 * a0 * f.x1[i] + a0 * f.x2[i] - b1 * f.y1[i] - b2 * f.y2[i];
        const float rounded = (float) y;

        const bool runs = ! masked || running[i] != 0.0;
        const double x1 = f.x1[i], y1 = f.y1[i];
        f.x2[i] = runs ? x1 : f.x2[i];
        f.x1[i] = runs ? x : x1;
        f.y2[i] = runs ? y1 : f.y2[i];
        f.y1[i] = runs ? (double) rounded : y1;
        samples[i] = highPass ? rounded - input : rounded;
    }
}

template <bool highPass>
FAST_MATHS_INLINE void process (TwoPoleFilterLanes& f, int begin, int end, double sampleRate, float* samples,
                                const double* running)
{
    if (running != nullptr)
        process<highPass, true> (f, begin, end, sampleRate, samples, running);
    else
        process<highPass, false> (f, begin, end, sampleRate, samples, running);
}
} // namespace

DSP_LANES_DISPATCH
void twoPoleFilterLanesProcessLowPass (TwoPoleFilterLanes& lanes, int begin, int end, double sampleRate,
                                       float* samples, const double* running)
{
    process<false> (lanes, begin, end, sampleRate, samples, running);
}

DSP_LANES_DISPATCH
void twoPoleFilterLanesProcessHighPass (TwoPoleFilterLanes& lanes, int begin, int end, double sampleRate,
                                        float* samples, const double* running)
{
    process<true> (lanes, begin, end, sampleRate, samples, running);
}

void twoPoleFilterLanesLoad (TwoPoleFilterLanes& lanes, int lane, const TwoPoleFilter& filter)
{
    lanes.cutoff[lane] = filter.cutoff;
    lanes.damping[lane] = filter.damping;
    lanes.x1[lane] = filter.x1;
    lanes.x2[lane] = filter.x2;
    lanes.y1[lane] = filter.y1;
    lanes.y2[lane] = filter.y2;
}

void twoPoleFilterLanesStore (const TwoPoleFilterLanes& lanes, int lane, TwoPoleFilter& filter)
{
    filter.cutoff = lanes.cutoff[lane];
    filter.damping = lanes.damping[lane];
    filter.x1 = lanes.x1[lane];
    filter.x2 = lanes.x2[lane];
    filter.y1 = lanes.y1[lane];
    filter.y2 = lanes.y2[lane];
}
