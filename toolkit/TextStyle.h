#pragma once

#include <juce_graphics/juce_graphics.h>

class AssetArchive;

// Where a label sits relative to its widget. The value popup's placement and the editor's
// title corner use the same numbers.
namespace LabelPosition
{
enum : int
{
    above = 0,      // centred horizontally
    right = 1,      // centred vertically
    below = 2,      // centred horizontally
    left = 3,       // centred vertically
    aboveLeft = 4,  // left edges aligned
    aboveRight = 5, // right edges aligned
    belowLeft = 6,  // left edges aligned
    belowRight = 7, // right edges aligned
    centred = 8
};

// How a label's text sits in its box: towards the widget. Centred for any other value.
juce::Justification getJustification (int position);
}

// Font, size, colour and placement of a label. Sizes are in the doubled pixels of the
// composed background: a height of 24 shows as 12 pixels on screen.
struct TextStyle
{
    // Colour 0xff020202, height 18, JUCE's default font, below: what a widget's label
    // style holds until it is set up.
    TextStyle();

    // Copies the font and gives it the height (which JUCE limits to 0.1..10000).
    TextStyle (juce::Colour colour, float height, const juce::Font& font, int position);

    int position;
    juce::Colour colour;
    juce::Point<float> offset; // added to the computed label box
    juce::Font font;
    float height;
};

// Overpass Regular 24, 0xff4a4a4a, below the widget.
TextStyle makeBodyTextStyle (AssetArchive& archive, juce::Point<float> offset);

// Overpass SemiBold 30, 0xff4a4a4a.
TextStyle makeTitleTextStyle (AssetArchive& archive, juce::Point<float> offset, int position);
