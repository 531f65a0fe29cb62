/*
 * Keeps the editor between a narrow minimum and a wide maximum size. checkBounds lets the base
 * class clamp the size first, then turns any width past the threshold into the full maximum size.
 */
#include "editor/EditorSizeLimits.h"

EditorSizeLimits::EditorSizeLimits (juce::Point<int> narrowContent, juce::Point<int> wideContent, int wideThreshold)
    : threshold (wideThreshold)
{
    setSizeLimits (narrowContent.x, narrowContent.y, wideContent.x, wideContent.y);
}

void EditorSizeLimits::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                                    const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                                    bool isStretchingBottom, bool isStretchingRight)
{
    juce::ComponentBoundsConstrainer::checkBounds (bounds, previousBounds, limits, isStretchingTop, isStretchingLeft,
                                                   isStretchingBottom, isStretchingRight);

    // Example: with a threshold of 1000 and a maximum of 1024 by 335, a width of 1010 becomes 1024
    // by 335, while 1000 stays as clamped.
    if (bounds.getWidth() <= threshold)
        return;

    // The wide layout: its whole content, growing away from the edge that stays put.
    if (isStretchingLeft && ! isStretchingRight)
        bounds.setLeft (bounds.getRight() - getMaximumWidth());
    else
        bounds.setWidth (getMaximumWidth());

    // When only the top edge is dragged, the top is moved so the bottom stays where it was.
    if (isStretchingTop && ! isStretchingBottom)
        bounds.setTop (bounds.getBottom() - getMaximumHeight());
    else
        bounds.setHeight (getMaximumHeight());
}
