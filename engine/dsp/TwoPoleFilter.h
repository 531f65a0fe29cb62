#pragma once

// A resonant two-pole filter by the bilinear method. Its coefficients come from the
// current cutoff and damping at every sample, so changes take effect at once.
// The user owns it and writes cutoff, damping and sampleRate directly.
struct TwoPoleFilter
{
    double cutoff;             // Hz, written before every sample
    double damping;            // sqrt(2) is flat; smaller values peak at the cutoff
    double sampleRate;         // Hz
    double a0, a1, a2, b1, b2; // the last sample's coefficients
    double c;                  // the last 1 / tan(pi * cutoff / sampleRate)
    double x1, x2;             // the previous two inputs
    double y1, y2;             // the previous two low-pass outputs, rounded to single precision

    // The settings the fast forms last computed their coefficients from: while cutoff,
    // damping and rate stay the same, they use the same coefficients again.
    double fastCutoff, fastDamping, fastSampleRate;
};

// Cutoffs are held below this fraction of the sample rate: at half the rate and above the
// tangent turns negative or infinite and the filter unstable. Users limit their cutoffs to
// 20 kHz, which only reaches this at engine rates below about 41 kHz.
constexpr double twoPoleFilterHighestCutoffRatio = 0.49;

// One low-pass sample; unity gain at 0 Hz.
float twoPoleFilterProcessLowPass (TwoPoleFilter& filter, float x);

// One sample of the same filter returned as low-pass output minus input: the high-pass
// response with inverted sign. The state holds low-pass values as in the low-pass form.
float twoPoleFilterProcessHighPass (TwoPoleFilter& filter, float x);

// The fast forms of both: the same response and fields, with the coefficients taken from a
// polynomial sine and cosine of the cutoff angle instead of the maths library's tangent
// (see TwoPoleFilterCoefficients.h), and computed again only when a setting moved.
float twoPoleFilterProcessLowPassFast (TwoPoleFilter& filter, float x);
float twoPoleFilterProcessHighPassFast (TwoPoleFilter& filter, float x);

// Clears the memory; coefficients and settings stay.
void twoPoleFilterReset (TwoPoleFilter& filter);

// The fast forms in two parts, for a loop over many samples with settings that do not
// move: the coefficients for the current settings, computed only when a setting moved since
// they were; then one low-pass sample with them, inline.
void twoPoleFilterPrepareFast (TwoPoleFilter& filter);

inline float twoPoleFilterApply (TwoPoleFilter& f, float input)
{
    const double x = input;
    const double y = f.a0 * x + f.a1 * f.x1 + f.a2 * f.x2 - f.b1 * f.y1 - f.b2 * f.y2;
    const float rounded = (float) y;

    f.x2 = f.x1;
    f.x1 = x;
    f.y2 = f.y1;
    f.y1 = rounded;
    return rounded;
}
