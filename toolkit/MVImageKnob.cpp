/*
 * Stores the knob's value and paints it as a rotation, with a drawn knob as a fallback when no
 * picture is set.
 */
#include "toolkit/MVImageKnob.h"

#include "toolkit/DrawRotatedImage.h"

#include <cmath>

void MVImageKnob::setValue (float newValue, bool repaintNow)
{
    if (newValue == value)
        return;

    value = newValue;

    if (repaintNow)
        repaint();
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
    // The mapping is linear and unclamped: value 0.25 gives -halfSweep / 2.
    return halfSweep * 2.0f * v - halfSweep;
}

float MVImageKnob::dragChange (const juce::MouseEvent& e)
{
    // The y difference is positive when the mouse moved up. Example: 20 pixels up on a 40-pixel
    // knob give 20 × 0.45 / 60 = 0.15.
    return dragValueChange (lastMouseY - e.y, 0.45f, e.mods.isAltDown(), getHeight());
}

void MVImageKnob::paint (juce::Graphics& g)
{
    const auto angle = (halfSweep + halfSweep) * value - halfSweep;

    if (! knobImage.isValid())
    {
        // Passing pi minus the angle puts the dot at the top for value 0.5, where sin is 0 and cos
        // is -1.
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

    // A dot on an ellipse 5 pixels inside the rim.
    const auto rx = w * 0.5f - 5.0f;
    const auto ry = h * 0.5f - 5.0f;
    g.setColour (juce::Colour (0xfff0f0f0));
    g.fillEllipse ((float) ((double) (rx * std::sin (a) + rx) + 2.5),
                   (float) ((double) (ry * std::cos (a) + ry) + 2.5),
                   5.0f, 5.0f);
}
