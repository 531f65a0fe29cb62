#pragma once

// A three-band splitter with fixed crossovers at 600 Hz and 3100 Hz: two cascades of
// four one-pole low-passes and a three-sample delay. With unity gains the bands add up
// to the input delayed by three samples.
struct ThreeBandEq
{
    double lowCoefficient;
    double low1, low2, low3, low4; // the 600 Hz cascade
    double highCoefficient;
    double high1, high2, high3, high4;   // the 3100 Hz cascade
    double history1, history2, history3; // the last three inputs, newest first
    double lowGain, midGain, highGain;
};

// One sample's three bands, each already multiplied by its gain.
struct ThreeBandEqBands
{
    double low;
    double mid;
    double high;
};

// Clears everything, sets the gains to 1 and the coefficients for the rate.
void threeBandEqInit (ThreeBandEq& eq, int sampleRate);

// New coefficients; the filter state stays.
void threeBandEqSetSampleRate (ThreeBandEq& eq, int sampleRate);

// Added at the first stage of each cascade so that decaying state never turns into
// denormal numbers; it cancels in the sum of the bands.
constexpr double threeBandEqAntiDenormal = 1.0 / 4294967295.0;

// Four one-poles in a row, each taking the value just computed by the one before.
inline double threeBandEqCascade (double& s1, double& s2, double& s3, double& s4, double coefficient, double x)
{
    s1 = s1 + coefficient * (x - s1) + threeBandEqAntiDenormal;
    s2 += coefficient * (s1 - s2);
    s3 += coefficient * (s2 - s3);
    s4 += coefficient * (s3 - s4);
    return s4;
}

// One sample's bands. Inline, so that a loop over many samples keeps the state in registers.
inline ThreeBandEqBands threeBandEqProcess (ThreeBandEq& eq, double x)
{
    const double low = threeBandEqCascade (eq.low1, eq.low2, eq.low3, eq.low4, eq.lowCoefficient, x);
    const double highLowPass = threeBandEqCascade (eq.high1, eq.high2, eq.high3, eq.high4, eq.highCoefficient, x);

    const double delayed = eq.history3;
    eq.history3 = eq.history2;
    eq.history2 = eq.history1;
    eq.history1 = x;

    const double high = delayed - highLowPass;
    const double mid = delayed - (high + low);
    return { low * eq.lowGain, mid * eq.midGain, high * eq.highGain };
}
