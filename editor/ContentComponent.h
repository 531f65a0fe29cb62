#pragma once

#include "toolkit/MVTooltipParent.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's content area: every page, the tab bar, the meters and the preset bar are
// its children, and the value popup attaches to it. It fills itself with a colour that
// is transparent, so the composed background drawn by the editor shows through.
class ContentComponent : public juce::Component,
                         public MVTooltipParent
{
public:
    void paint (juce::Graphics& g) override { g.fillAll (fillColour); }

    juce::Colour fillColour { 0x00000000 };
};
