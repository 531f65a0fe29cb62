#pragma once

#include "engine/dsp/DspLanes.h"
#include "engine/dsp/TwoPoleFilter.h"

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
