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

ThreeBandEqBands threeBandEqProcess (ThreeBandEq& eq, double x);
