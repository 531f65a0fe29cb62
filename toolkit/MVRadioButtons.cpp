/*
 * Shows one parameter as a choice among up to ten picture buttons. Each RadioButton tracks its own
 * hover and press state, and on a release inside it while it is off it reports its id to its
 * delegate, which addRadioButton sets to the group. The group turns that id into a value with
 * indexToValue, marks the button on and reports the change through its gesture. In the other
 * direction, setValueAndRepaint and refreshSelection map a value back to a button with
 * valueToIndex, so a click returns to the same button only when both mappings use the same index
 * mode. resized lays the buttons out in slot order, either side by side or stacked.
 */
#include "toolkit/MVRadioButtons.h"

#include <algorithm>
#include <cmath>

void MVRadioButtons::RadioButton::setImages (juce::Image normal, juce::Image onPicture, juce::Image pressedPicture)
{
    normalImage = std::move (normal);
    onImage = std::move (onPicture);
    pressedImage = std::move (pressedPicture);
}

void MVRadioButtons::RadioButton::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void MVRadioButtons::RadioButton::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void MVRadioButtons::RadioButton::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void MVRadioButtons::RadioButton::mouseUp (const juce::MouseEvent& e)
{
    pressed = false;

    // Unlike isReleaseInside, this excludes the right and bottom edges. A release after dragging
    // off the button only clears the pressed look.
    const auto inside = e.x >= 0 && e.x < getWidth() && e.y >= 0 && e.y < getHeight();

    // A button that is already on reports nothing, so clicking the current choice sends no new
    // change.
    if (inside && ! on && delegate != nullptr)
        delegate->radioButtonClicked (id);

    repaint();
}

void MVRadioButtons::RadioButton::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    // Without a normal picture the whole button uses the plain face, whatever the other pictures
    // are.
    if (! normalImage.isValid())
    {
        paintFallback (g, area, id);
        return;
    }

    const juce::Image* picture = &normalImage;

    // On wins over pressed, and hover never changes the picture. A pressed button with no pressed
    // picture shows its on picture instead.
    if (on)
        picture = &onImage;
    else if (pressed)
        picture = pressedImage.isValid() ? &pressedImage : &onImage;

    if (picture->isValid())
        g.drawImage (*picture, area, juce::RectanglePlacement::stretchToFit);
}

