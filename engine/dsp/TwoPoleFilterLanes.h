#pragma once

#include "engine/dsp/DspLanes.h"
#include "engine/dsp/TwoPoleFilter.h"
#include "engine/dsp/TwoPoleFilterCoefficients.h"

// Many two-pole filters at one sample rate, stepped together: the fast form of
// twoPoleFilterProcessLowPass and twoPoleFilterProcessHighPass. The same response, with
// the tangent's bilinear coefficients taken from a polynomial sine and cosine of
// pi * cutoff / sampleRate and a single division per sample; the coefficient fields of
// TwoPoleFilter are not kept here.
struct TwoPoleFilterLanes
{
    double cutoff[dspLaneCapacity]; // Hz, written before every sample
    double damping[dspLaneCapacity];
    double x1[dspLaneCapacity], x2[dspLaneCapacity]; // the previous two inputs
    double y1[dspLaneCapacity], y2[dspLaneCapacity]; // the previous two low-pass outputs
};

// One lane's coefficients for a cutoff at a rate: the cutoff held below the filter's
// highest ratio of the rate (`highest`, in Hz), then the angle from `radiansPerHertz`
// (pi / rate).
FAST_MATHS_INLINE TwoPoleFilterCoefficients twoPoleFilterLaneCoefficients (double cutoff, double damping, double highest,
                                                                           double radiansPerHertz)
{
    const double limited = cutoff <= highest ? cutoff : highest;
    return twoPoleFilterFastCoefficients (limited * radiansPerHertz, damping);
}

// One lane's low-pass sample with these coefficients; its memory moves on only when `runs`.
FAST_MATHS_INLINE float twoPoleFilterLaneStep (const TwoPoleFilterCoefficients& c, float input, double& x1, double& x2,
                                               double& y1, double& y2, bool runs)
{
    const double x = input;
    const double y = c.a0 * x + 2.0 * c.a0 * x1 + c.a0 * x2 - c.b1 * y1 - c.b2 * y2;
    const float rounded = (float) y;

    const double previousX = x1, previousY = y1;
    x2 = runs ? previousX : x2;
    x1 = runs ? x : previousX;
    y2 = runs ? previousY : y2;
    y1 = runs ? (double) rounded : previousY;
    return rounded;
}

// One sample for lanes begin..end - 1, in place: samples[i] is lane i's input and becomes
// its output (low-pass, or low-pass minus input for the high-pass form). Lanes whose
// `running` entry is 0 keep their memory; a null `running` runs them all.
void twoPoleFilterLanesProcessLowPass (TwoPoleFilterLanes& lanes, int begin, int end, double sampleRate,
                                       float* samples, const double* running);
void twoPoleFilterLanesProcessHighPass (TwoPoleFilterLanes& lanes, int begin, int end, double sampleRate,
                                        float* samples, const double* running);

// Copies a filter's settings and memory into a lane, and back.
void twoPoleFilterLanesLoad (TwoPoleFilterLanes& lanes, int lane, const TwoPoleFilter& filter);
void twoPoleFilterLanesStore (const TwoPoleFilterLanes& lanes, int lane, TwoPoleFilter& filter);
