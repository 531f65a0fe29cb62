/*
 * Table tests of the text formatters for frequency, gain, decibels, seconds and percent; each case
 * pins a branch edge or a rounding rule, such as a unit or a number of decimals being chosen from
 * the unrounded value.
 */
#include "toolkit/ValueFormatters.h"

#include <gtest/gtest.h>

namespace
{
// One input and its expected text, shared by the formatters that take a single value.
struct Case
{
    float value;
    const char* text;
};
}

TEST (ValueFormatters, Frequency)
{
    const struct
    {
        float hz;
        int decimals;
        const char* text;
    } cases[] = {
        { 440.0f, 2, "440.00 Hz" },
        { 20000.0f, 1, "20.0 kHz" },
        { 999.999f, 2, "1000.00 Hz" }, // the unit is chosen before rounding
        { 1000.0f, 2, "1.00 kHz" },
        { 12.345f, 1, "12.3 Hz" },
        { 0.5f, 0, "1 Hz" }, // halves away from zero
        { -5.0f, 1, "-5.0 Hz" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatFrequency (c.hz, c.decimals), c.text) << c.hz << " with " << c.decimals;
}

TEST (ValueFormatters, GainAndDecibels)
{
    // Gains are shown in decibels: 0.00001 is -100 dB and prints as -inf, and 2.0 is about 6.02
    // dB, which falls in the whole-number branch.
    const Case gains[] = {
        { 0.0f, "-inf dB" },
        { 0.00001f, "-inf dB" },
        { 1.0f, "0.00 dB" },
        { 2.0f, "6 dB" }, // 6.02 lies above 6 and is rounded
        { 0.5f, "-6.02 dB" },
        { 0.1f, "-20.0 dB" },
        { 10.0f, "20 dB" },
    };

    for (const auto& c : gains)
        EXPECT_EQ (formatGain (c.value), c.text) << c.value;

    // Above 6 dB no decimals, down to just above -10 two, from -10 one, and from -100 -inf; -9.999
    // keeps two decimals and rounds to -10.00.
    const Case decibels[] = {
        { 6.0f, "6.00 dB" },
        { 6.4f, "6 dB" },
        { 6.5f, "7 dB" },
        { 2.5f, "2.50 dB" },
        { 0.125f, "0.13 dB" }, // an exact half
        { -0.125f, "-0.13 dB" },
        { -9.999f, "-10.00 dB" },
        { -10.0f, "-10.0 dB" },
        { -99.99f, "-100.0 dB" },
        { -100.0f, "-inf dB" },
    };

    for (const auto& c : decibels)
        EXPECT_EQ (formatDecibels (c.value), c.text) << c.value;
}

TEST (ValueFormatters, Seconds)
{
    // Below 0.1 s one decimal of ms, below 1 s whole ms, below 10 s three decimals of s, then two;
    // 0.9996 stays in ms and prints 1000 ms.
    const Case cases[] = {
        { 0.0f, "0.0 ms" },
        { 0.05f, "50.0 ms" },
        { 0.0995f, "99.5 ms" },
        { 0.1f, "100 ms" },
        { 0.5f, "500 ms" },
        { 0.9996f, "1000 ms" },
        { 1.0f, "1.000 s" },
        { 1.0625f, "1.063 s" }, // an exact half
        { 9.9999f, "10.000 s" },
        { 10.0f, "10.00 s" },
        { 12.345f, "12.35 s" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatSeconds (c.value), c.text) << c.value;
}

TEST (ValueFormatters, Percent)
{
    // Small fractions get two decimals, middling ones one, and from 0.1 whole percents that are
    // truncated rather than rounded.
    const Case cases[] = {
        { 0.0f, "0.00%" },
        { 0.005f, "0.50%" },
        { 0.05f, "5.0%" },
        { 0.0999f, "10.0%" },
        { 0.1f, "10%" },
        { 0.999f, "99%" }, // truncated
        { 1.0f, "100%" },
        { 1.5f, "150%" },
        { -0.2f, "-20.00%" }, // negative fractions take the two-decimal branch
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatPercent (c.value), c.text) << c.value;
}
