/*
 * Builds the texts of the value popup. format picks a text by parameter index. Pad and envelope
 * controls read every value they show from the Source, so the dragged value v is ignored for them.
 * Other parameters map v through the parameter table's range, or through a fixed curve.
 * textTemplate gives a sample text for each parameter, which is measured to size the popup, and
 * popupGap sets how far the popup sits from its control.
 */
#include "editor/ValueTexts.h"

#include "engine/dsp/ParameterTable.h"
#include "toolkit/ValueFormatters.h"

#include <cmath>

namespace ValueTexts
{
namespace
{
bool isParameter (int index)
{
    // Guards every read of parameterTable in this file except textTemplate's rotation case.
    return index >= 0 && index < (int) parameterCount;
}

// The integer nearest to x, an exact half going to the even neighbour.
juce::String nearestInteger (float x)
{
    return juce::String ((int) std::nearbyint (x));
}
} // namespace

float plainValue (int index, float normalised)
{
    // An unknown index passes its normalised value through unchanged.
    if (! isParameter (index))
        return normalised;

    const auto& row = parameterTable[index];
    // A linear map over the row's range: with minimum 20, maximum 40 and normalised 0.25, this
    // gives 25.
    return row.minimum.f + (row.maximum.f - row.minimum.f) * normalised;
}

juce::String formatEnvelope (float a, float d, float s, float r)
{
    // Attack and decay show sqrt(6x³), release sqrt(6r²), and sustain s^1.5 as a percentage; at 1,
    // each time gives about 2.449 s.
    return "A: " + formatSeconds (std::sqrt (6.0f * a * a * a)) + ", D: " + formatSeconds (std::sqrt (6.0f * d * d * d))
           + ", S: " + formatPercent (std::sqrt (s * s * s)) + ", R: " + formatSeconds (std::sqrt (6.0f * r * r));
}

juce::String formatPad (Pad pad, PadValues values)
{
    switch (pad)
    {
        case Pad::oscillator:
        case Pad::lfo: return formatPercent (values.x) + ", " + formatPercent (values.y);
        // The x value scales to 0 to 6 Hz: x = 0.5 shows "3.00 Hz"-style text.
        case Pad::chorus: return formatFrequency (6.0f * values.x, 2) + ", " + formatPercent (values.y);
        case Pad::notAPad: break;
    }
    return {};
}

juce::String format (int index, float v, Source& source)
{
    switch (index)
    {
        case paramOscShape:
        // Either parameter of a pad shows both of the pad's current values.
        case paramOscPwm: return formatPad (Pad::oscillator, source.getPadValues (Pad::oscillator));
        case paramLfoShape:
        case paramLfoPwm: return formatPad (Pad::lfo, source.getPadValues (Pad::lfo));
        case paramChorusDepth:
        case paramChorusFreq: return formatPad (Pad::chorus, source.getPadValues (Pad::chorus));

        case paramOscAttack:
        case paramOscDecay:
        case paramOscSustain:
        case paramOscRelease:
        {
            const auto e = source.getEnvelopeValues();
            return formatEnvelope (e.attack, e.decay, e.sustain, e.release);
        }

        case paramRotationFreqX:
        case paramRotationFreqY:
        case paramLfoFrequency: return formatFrequency (plainValue (index, v), 2);

        // Maps 0..1 onto -100..100: v = 0.75 gives (1.5 - 1) × 100 = 50.
        case paramLpOffset: return nearestInteger ((2.0f * v - 1.0f) * 100.0f) + " %";

        case paramLpTime:
        case paramLegatoTime:
        case paramLfoAttack: return formatSeconds (plainValue (index, v));

        // The delay's filters show the frequency their normalised value stands for.
        case paramDelayHp:
        // A squared curve: v = 0.5 shows 5000 Hz.
        case paramDelayLp: return formatFrequency (20000.0f * v * v, 1);

        case paramEqLow:
        case paramEqMid:
        case paramEqHigh: return formatGain (plainValue (index, v));

        case paramPitchBendRange: return nearestInteger (plainValue (index, v));

        default: return formatPercent (v);
    }
}

juce::String textTemplate (int index)
{
    switch (index)
    {
        case paramOscShape:
        case paramOscPwm:
        case paramLfoShape:
        case paramLfoPwm: return "0.00%, 0.00%";
        case paramChorusDepth:
        case paramChorusFreq: return "0.00%, 0.00Hz";
        case paramOscAttack:
        case paramOscDecay:
        case paramOscSustain:
        case paramOscRelease: return formatEnvelope (1.0f, 1.0f, 1.0f, 1.0f);
        case paramRotationFreqX:
        // The range maximum stands as the widest text.
        case paramRotationFreqY: return formatFrequency (parameterTable[index].maximum.f, 2);
        case paramDelayHp:
        case paramDelayLp: return formatFrequency (20000.0f, 1);
        case paramEqLow:
        case paramEqMid:
        case paramEqHigh: return "-35.5 dB";
        case paramLfoAttack: return "0.00 Hz";
        default: return "0.00%";
    }
}

float popupGap (bool wideLayout, Pad pad)
{
    // Non-pad controls keep a small positive gap; on pads, only the chorus pad in the wide layout
    // avoids overlapping.
    if (pad == Pad::notAPad)
        return 2.0f;

    if (wideLayout)
        return pad == Pad::chorus ? 2.0f : -6.0f;

    return -8.0f;
}
} // namespace ValueTexts
