#include "engine/dsp/TwoPoleFilterLanes.h"

#include "engine/dsp/FastMaths.h"

namespace
{
constexpr double pi = 3.141592653589793;

// With s = sin w and k = cos w, 1 / tan w = k / s. The coefficients of the straightforward
// form, multiplied above and below by s^2, share the one denominator s^2 + d s k + k^2.
template <bool highPass>
FAST_MATHS_INLINE void process (TwoPoleFilterLanes& f, int count, double sampleRate, float* __restrict samples)
{
    const double highest = twoPoleFilterHighestCutoffRatio * sampleRate;
    const double radiansPerHertz = pi / sampleRate;

    for (int i = 0; i < count; ++i)
    {
        const double cutoff = f.cutoff[i] <= highest ? f.cutoff[i] : highest;
        const double w = cutoff * radiansPerHertz;
        const double s = fastSinReduced (w);
        const double k = fastCosReduced (w);
        const double ss = s * s, kk = k * k, dsk = f.damping[i] * s * k;
        const double r = 1.0 / (ss + dsk + kk);

        const double a0 = ss * r;
        const double b1 = 2.0 * (ss - kk) * r;
        const double b2 = (ss - dsk + kk) * r;

        const float input = samples[i];
        const double x = input;
        const double y = a0 * x + 2.0 * a0 * f.x1[i] + a0 * f.x2[i] - b1 * f.y1[i] - b2 * f.y2[i];
        const float rounded = (float) y;

        f.x2[i] = f.x1[i];
        f.x1[i] = x;
        f.y2[i] = f.y1[i];
        f.y1[i] = rounded;
        samples[i] = highPass ? rounded - input : rounded;
    }
}
} // namespace

DSP_LANES_DISPATCH
void twoPoleFilterLanesProcessLowPass (TwoPoleFilterLanes& lanes, int count, double sampleRate, float* samples)
{
    process<false> (lanes, count, sampleRate, samples);
}

DSP_LANES_DISPATCH
void twoPoleFilterLanesProcessHighPass (TwoPoleFilterLanes& lanes, int count, double sampleRate, float* samples)
{
    process<true> (lanes, count, sampleRate, samples);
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
