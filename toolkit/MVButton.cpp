/*
 * A picture button that tracks its pressed state from mouse down to mouse up and reports a click
 * to its delegate. Without a normal picture it paints a plain face showing its text instead.
 */
#include "toolkit/MVButton.h"

#include "toolkit/MVSwitchButton.h"

void MVButton::setup (juce::Image normal, float width, float height, Delegate* newDelegate, juce::Image pressedPicture)
{
    normalImage = std::move (normal);
    imageWidth = width;
    imageHeight = height;
    delegate = newDelegate;

    if (pressedPicture.isValid())
    {
        pressedImage = std::move (pressedPicture);
        hasPressedImage = true;
    }
}

void MVButton::setPlainText (const juce::String& text)
{
    if (text == plainText)
        return;

    plainText = text;

    // Only the plain face shows the text, so a button with a picture needs no repaint.
    if (! normalImage.isValid())
        repaint();
}

void MVButton::mouseDown (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    pressed = true;
    repaint();
}

void MVButton::mouseUp (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    pressed = false;

    if (isReleaseInside (e, *this) && isEnabled() && delegate != nullptr)
        delegate->buttonClicked (this);

    repaint();
}

void MVButton::paint (juce::Graphics& g)
{
    if (! normalImage.isValid())
    {
        paintFallback (g);
        return;
    }

    // Without a pressed picture, a press is shown by drawing the normal picture at 80% opacity.
    g.setOpacity (pressed && ! hasPressedImage ? 0.8f : 1.0f);

    const auto& picture = pressed && hasPressedImage ? pressedImage : normalImage;
    // The picture is centred at the size given to setup, whatever the component's own size.
    g.drawImage (picture,
                 { (float) getWidth() / 2.0f - imageWidth / 2.0f, (float) getHeight() / 2.0f - imageHeight / 2.0f,
                   imageWidth, imageHeight },
                 juce::RectanglePlacement::stretchToFit);
}

void MVButton::paintFallback (juce::Graphics& g)
{
    paintPlainButtonFace (g, getLocalBounds().toFloat(), juce::Colour (pressed ? 0x80222222 : 0xa0222222), pressed, plainText);
}
