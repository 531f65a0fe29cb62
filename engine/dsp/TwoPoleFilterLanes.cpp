/*
 * Steps many two-pole filters at one rate in a single loop over lanes, with each sample's
 * coefficients computed per lane from its cutoff and damping. Load and Store move one filter's
 * settings and memory between a lane and the filter. Templates choose at compile time between
 * low-pass or high-pass output and whether a running mask is read, so the loop body has no such
 * branch.
 */
#include "engine/dsp/TwoPoleFilterLanes.h"

namespace
{
constexpr double pi = 3.141592653589793;

template <bool highPass, bool masked>
FAST_MATHS_INLINE void process (TwoPoleFilterLanes& f, int begin, int end, double sampleRate,
                                float* __restrict samples, const double* running)
{
    // Both depend only on the rate, so they are worked out once per call. At 48000 Hz, highest is
    // 23520 Hz and radiansPerHertz is about 6.545e-5.
    const double highest = twoPoleFilterHighestCutoffRatio * sampleRate;
    const double radiansPerHertz = pi / sampleRate;

    for (int i = begin; i < end; ++i)
    {
        const auto coefficients = twoPoleFilterLaneCoefficients (f.cutoff[i], f.damping[i], highest, radiansPerHertz);
        const float input = samples[i];
        // A lane whose running entry is 0 still writes an output sample but keeps its memory. The
        // step chooses by select, not by branch.
        const bool runs = ! masked || running[i] != 0.0;
        const float rounded = twoPoleFilterLaneStep (coefficients, input, f.x1[i], f.x2[i], f.y1[i], f.y2[i], runs);
        // The high-pass output is low-pass minus input, as in TwoPoleFilter, so y1 and y2 hold
        // low-pass values in both forms.
        samples[i] = highPass ? rounded - input : rounded;
    }
}

template <bool highPass>
FAST_MATHS_INLINE void process (TwoPoleFilterLanes& f, int begin, int end, double sampleRate, float* samples,
                                const double* running)
{
    // A null mask picks the unmasked loop, which never reads running.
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
    // sampleRate, the coefficient fields and the fast forms' cached settings are not copied; each
    // processing call passes the rate instead.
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
