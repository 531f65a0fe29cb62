/*
 * Builds label styles. LabelPosition::getJustification turns a position number into the edge of
 * the text box that faces the widget. The make functions fill a TextStyle with the shared grey, a
 * height and a font loaded from the archive, then set the offset, which the constructor leaves at
 * its default.
 */
#include "toolkit/TextStyle.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

namespace
{
const juce::Colour labelTextColour (0xff4a4a4a);
}

juce::Justification LabelPosition::getJustification (int position)
{
    switch (position)
    {
        // A label above its widget has its text against the bottom of its box, next to the widget;
        // one to the right has it against the left edge.
        case above: return juce::Justification::centredBottom;
        case right: return juce::Justification::centredLeft;
        case below: return juce::Justification::centredTop;
        case left: return juce::Justification::centredRight;
        case aboveLeft: return juce::Justification::bottomLeft;
        case aboveRight: return juce::Justification::bottomRight;
        case belowLeft: return juce::Justification::topLeft;
        case belowRight: return juce::Justification::topRight;
        // centred (8) and any number outside 0..8 end up here.
        default: return juce::Justification::centred;
    }
}

TextStyle::TextStyle()
    : TextStyle (juce::Colour (0xff020202), 18.0f, juce::Font(), LabelPosition::below)
{
}

TextStyle::TextStyle (juce::Colour c, float h, const juce::Font& f, int p)
    : position (p), colour (c), font (f), height (h)
{
    font.setHeight (height);
}

TextStyle makeBodyTextStyle (AssetArchive& archive, juce::Point<float> offset)
{
    TextStyle style (labelTextColour, 24.0f, loadFontFromArchive (archive, AssetCatalogue::Fonts::regular),
                     LabelPosition::below);
    style.offset = offset;
    return style;
}

TextStyle makeTitleTextStyle (AssetArchive& archive, juce::Point<float> offset, int position)
{
    TextStyle style (labelTextColour, 30.0f, loadFontFromArchive (archive, AssetCatalogue::Fonts::semiBold),
                     position);
    style.offset = offset;
    return style;
}
