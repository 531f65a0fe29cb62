#include "toolkit/MVImageKnob.h"

#include "toolkit/DrawRotatedImage.h"
#include "toolkit/ValueDrag.h"

#include <algorithm>
#include <cmath>

namespace
{
// A full sweep takes 60 / 0.45 pixels (about 133) on knobs up to 60 pixels high.
constexpr float knobDragFactor = 0.45f;
}

MVImageKnob::MVImageKnob() = default;

MVImageKnob::~MVImageKnob()
{
    gesture.end();
}

void MVImageKnob::setValue (float newValue, bool repaint)
{
    if (newValue == value)
        return;

    value = newValue;

    if (repaint)
        this->repaint();
}

void MVImageKnob::setValueAndRepaint (float newValue)
{
    setValue (newValue, true);
}

void MVImageKnob::setValueFor (int, float newValue)
{
    setValueAndRepaint (newValue);
}

float MVImageKnob::valueToAngle (float v)
{
    return halfSweep * 2.0f * v - halfSweep;
}

void MVImageKnob::mouseEnter (const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->mouseEntered (this, parameterIndex);

    repaint();
}

void MVImageKnob::mouseExit (const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->mouseExited (this, parameterIndex);

    repaint();
}

void MVImageKnob::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    const auto down = e.getMouseDownPosition();
    lastMouseX = down.x;
    lastMouseY = down.y;
    dragging = true;
    gesture.begin (delegate, parameterIndex);
}

void MVImageKnob::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled() || ! dragging)
        return;

    const auto change = dragValueChange (e.y - lastMouseY, knobDragFactor, e.mods.isAltDown(), getHeight());
    lastMouseX = e.x;
    lastMouseY = e.y;
    value = std::clamp (value - change, 0.0f, 1.0f);

    if (delegate != nullptr)
        delegate->parameterChanged (this, parameterIndex, value);

    repaint();
}

void MVImageKnob::mouseUp (const juce::MouseEvent&)
{
    // Closed whether or not the knob is still enabled: a sync switch may have disabled
    // it (by automation) while the mouse was held.
    dragging = false;
    gesture.end();
}

void MVImageKnob::mouseDoubleClick (const juce::MouseEvent&)
{
    if (! isEnabled() || delegate == nullptr)
        return;

    dragging = false;
    value = delegate->getDefaultValue (parameterIndex);
    gesture.reportCompleteChange (delegate, parameterIndex, value);
    repaint();
}

void MVImageKnob::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! isEnabled())
        return;

    value = valueAfterWheel (value, wheel.deltaY, e.mods.isAltDown());

    if (delegate != nullptr)
        delegate->parameterChanged (this, parameterIndex, value);

    repaint();
}

void MVImageKnob::enablementChanged()
{
    // Disabling cancels a drag in progress and closes its gesture at once.
    if (! isEnabled())
    {
        dragging = false;
        gesture.end();
    }
}

void MVImageKnob::paint (juce::Graphics& g)
{
    const auto angle = (halfSweep + halfSweep) * value - halfSweep;

    if (! knobImage.isValid())
    {
        paintFallback (g, (float) (juce::MathConstants<double>::pi - (double) angle));
        return;
    }

    drawRotatedImage (g, knobImage, getLocalBounds().toFloat(), 1.0f, angle);
}

void MVImageKnob::paintFallback (juce::Graphics& g, float a)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    g.setColour (juce::Colour (0xa0222222));
    g.fillEllipse (0.0f, 0.0f, w, h);

    const auto rx = w * 0.5f - 5.0f;
    const auto ry = h * 0.5f - 5.0f;
    g.setColour (juce::Colour (0xfff0f0f0));
    g.fillEllipse ((float) ((double) (rx * std::sin (a) + rx) + 2.5),
                   (float) ((double) (ry * std::cos (a) + ry) + 2.5),
                   5.0f, 5.0f);
}
