/*
 * Implements the shared mouse handling of drag controls: two static helpers turn pixels and wheel
 * deltas into value changes, and the handlers apply them. A press records the position and opens
 * the gesture. Each drag step asks the subclass's dragChange for a delta measured from the stored
 * position, then stores the new position. A release, a disable or destruction closes the gesture.
 */
#include "toolkit/MVDragControl.h"

#include <algorithm>

MVDragControl::~MVDragControl()
{
    gesture.end();
}

// Example: 10 pixels with factor 0.45 on a 40-pixel control give 4.5 / 60 = 0.075, or 0.0075 when
// fine. The 60-pixel floor keeps short controls from turning small movements into large jumps.
float MVDragControl::dragValueChange (int pixels, float factor, bool fine, int length) noexcept
{
    auto change = (float) pixels * factor;

    if (fine)
        change *= 0.1f;

    return change / std::max (60.0f, (float) length);
}

float MVDragControl::valueAfterWheel (float v, float wheelDeltaY, bool fine) noexcept
{
    // A deltaY of 0.5 gives a step of 0.1, or 0.01 when fine. Because the sum is clamped, a step
    // past either end stops at 0 or 1.
    const auto step = (double) wheelDeltaY * (fine ? 0.02 : 0.2);
    return std::clamp ((float) ((double) v + step), 0.0f, 1.0f);
}

void MVDragControl::mouseEnter (const juce::MouseEvent&)
{
    reportMouseEntered();
    repaint();
}

void MVDragControl::mouseExit (const juce::MouseEvent&)
{
    reportMouseExited();
    repaint();
}

void MVDragControl::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    const auto down = e.getMouseDownPosition();
    lastMouseX = down.x;
    lastMouseY = down.y;
    dragging = true;
    gesture.begin (delegate, parameterIndex);
}

void MVDragControl::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled() || ! dragging)
        return;

    // The delta must be taken before the stored position moves to this event, because dragChange
    // measures from that position.
    const auto change = dragChange (e);
    lastMouseX = e.x;
    lastMouseY = e.y;
    value = std::clamp (value + change, 0.0f, 1.0f);

    if (delegate != nullptr)
        delegate->parameterChanged (this, parameterIndex, value);

    repaint();
}

void MVDragControl::mouseUp (const juce::MouseEvent&)
{
    // Closed whether or not the widget is still enabled.
    dragging = false;
    gesture.end();
}

void MVDragControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (! isEnabled() || delegate == nullptr)
        return;

    // A reset also ends a drag that is still held, so that no jitter moves it away again.
    dragging = false;
    // The gesture opened by the press that began this double-click stays open until the following
    // release closes it.
    value = delegate->getDefaultValue (parameterIndex);
    gesture.reportCompleteChange (delegate, parameterIndex, value);
    repaint();
}

void MVDragControl::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! isEnabled())
        return;

    value = valueAfterWheel (value, wheel.deltaY, e.mods.isAltDown());

    if (delegate != nullptr)
        delegate->parameterChanged (this, parameterIndex, value);

    repaint();
}

void MVDragControl::enablementChanged()
{
    // Also reached when a parent is disabled: JUCE tells every child.
    if (! isEnabled())
    {
        dragging = false;
        gesture.end();
    }
}
