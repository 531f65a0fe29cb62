/*
 * Draws the preset bar and routes its input. A press and release inside the bar calls openBrowser.
 * The arrow buttons, added only when the style shows them, call showPreviousPreset and
 * showNextPreset. setCurrentPreset stores the record and asks the delegate which directions exist,
 * to enable the arrows. The style is copied in and its font height is set once; paint takes the
 * background, the name's colour and the font from it.
 */
#include "presets/browser/PMRevealButton.h"

PMRevealButton::PMRevealButton (Delegate* d, PresetBarStyle barStyle)
    : style (std::move (barStyle)), delegate (d)
{
    // Placeholder text shown until the first setCurrentPreset.
    currentPreset.name = "Unknown";

    if (style.showButtons)
    {
        previousButton.setImages (style.leftDefaultImage, style.leftMousedownImage, style.leftDisabledImage, this,
                                  style.buttonSize);
        nextButton.setImages (style.rightDefaultImage, style.rightMousedownImage, style.rightDisabledImage, this,
                              style.buttonSize);
        addAndMakeVisible (previousButton);
        addAndMakeVisible (nextButton);
    }

    style.font.setHeight (style.fontHeight);
}

void PMRevealButton::setCurrentPreset (PresetRecord record)
{
    currentPreset = std::move (record);

    // With no delegate, both arrows are disabled.
    const auto next = delegate != nullptr && delegate->hasNextPreset();
    const auto previous = delegate != nullptr && delegate->hasPreviousPreset();
    // The arrow buttons get this state even when the style hides them.
    setNavigationEnabled (previous, next);
    repaint();
}

void PMRevealButton::setNavigationEnabled (bool previousEnabled, bool nextEnabled)
{
    previousButton.setButtonEnabled (previousEnabled);
    nextButton.setButtonEnabled (nextEnabled);
}

void PMRevealButton::mouseDown (const juce::MouseEvent&)
{
    // The bar has no enabled state, so every press counts.
    pressed = true;
    repaint();
}

void PMRevealButton::mouseUp (const juce::MouseEvent& event)
{
    if (! pressed)
        return;

    pressed = false;

    // A release outside the bar only clears the pressed look.
    if (getLocalBounds().contains (event.getPosition()) && delegate != nullptr)
    {
        // openBrowser may delete this bar, so the repaint below runs only if it still exists.
        juce::Component::SafePointer<PMRevealButton> self (this);
        delegate->openBrowser();

        if (self == nullptr)
            return;
    }

    repaint();
}

void PMRevealButton::paint (juce::Graphics& g)
{
    if (style.backgroundImage.isValid())
        g.drawImage (style.backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

    g.setColour (currentPreset.valid ? style.validColour : style.invalidColour);
    g.setFont (style.font);

    if (pressed)
        g.setOpacity (0.7f);

    // Centred on the bar; a long name ends in an ellipsis between the arrows, not under
    // them.
    const auto arrows = style.showButtons ? getHeight() : 0;
    // With a 240 by 30 bar and arrows shown, the name is drawn between x 30 and x 210; without
    // arrows it gets the full width.
    g.drawText (currentPreset.name, getLocalBounds().reduced (arrows, 0), justification, true);
}

void PMRevealButton::resized()
{
    const auto h = getHeight();
    // Each arrow is a square as tall as the bar; the bounds are set even when the arrows are not
    // added.
    previousButton.setBounds (0, 0, h, h);
    nextButton.setBounds (getWidth() - h, 0, h, h);
}

void PMRevealButton::buttonClicked (PMSimpleButton* button)
{
    if (delegate == nullptr)
        return;

    if (button == &previousButton)
        delegate->showPreviousPreset();
    else if (button == &nextButton)
        delegate->showNextPreset();
}
