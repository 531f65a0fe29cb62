#include "toolkit/ValueFormatters.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// value written with exactly `decimals` digits after the point, halves rounded away
// from zero. A float times 10^decimals is exact in a double up to 7 decimals, so the
// rounding sees the true value.
juce::String fixedPoint (float value, int decimals)
{
    decimals = juce::jlimit (0, 15, decimals);
    char text[64];

    if (! std::isfinite (value))
    {
        std::snprintf (text, sizeof (text), "%.*f", decimals, (double) value);
        return text;
    }

    const double scaled = std::round (std::abs ((double) value) * std::pow (10.0, decimals));
    char digits[64];
    std::snprintf (digits, sizeof (digits), "%.0f", scaled);

    juce::String number (digits);

    if (decimals > 0)
    {
        number = number.paddedLeft ('0', decimals + 1);
        number = number.dropLastCharacters (decimals) + "." + number.getLastCharacters (decimals);
    }

    return (value < 0.0f ? "-" : "") + number;
}

// An int from a float already rounded or to be truncated; out-of-range values are
// held at the int's limits instead of overflowing.
int toInt (float value)
{
    if (std::isnan (value))
        return 0;

    return (int) juce::jlimit ((double) std::numeric_limits<int>::min(),
                               (double) std::numeric_limits<int>::max(), (double) value);
}
}

juce::String formatFrequency (float hz, int decimals)
{
    const char* unit = "Hz";

    if (hz >= 1000.0f)
    {
        hz = hz * 0.001f;
        unit = "kHz";
    }

    return fixedPoint (hz, decimals) + " " + unit;
}

juce::String formatGain (float linear)
{
    const float dB = linear <= 0.00001f ? -100.0f : 20.0f * std::log10 (linear);
    return formatDecibels (dB);
}

juce::String formatDecibels (float dB)
{
    int decimals = 2;

    if (dB > 6.0f)
    {
        dB = std::round (dB);
        decimals = 0;
    }

    if (dB <= -10.0f)
        decimals = 1;

    if (dB < -99.99f)
        return "-inf dB";

    const auto number = decimals == 0 ? juce::String (toInt (dB)) : fixedPoint (dB, decimals);
    return number + " dB";
}

juce::String formatSeconds (float seconds)
{
    auto text = fixedPoint (seconds, 3) + " s";

    if (seconds >= 10.0f)
        text = fixedPoint (seconds, 2) + " s";

    if (seconds < 1.0f)
        text = juce::String (toInt (std::round (seconds * 1000.0f))) + " ms";

    if (seconds < 0.1f)
        text = fixedPoint (seconds * 1000.0f, 1) + " ms";

    return text;
}

juce::String formatPercent (float fraction)
{
    if (fraction == 1.0f)
        return "100%";

    juce::String number;

    if (fraction < 0.01f)
        number = fixedPoint (fraction * 100.0f, 2);
    else if (fraction < 0.1f)
        number = fixedPoint (fraction * 100.0f, 1);
    else
        number = juce::String (toInt (fraction * 100.0f));

    return number + "%";
}
