/*
 * Lays out the note-length grid's radio buttons in lines and maps values to items. addButton sizes
 * each slot from its on picture and gives it a label below; getButtonsPerLine and getLineCount
 * derive the grid from count, lineCount and stacked; resized places the slots row by row using
 * those figures.
 */
#include "toolkit/LumoraRadioButtons.h"

#include "engine/NoteLengths.h"
#include "toolkit/TextStyle.h"

#include <algorithm>

void LumoraRadioButtons::addButton (AssetArchive& archive, juce::Image onImage, juce::Image offImage,
                                    juce::Image pressedImage, juce::String labelText)
{
    const auto width = onImage.isValid() ? (float) onImage.getWidth() * 0.5f : plainButtonWidth;
    const auto height = onImage.isValid() ? (float) onImage.getHeight() * 0.5f : plainButtonHeight;
    auto* button = addRadioButton (std::move (offImage), std::move (onImage), std::move (pressedImage), width, height);

    // addRadioButton returns null when no slot is free, and the button is then dropped without a
    // label.
    if (button == nullptr)
        return;

    auto style = makeBodyTextStyle (archive, {});
    style.position = LabelPosition::below;
    style.offset = { 0.0f, -2.0f };
    button->setBackgroundAndLabel ({}, labelText, style);
}

int LumoraRadioButtons::valueToIndex (float v) const
{
    // The result is clamped to the buttons that exist; with no buttons, the max keeps the upper
    // bound at 0.
    return std::clamp (noteLengthIndexOfNormalised (v), 0, std::max (0, count - 1));
}

int LumoraRadioButtons::getButtonsPerLine() const noexcept
{
    if (lineCount < 1)
        return 0;

    // Integer division drops remainders: 7 buttons with a lineCount of 3, stacked, give 3 per line
    // and 2 lines, so one button is never placed.
    return stacked ? lineCount : count / lineCount;
}

int LumoraRadioButtons::getLineCount() const noexcept
{
    if (lineCount < 1)
        return 0;

    return stacked ? count / lineCount : lineCount;
}

float LumoraRadioButtons::getButtonWidth (int slot) const noexcept
{
    return slot >= 0 && slot < count ? slots[(size_t) slot].width : 0.0f;
}

float LumoraRadioButtons::getButtonHeight (int slot) const noexcept
{
    return slot >= 0 && slot < count ? slots[(size_t) slot].height : 0.0f;
}

void LumoraRadioButtons::resized()
{
    const auto perLine = getButtonsPerLine();
    const auto lines = getLineCount();
    int slot = 0;

    for (int line = 0; line < lines; ++line)
    {
        auto x = 0.0f;

        for (int i = 0; i < perLine && slot < count; ++i, ++slot)
        {
            auto& s = slots[(size_t) slot];
            // Each row restarts at x = 0, and its y uses the slot's own height, so rows stay even
            // only when slots share a height.
            const auto y = (float) line * (s.height + gapY);
            s.button.setBounds ((int) x, (int) y, (int) s.width, (int) s.height);
            x += s.width + gapX;
        }
    }
}
