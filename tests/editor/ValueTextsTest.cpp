/*
 * Checks the texts the editor shows for parameter values: single values through their formatter,
 * pad and envelope parameters as combined texts, the text each pop-up is sized to, the plain range
 * each parameter maps to, and the gap a pop-up keeps. FixedSource holds the pad and envelope
 * values that format reads for the combined texts, so those tests set the source and not the value
 * passed in.
 */
#include "editor/ValueTexts.h"

#include "engine/dsp/ParameterTable.h"
#include "toolkit/ValueFormatters.h"

#include <gtest/gtest.h>

namespace
{
using ValueTexts::Pad;

// Pads and envelope with values a test sets.
struct FixedSource : ValueTexts::Source
{
    // Returns whatever the test stored under the pad's integer value, so a test sets pads[(int)
    // Pad::x] to choose what format shows.
    ValueTexts::PadValues getPadValues (Pad pad) override { return pads[(int) pad]; }
    ValueTexts::EnvelopeValues getEnvelopeValues() override { return envelope; }

    ValueTexts::PadValues pads[3] { { 0.0f, 0.0f }, { 0.0f, 0.0f }, { 0.0f, 0.0f } };
    ValueTexts::EnvelopeValues envelope { 0.0f, 0.0f, 0.0f, 0.0f };
};

TEST (ValueTexts, SingleParametersByTheirFormatter)
{
    FixedSource source;
    // Worked: 16 at 0.75 is -100 + 200 × 0.75 = 50 %, and at 0.2 it is -60 %; 37 at 0.5 is 20000 ×
    // 0.5² = 5 kHz; 17 at 0.25 is 4 × 0.25 = 1 s; 48 at 0.1 is 0.05 s, shown as 50.0 ms; 46 at 1.0
    // is a gain of 2, about 6 dB.
    const struct
    {
        int index;
        float v;
        const char* text;
    } cases[] = {
        { 0, 0.5f, "50%" },
        { 16, 0.75f, "50 %" }, // the filter offset runs from -100 % to 100 %
        { 16, 0.5f, "0 %" },
        { 16, 0.0f, "-100 %" },
        { 16, 0.2f, "-60 %" },
        { 50, 0.0f, "1" }, // pitch-bend range in semitones, no unit
        { 50, 1.0f, "12" },
        { 50, 0.5f, "6" }, // plain 6.5: halves to even
        { 44, 0.5f, "0.00 dB" },
        { 44, 0.0f, "-inf dB" },
        { 46, 1.0f, "6 dB" },
        { 38, 0.0f, "0.0 Hz" }, // 20000 v squared, whatever the range
        { 37, 0.5f, "5.0 kHz" },
        { 38, 1.0f, "20.0 kHz" },
        { 7, 1.0f, "5.00 Hz" },
        { 8, 0.2f, "1.00 Hz" },
        { 20, 0.5f, "5.00 Hz" },
        { 17, 0.25f, "1.000 s" }, // 0 to 4 s
        { 48, 0.1f, "50.0 ms" },  // 0 to 0.5 s
        { 49, 1.0f, "4.000 s" },
        { 34, 0.3f, "30%" }, // the tempo knob shows its own number; the popup text is a percentage
        { 53, 0.05f, "5.0%" },
        { 9, 1.0f, "100%" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ValueTexts::format (c.index, c.v, source), c.text) << "parameter " << c.index << " at " << c.v;
}

TEST (ValueTexts, PadsAndEnvelopeShowAllTheirValuesWhicheverParameterMoved)
{
    FixedSource source;
    // The oscillator and chorus hold the same pair but show it differently: 0.5 is 50% on the
    // oscillator and 3.00 Hz on the chorus, and the LFO's 0.05 keeps one decimal, 5.0%.
    source.pads[(int) Pad::oscillator] = { 0.5f, 0.25f };
    source.pads[(int) Pad::lfo] = { 0.05f, 1.0f };
    source.pads[(int) Pad::chorus] = { 0.5f, 0.25f };
    source.envelope = { 0.0f, 0.0f, 1.0f, 0.0f };

    // The 0.9 passed in appears nowhere, because pad texts come from the source.
    for (int index : { 1, 2 })
        EXPECT_EQ (ValueTexts::format (index, 0.9f, source), "50%, 25%");
    for (int index : { 18, 19 })
        EXPECT_EQ (ValueTexts::format (index, 0.9f, source), "5.0%, 100%");
    for (int index : { 41, 42 })
        EXPECT_EQ (ValueTexts::format (index, 0.9f, source), "3.00 Hz, 25%");
    // Any of the four envelope parameters gives the whole envelope: zero attack, decay and release
    // read 0.0 ms, and sustain 1 reads 100%.
    for (int index : { 3, 4, 5, 6 })
        EXPECT_EQ (ValueTexts::format (index, 0.9f, source), "A: 0.0 ms, D: 0.0 ms, S: 100%, R: 0.0 ms");

    // A: sqrt (6 a^3), D the same, S: sqrt (s^3), R: sqrt (6 r^2).
    EXPECT_EQ (ValueTexts::formatEnvelope (0.5f, 0.25f, 0.25f, 0.1f), "A: 866 ms, D: 306 ms, S: 12%, R: 245 ms");
    // Worked for formatEnvelope: attack sqrt (6 × 0.125) = 0.866 s, decay sqrt (6 × 0.015625) =
    // 0.306 s, sustain sqrt (0.015625) = 12.5%, shown as 12%, release sqrt (0.06) = 0.245 s. A
    // value for no pad gives an empty text.
    EXPECT_EQ (ValueTexts::formatPad (Pad::notAPad, { 1.0f, 1.0f }), "");
}

TEST (ValueTexts, TemplatesGiveEachPopupItsWidth)
{
    // The envelope's 2.449 s is sqrt (6 × 1³), its longest time, and the unknown index -1 falls
    // back to the percentage template.
    const struct
    {
        int index;
        const char* text;
    } cases[] = {
        { 0, "0.00%" },
        { 1, "0.00%, 0.00%" },
        { 19, "0.00%, 0.00%" },
        { 41, "0.00%, 0.00Hz" },
        { 42, "0.00%, 0.00Hz" },
        { 3, "A: 2.449 s, D: 2.449 s, S: 100%, R: 2.449 s" },
        { 6, "A: 2.449 s, D: 2.449 s, S: 100%, R: 2.449 s" },
        { 7, "5.00 Hz" },
        { 8, "5.00 Hz" },
        { 16, "0.00%" },
        { 20, "0.00%" },
        { 37, "20.0 kHz" },
        { 38, "20.0 kHz" },
        { 44, "-35.5 dB" },
        { 46, "-35.5 dB" },
        { 49, "0.00 Hz" },
        { 50, "0.00%" },
        { 54, "0.00%" },
        { 55, "0.00%" },
        { -1, "0.00%" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ValueTexts::textTemplate (c.index), c.text) << "parameter " << c.index;
}

TEST (ValueTexts, DisplayRangesAndUnknownIndicesArePercentages)
{
    // Written out, not read from the engine's table, so that a changed range fails here.
    // Every parameter runs from 0 to 1 except these.
    const struct
    {
        int first, last;
        float minimum, maximum;
    } ranges[] = {
        { 2, 2, 0.0f, 0.92f },
        { 7, 8, 0.0f, 5.0f },
        { 13, 13, 0.03f, 2.5f },
        { 15, 15, 0.03f, 3.0f },
        { 17, 17, 0.0f, 4.0f },
        { 19, 19, 0.0f, 0.92f },
        { 20, 20, 0.0f, 10.0f },
        { 34, 34, 60.0f, 240.0f },
        { 35, 35, 0.0f, 0.95f },
        { 37, 37, 0.0f, 0.8f },
        { 38, 38, 0.07f, 1.0f },
        { 41, 41, 0.0f, 0.01f },
        { 42, 42, 0.0f, 6.0f },
        { 44, 46, 0.0f, 2.0f },
        { 48, 48, 0.0f, 0.5f },
        { 49, 49, 0.0f, 4.0f },
        { 50, 50, 1.0f, 12.0f },
        { 53, 54, 0.0f, 5.0f },
    };

    for (int i = 0; i < (int) parameterCount; ++i)
    {
        // Start from the default 0 to 1 and take the range whose first..last holds i; the listed
        // ranges do not overlap, so at most one matches.
        float minimum = 0.0f, maximum = 1.0f;
        for (const auto& r : ranges)
        {
            if (i >= r.first && i <= r.last)
            {
                minimum = r.minimum;
                maximum = r.maximum;
            }
        }

        EXPECT_FLOAT_EQ (ValueTexts::plainValue (i, 0.0f), minimum) << "parameter " << i;
        EXPECT_FLOAT_EQ (ValueTexts::plainValue (i, 1.0f), maximum) << "parameter " << i;
    }

    // Linear: 60 + 180 × 0.3 = 114.
    EXPECT_FLOAT_EQ (ValueTexts::plainValue (34, 0.3f), 114.0f);

    FixedSource source;
    // Index 55 and the negative index -2 both format exactly as formatPercent does.
    EXPECT_EQ (ValueTexts::format (55, 0.5f, source), formatPercent (0.5f));
    EXPECT_EQ (ValueTexts::format (-2, 0.5f, source), formatPercent (0.5f));
}

TEST (ValueTexts, PopupGapDependsOnLayoutAndPad)
{
    // With the first argument true, the oscillator and LFO pads get -6 and the chorus gets 2; with
    // false, every pad gets -8; notAPad gets 2 either way.
    EXPECT_EQ (ValueTexts::popupGap (true, Pad::oscillator), -6.0f);
    EXPECT_EQ (ValueTexts::popupGap (true, Pad::lfo), -6.0f);
    EXPECT_EQ (ValueTexts::popupGap (true, Pad::chorus), 2.0f);
    EXPECT_EQ (ValueTexts::popupGap (true, Pad::notAPad), 2.0f);
    for (auto pad : { Pad::oscillator, Pad::lfo, Pad::chorus })
        EXPECT_EQ (ValueTexts::popupGap (false, pad), -8.0f);
    EXPECT_EQ (ValueTexts::popupGap (false, Pad::notAPad), 2.0f);
}
} // namespace
