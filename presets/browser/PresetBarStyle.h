#pragma once

#include <juce_graphics/juce_graphics.h>

// How the editor dresses the preset bar: the name's font and colours, and the pictures of
// the previous and next arrows. Copied by value; images and fonts are shared.
struct PresetBarStyle
{
    PresetBarStyle() = default;

    PresetBarStyle (juce::Font fontToUse, float heightOfFont, juce::Image background,
                    juce::Colour colourWhenValid, juce::Colour colourWhenInvalid,
                    juce::Image leftDefault, juce::Image leftMousedown, juce::Image leftDisabled,
                    juce::Image rightDefault, juce::Image rightMousedown, juce::Image rightDisabled,
                    juce::Point<float> sizeOfButtons)
        : font (std::move (fontToUse)),
          fontHeight (heightOfFont),
          backgroundImage (std::move (background)),
          validColour (colourWhenValid),
          invalidColour (colourWhenInvalid),
          leftDefaultImage (std::move (leftDefault)),
          leftMousedownImage (std::move (leftMousedown)),
          leftDisabledImage (std::move (leftDisabled)),
          rightDefaultImage (std::move (rightDefault)),
          rightMousedownImage (std::move (rightMousedown)),
          rightDisabledImage (std::move (rightDisabled)),
          buttonSize (sizeOfButtons)
    {
    }

    juce::Font font;
    float fontHeight = 14.0f;
    juce::Image backgroundImage; // stretched over the whole bar; null draws nothing
    juce::Colour validColour { 0xff4a4a4a };
    juce::Colour invalidColour { 0xff804a4a };
    juce::Image leftDefaultImage, leftMousedownImage, leftDisabledImage;
    juce::Image rightDefaultImage, rightMousedownImage, rightDisabledImage;
    juce::Point<float> buttonSize; // drawn size of the arrow pictures
    bool showButtons = true;
};