void MVRadioButtons::RadioButton::paintFallback (juce::Graphics& g, juce::Rectangle<float> area, int buttonId)
{
    auto fill = juce::Colour (0xf0202020);
    auto text = juce::Colour (0xa0e0e0e0);

    if (on)
    {
        fill = juce::Colour (0xa0202020);
        text = juce::Colour (0xf0f0f0f0);
    }
    else if (hover)
    {
        text = juce::Colour (0xf0ffffff);
    }

    g.setColour (fill);
    g.fillRect (area);

    static const juce::String letters ("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Without plain text, the id picks one letter: id 0 shows "A" and id 9 shows "J".
    const auto shown = plainText.isNotEmpty() ? plainText : letters.substring (buttonId, buttonId + 1);

    // Smaller, or narrower, where the button is too small for the usual size.
    g.setColour (text);
    const auto font = g.getCurrentFont();
    // The font is capped at three quarters of the button height, so a 16-pixel-high button gets at
    // most a 12-pixel font.
    g.setFont (font.withHeight (std::min (font.getHeight(), area.getHeight() * 0.75f)));
    g.drawFittedText (shown, area.toNearestInt(), juce::Justification::centred, 1, 0.7f);
}

MVRadioButtons::MVRadioButtons() = default;

MVRadioButtons::~MVRadioButtons() = default;

int MVRadioButtons::valueToIndex (float v) const
{
    const auto n = count;

    // Worked for 4 buttons and v = 0.5. Mode 1 gives lround(2.0) = 2, and v = 1 gives 4, which is
    // pulled back to 3. Mode 2 truncates 1.5 to 1. Mode 0 rounds 1.5 to 2. Modes 0 and 2 do no
    // clamping, so a v outside 0..1 yields an index that matches no button.
    switch (indexMode)
    {
        case 1:
        {
            const auto k = (int) std::lround ((float) n * v);
            return k >= n ? n - 1 : k;
        }

        case 2:
            return (int) ((float) (n - 1) * v);

        default:
            return (int) std::lround ((float) (n - 1) * v);
    }
}

float MVRadioButtons::indexToValue (int id) const
{
    // With fewer buttons than a mode needs, every button stands for 0 rather than
    // for a division by zero.
    const auto divisor = indexMode == 1 ? count : count - 1;

    if (divisor <= 0)
        return 0.0f;

    // With 4 buttons, id 2 gives 2 / 4 = 0.5 in mode 1 and 2 / 3 in the other modes. Each of these
    // maps back to 2 through valueToIndex.
    return std::clamp ((float) id / (float) divisor, 0.0f, 1.0f);
}

int MVRadioButtons::refreshSelection()
{
    // With no delegate, this shows the stored value again.
    setValueAndRepaint (delegate != nullptr ? delegate->getValue (parameterIndex) : value);
    return valueToIndex (value);
}

MVRadioButtons::RadioButton* MVRadioButtons::addRadioButton (juce::Image normal, juce::Image onImage,
                                                             juce::Image pressed, float width, float height)
{
    if (count >= maxButtons)
        return nullptr;

    // The slot number becomes the button id, so ids always equal slot indices.
    auto& slot = slots[(size_t) count];
    slot.width = width;
    slot.height = height;
    // Spacing starts at 0, and setSpacing can change it only after the button is added.
    slot.spacing = 0.0f;

    auto& button = slot.button;
    button.setId (count);
    button.setDelegate (this);
    button.setImages (std::move (normal), std::move (onImage), std::move (pressed));
    button.setOn (false);
    // Bounds are set only in resized, so buttons added after layout stay unplaced until the next
    // resize.
    addAndMakeVisible (button);

    ++count;
    return &button;
}

void MVRadioButtons::setSpacing (int slot, float spacing) noexcept
{
    // Slots not yet added are ignored, so spacing for a later button has to be set after
    // addRadioButton.
    if (slot >= 0 && slot < count)
        slots[(size_t) slot].spacing = spacing;
}

void MVRadioButtons::showSelected (int selected)
{
    // An out-of-range selection turns every button off.
    for (int i = 0; i < count; ++i)
    {
        auto& button = slots[(size_t) i].button;
        button.setOn (i == selected);
        button.repaint();
    }
}

void MVRadioButtons::setValueAndRepaint (float newValue)
{
    value = newValue;
    showSelected (valueToIndex (newValue));
}

void MVRadioButtons::radioButtonClicked (int id)
{
    // The clicked button shows on at once, whatever its value maps back to.
    showSelected (id);
    // The value comes from the clicked id rather than from the previous value, so the parameter
    // gets that button's exact value.
    value = indexToValue (id);
    gesture.reportCompleteChange (delegate, parameterIndex, value);
}

void MVRadioButtons::mouseEnter (const juce::MouseEvent&)
{
    reportMouseEntered();
    repaint();
}

void MVRadioButtons::mouseExit (const juce::MouseEvent&)
{
    reportMouseExited();
    repaint();
}

void MVRadioButtons::resized()
{
    auto position = 0.0f;

    for (int i = 0; i < count; ++i)
    {
        auto& slot = slots[(size_t) i];

        // When stacked, a button's height includes the gap after it, but side by side its width
        // excludes the gap. Example: stacked heights of 20 with spacing 4 place button 0 at y 0
        // with height 24 and button 1 at y 24. The float position is truncated to int for each
        // button.
        if (stacked)
        {
            slot.button.setBounds (0, (int) position, (int) slot.width, (int) (slot.height + slot.spacing));
            position += slot.height + slot.spacing;
        }
        else
        {
            slot.button.setBounds ((int) position, 0, (int) slot.width, (int) slot.height);
            position += slot.width + slot.spacing;
        }
    }
}
