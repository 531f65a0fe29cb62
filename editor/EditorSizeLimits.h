#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The sizes a host, or the Standalone's window, may give the editor: never smaller than the
// layout it then shows needs. Up to the width threshold the narrow layout shows, so the
// editor is at least the narrow content; above it the wide layout, whose content is the
// largest size the editor takes, so a width above the threshold becomes exactly the wide
// content's size.
class EditorSizeLimits : public juce::ComponentBoundsConstrainer
{
public:
    EditorSizeLimits (juce::Point<int> narrowContent, juce::Point<int> wideContent, int wideThreshold);

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override;

private:
    int threshold;
};
