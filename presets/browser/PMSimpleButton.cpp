/*
 * A picture button with its own enabled and pressed flags. mouseDown sets pressed only while the
 * button is enabled. mouseUp clears the flag and calls the delegate's buttonClicked when the
 * release falls inside the bounds. paint picks the disabled, pressed or normal picture from those
 * flags. Until setImages gives it a delegate, the button reports no clicks.
 */
#include "presets/browser/PMSimpleButton.h"

void PMSimpleButton::setImages (juce::Image normal, juce::Image pressedLook, juce::Image disabled, Delegate* d,
                                juce::Point<float> size)
{
    normalImage = std::move (normal);
    pressedImage = std::move (pressedLook);
    disabledImage = std::move (disabled);
    delegate = d;
    imageSize = size;
}

void PMSimpleButton::setButtonEnabled (bool shouldBeEnabled)
{
    // Repaints only on a real change.
    if (enabled == shouldBeEnabled)
        return;

    enabled = shouldBeEnabled;
    repaint();
}

void PMSimpleButton::mouseDown (const juce::MouseEvent&)
{
    if (! enabled)
        return;

    pressed = true;
    repaint();
}

void PMSimpleButton::mouseUp (const juce::MouseEvent& event)
{
    if (! enabled || ! pressed)
        return;

    pressed = false;

    // A release outside the bounds cancels the click.
    if (getLocalBounds().contains (event.getPosition()) && delegate != nullptr)
    {
        // The delegate may hide or rebuild what holds this button: repaint only if it
        // still exists.
        juce::Component::SafePointer<PMSimpleButton> self (this);
        delegate->buttonClicked (this);

        // If the delegate deleted this button, nothing more is touched.
        if (self == nullptr)
            return;
    }

    repaint();
}

void PMSimpleButton::paint (juce::Graphics& g)
{
    // With no normal picture, the button draws its caption on black, grey while disabled.
    if (normalImage.isNull())
    {
        g.fillAll (juce::Colour (0xff000000));
        g.setColour (juce::Colour (enabled ? 0xffffffff : 0xff808080));
        g.setFont (14.0f);
        g.drawText (caption, getLocalBounds(), juce::Justification::centred, true);
        return;
    }

    // Disabled takes precedence over pressed.
    const auto& picture = ! enabled ? disabledImage : pressed ? pressedImage
                                                              : normalImage;

    if (picture.isNull())
        return;

    const auto w = (float) getWidth(), h = (float) getHeight();
    auto destination = juce::Rectangle<float> (0.0f, 0.0f, w, h);

    // A 48 by 24 picture in a 60 by 30 button is drawn at (6, 3); a zero size stretches the
    // picture over the whole button.
    if (imageSize.x > 0.0f && imageSize.y > 0.0f)
        destination = { w / 2.0f - imageSize.x / 2.0f, h / 2.0f - imageSize.y / 2.0f, imageSize.x, imageSize.y };

    g.drawImage (picture, destination, juce::RectanglePlacement::stretchToFit);
}
