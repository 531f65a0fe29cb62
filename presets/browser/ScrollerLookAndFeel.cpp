/*
 * Paints the browser lists' scrollbar as a flat rounded track with a flat rounded thumb drawn over
 * it.
 */
#include "presets/browser/ScrollerLookAndFeel.h"

void ScrollerLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int, int, int width, int height, bool,
                                         int thumbStartPosition, int thumbSize, bool, bool)
{
    // Only vertical scrollbars occur; position and mouse state change nothing.
    g.setColour (juce::Colour (trackColour));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) (height - 2), 2.0f);
    g.setColour (juce::Colour (thumbColour));
    // The thumb is also two pixels short, leaving a gap at its lower end.
    g.fillRoundedRectangle (0.0f, (float) thumbStartPosition, (float) width, (float) (thumbSize - 2), 2.0f);
}
