/*
 * Keeps a parameter value beside an inner switch that draws it. Values from outside set the switch
 * through setValue. Toggles from the switch store 1 or 0 and report it as one complete gesture.
 * LumoraCheckbox loads the pictures, reads the starting state from the delegate and sets up the
 * label composed into the background.
 */
#include "toolkit/MVCheckbox.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/TextStyle.h"

MVCheckbox::MVCheckbox() = default;

void MVCheckbox::setValue (float newValue, bool repaintNow)
{
    // An unchanged value leaves the switch untouched. With repaintNow false the value is stored,
    // but the switch keeps its old state.
    if (newValue == value)
        return;

    value = newValue;

    if (repaintNow)
    {
        // E.g. 0.5 or 0.7 turns the switch on, and 0.49 turns it off.
        switchButton.setOn (newValue >= 0.5f);
        switchButton.repaint();
    }
}

void MVCheckbox::setValueAndRepaint (float newValue)
{
    setValue (newValue, true);
}

// The index is ignored, since a check box has only one parameter.
void MVCheckbox::setValueFor (int, float newValue)
{
    setValueAndRepaint (newValue);
}

void MVCheckbox::switchButtonToggled (MVSwitchButton*, bool isOn)
{
    const auto newValue = isOn ? 1.0f : 0.0f;
    // Stored also without a delegate, so that the value keeps mirroring the switch.
    value = newValue;
    gesture.reportCompleteChange (delegate, parameterIndex, newValue);
}

void MVCheckbox::mouseEnter (const juce::MouseEvent&)
{
    reportMouseEntered();
}

void MVCheckbox::mouseExit (const juce::MouseEvent&)
{
    reportMouseExited();
}

void MVCheckbox::resized()
{
    // The switch covers the whole box, so it receives every click on it.
    switchButton.setBounds (0, 0, getWidth(), getHeight());
}

void LumoraCheckbox::setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive,
                            juce::String label, int labelPosition)
{
    auto onPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::checkboxOn);
    auto offPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::checkboxOff);
    auto pressedPicture = loadImageFromArchive (archive, AssetCatalogue::Pictures::checkboxMouseDown);

    // Read before the delegate is stored; without one, the value already held decides.
    const auto current = newDelegate != nullptr ? newDelegate->getValue (newParameterIndex) : value;

    switchButton.setImages (std::move (onPicture), std::move (offPicture), std::move (pressedPicture));
    // Without its pictures the switch keeps about the box they would show (19 of their 22
    // pixels): the compact placement's 32 x 32 is larger, and the label lies just beside it.
    switchButton.setPlainFaceSize ({ plainFaceSize, plainFaceSize });
    switchButton.setOn (current >= 0.5f);
    switchButton.setDelegate (this);
    addAndMakeVisible (switchButton);

    setParameterIndex (newParameterIndex);
    setDelegate (newDelegate);

    juce::Point<float> offset;

    // Offsets in background pixels: 10 away from the box for a side label, 10 upwards for a label
    // below, and none otherwise.
    switch (labelPosition)
    {
        case LabelPosition::right: offset = { 10.0f, 0.0f }; break;
        case LabelPosition::left: offset = { -10.0f, 0.0f }; break;
        case LabelPosition::below: offset = { 0.0f, -10.0f }; break;
        default: break;
    }

    auto style = makeBodyTextStyle (archive, { 0.0f, 0.0f });
    style.position = labelPosition;
    style.offset = offset;
    // No background picture: the switch draws the box itself, so only the label is composed.
    setBackgroundAndLabel (juce::Image(), label, style);
}

void LumoraCheckbox::resetCompactOffset() noexcept
{
    compactOffset = {};
    compactApplied = false;
}

void LumoraCheckbox::placeCompact (int x, int y)
{
    // Derived only once, so later calls do not pull an offset that was already pulled. E.g. a
    // right label at (10, 0) gets (-6, 0), and one below at (0, -10) gets (0, 6).
    if (! compactApplied)
    {
        // Each non-zero component moves 16 background pixels towards and past 0.
        const auto pull = [] (float c) { return c < 0.0f ? c + 16.0f : c > 0.0f ? c - 16.0f
                                                                                : 0.0f; };
        compactOffset = { pull (labelStyle.offset.x), pull (labelStyle.offset.y) };
    }

    labelStyle.offset = compactOffset;
    compactApplied = true;
    // The box reaches 8 pixels above and to the left of (x, y).
    setBounds (x - 8, y - 8, 32, 32);
}
