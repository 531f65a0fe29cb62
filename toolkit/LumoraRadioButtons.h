#pragma once

#include "toolkit/MVRadioButtons.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

// The note-length picker's grid: radio buttons with a text label under each, laid out in
// lines. With stacked set there are count / lineCount lines of lineCount buttons, otherwise
// lineCount lines of count / lineCount buttons; a button left over is not placed.
class LumoraRadioButtons : public MVRadioButtons
{
public:
    LumoraRadioButtons() = default;

    // The size of a button whose on picture is missing: room for its plain letter, as high
    // as the pictures, so that the pop-up fits where it fits with them.
    static constexpr float plainButtonWidth = 28.0f;
    static constexpr float plainButtonHeight = 10.0f;

    // The next button: half the on picture's pixel size (28 x 10 for its plain letter when
    // the picture is missing), the off picture as its normal one, the label below it in the
    // body style moved up 2 background pixels. Nothing happens when all ten are in use.
    void addButton (AssetArchive& archive, juce::Image onImage, juce::Image offImage, juce::Image pressedImage,
                    juce::String labelText);

    // The item a value selects: the note length the engine plays for it
    // (noteLengthIndexOfNormalised), so the grid marks the length that is heard. A click on
    // item i still sets i / (count - 1).
    int valueToIndex (float v) const override;

    // Buttons per line and lines, from the count, the line count and stacked; 0 and 0 when
    // the line count is below 1.
    int getButtonsPerLine() const noexcept;
    int getLineCount() const noexcept;

    void resized() override;

    float gapX = 0.0f;
    float gapY = 0.0f;
    int lineCount = 1;

    bool isStacked() const noexcept { return stacked; }
    float getButtonWidth (int slot) const noexcept;
    float getButtonHeight (int slot) const noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE (LumoraRadioButtons)
};
