#include "editor/DelayKnob.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <cmath>

void DelayKnob::setupValueFont (AssetArchive& archive)
{
    valueFont = loadFontFromArchive (archive, AssetCatalogue::Fonts::semiBold).withHeight (14.0f);
    valueColour = juce::Colour (0xff4a4a4a);
}

void DelayKnob::paint (juce::Graphics& g)
{
    LumoraKnob::paint (g);

    // While the delay follows the host's tempo its own tempo means nothing: no number.
    if (! isEnabled())
        return;

    // The plain knob drawn without its picture is dark: the number turns light on it.
    g.setFont (valueFont);
    g.setColour (getKnobImage().isValid() ? valueColour : plainValueColour);
    g.drawText (tempoText (getValue()), getLocalBounds(), juce::Justification::centred, true);
}

juce::String DelayKnob::tempoText (float value)
{
    const float tempo = value * 180.0f + 60.0f;
    return juce::String ((int) std::nearbyint (tempo));
}
