#pragma once

#include <juce_core/juce_core.h>

// The texts the instrument's value popup shows while a control is dragged, the widest
// text of each parameter by which the popup's width is fixed before the first value
// arrives, and the popup's gap from the control.
namespace ValueTexts
{
// The three XY pads, whose texts show both of their values.
enum class Pad
{
    oscillator, // X "Osc 1 PWM", Y "Osc 1 Shape"
    lfo,        // X "LFO 1 PWM", Y "LFO 1 Shape"
    chorus,     // X "Chorus Freq", Y "Chorus Depth"
    notAPad
};

struct PadValues
{
    float x, y; // normalised
};

struct EnvelopeValues
{
    float attack, decay, sustain, release; // normalised
};

// Where the texts of the controls that bind several parameters get their values: the
// pads' own values and the envelope editor's.
class Source
{
public:
    virtual ~Source() = default;
    virtual PadValues getPadValues (Pad pad) = 0;
    virtual EnvelopeValues getEnvelopeValues() = 0;
};

// The plain value of a parameter by its range, in single precision.
float plainValue (int index, float normalised);

// "A: 2.449 s, D: 2.449 s, S: 100%, R: 2.449 s" for the envelope's normalised values.
juce::String formatEnvelope (float attack, float decay, float sustain, float release);

// Both values of a pad; the chorus pad shows its frequency first.
juce::String formatPad (Pad pad, PadValues values);

// The text of parameter index at normalised value v. Other indices show a percentage.
juce::String format (int index, float v, Source& source);

// A representative widest text of the parameter; measured, never shown.
juce::String textTemplate (int index);

// The gap the popup keeps above a control; a negative gap overlaps the pad's top edge.
float popupGap (bool wideLayout, Pad pad);
} // namespace ValueTexts
