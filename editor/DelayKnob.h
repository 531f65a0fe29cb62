#pragma once

#include "toolkit/LumoraKnob.h"

// The delay's tempo knob: a knob that shows its tempo (60 to 240 BPM) as a number on its
// face while it is enabled, instead of in the value popup; dark on the knob's picture,
// light on the dark plain knob drawn without it.
class DelayKnob : public LumoraKnob
{
public:
    DelayKnob() = default;
    ~DelayKnob() override = default;

    // Overpass SemiBold 14 in dark grey; the default font at 14 when the archive lacks it.
    void setupValueFont (AssetArchive& archive);

    // The knob, then its tempo unless it is disabled.
    void paint (juce::Graphics& g) override;

    // The tempo a normalised value stands for, to the nearest whole BPM (halves to even).
    static juce::String tempoText (float value);

    juce::Font valueFont;
    juce::Colour valueColour { 0x00000000 };
    // The number's colour on the plain knob, drawn when the knob's picture is missing.
    juce::Colour plainValueColour { 0xfff0f0f0 };
};
