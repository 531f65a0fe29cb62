/*
 * Implements a two-state switch plus the release test and plain face that the switch uses. A press
 * only marks the switch pressed. A release inside flips its state and passes the new state to the
 * delegate, while a release outside just repaints. paint chooses the pressed, on or off picture
 * and draws it at half size. Without both on and off pictures, paintFallback draws the plain face
 * in the area returned by getPlainFaceArea.
 */
#include "toolkit/MVSwitchButton.h"

#include <algorithm>

bool isReleaseInside (const juce::MouseEvent& e, const juce::Component& c) noexcept
{
    // The test is inclusive, so a 40-pixel-wide component accepts a release at x 40.
    return e.x >= 0 && e.x <= c.getWidth() && e.y >= 0 && e.y <= c.getHeight();
}

void paintPlainButtonFace (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill,
                           bool pressed, const juce::String& text)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, 3.0f);
    g.setColour (juce::Colour (pressed ? 0xf0f0f0f0 : 0xf0ffffff));
    const auto font = g.getCurrentFont();
    // The same cap is used for the radio button letters: at most three quarters of the face
    // height.
    g.setFont (font.withHeight (std::min (font.getHeight(), area.getHeight() * 0.75f)));
    g.drawFittedText (text, area.toNearestInt(), juce::Justification::centred, 1, 0.7f);
}

void MVSwitchButton::setImages (juce::Image onPicture, juce::Image offPicture, juce::Image pressedPicture)
{
    onImage = std::move (onPicture);
    offImage = std::move (offPicture);
    pressedImage = std::move (pressedPicture);
}

void MVSwitchButton::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void MVSwitchButton::mouseUp (const juce::MouseEvent& e)
{
    pressed = false;

    if (isReleaseInside (e, *this))
    {
        // The state is flipped before the delegate is called, so the delegate sees the new state.
        // setOn never notifies it.
        on = ! on;

        if (delegate != nullptr)
            delegate->switchButtonToggled (this, on);
    }

    repaint();
}

void MVSwitchButton::paint (juce::Graphics& g)
{
    // A pressed picture alone is not enough: both the on and off pictures are required.
    if (! onImage.isValid() || ! offImage.isValid())
    {
        paintFallback (g);
        return;
    }

    // When pressed with no pressed picture, the current on or off picture is drawn at 0.8 opacity.
    g.setOpacity (pressed && ! pressedImage.isValid() ? 0.8f : 1.0f);

    const auto& picture = pressed && pressedImage.isValid() ? pressedImage
                          : on                              ? onImage
                                                            : offImage;

    // Pictures are double size: drawn at half their pixel size, centred.
    const auto iw = (float) picture.getWidth();
    const auto ih = (float) picture.getHeight();
    // Example: an 80 x 40 picture on a 60 x 30 switch is drawn at 40 x 20 at (10, 5).
    g.drawImage (picture,
                 { (float) getWidth() / 2.0f - iw / 4.0f, (float) getHeight() / 2.0f - ih / 4.0f, iw / 2.0f, ih / 2.0f },
                 juce::RectanglePlacement::stretchToFit);
}

juce::Rectangle<float> MVSwitchButton::getPlainFaceArea() const noexcept
{
    const auto bounds = getLocalBounds().toFloat();

    if (plainFaceSize.x <= 0.0f || plainFaceSize.y <= 0.0f)
        return bounds;

    // The face is clamped to the bounds: a size of 50 x 20 in a 40 x 30 switch gives a 40 x 20
    // face, centred.
    return bounds.withSizeKeepingCentre (std::min (plainFaceSize.x, bounds.getWidth()), std::min (plainFaceSize.y, bounds.getHeight()));
}

void MVSwitchButton::paintFallback (juce::Graphics& g)
{
    paintPlainButtonFace (g, getPlainFaceArea(), juce::Colour (0xa0222222), pressed, on ? "On" : "Off");
}
