#pragma once

#include <juce_core/juce_core.h>

// The short value texts the value popup shows while a control is dragged. Fixed-point
// numbers round halves away from zero whatever the platform's printf does.

// "440.00 Hz", "20.0 kHz": kHz from 1000 Hz on, tested before rounding (999.999 with two
// decimals gives "1000.00 Hz").
juce::String formatFrequency (float hz, int decimals);

// A linear gain in dB: formatDecibels (20 log10 linear), "-inf dB" at 0.00001 and below.
juce::String formatGain (float linear);

// "0.00 dB"; above 6 dB whole decibels ("7 dB"); from -10 dB down one decimal
// ("-10.0 dB"); below -99.99 dB "-inf dB".
juce::String formatDecibels (float dB);

// "50.0 ms" below 0.1 s, "500 ms" below 1 s, "1.000 s" below 10 s, "10.00 s" from 10 s.
juce::String formatSeconds (float seconds);

// A fraction as a percentage (1.0 is "100%"): "0.50%" below 0.01, "5.0%" below 0.1, whole
// percents (truncated) from 0.1 on.
juce::String formatPercent (float fraction);
