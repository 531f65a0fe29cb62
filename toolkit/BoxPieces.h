#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A framed box cut from one picture: four corners, four two-pixel edge strips taken at the
// picture's middle, and a flat colour for the middle. The plate and the tooltip cut their
// pictures in thirds, the pop-up view in quarters; all three draw the pieces alike, into
// any rectangle.
struct BoxPieces
{
    juce::Image topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left;

    // The drawn thickness of corners and edges, on both axes.
    float cornerSize = 0.0f;
    // Fills the middle.
    juce::Colour centreColour { 0x00000000 };

    // Corners of a third of the picture's width and height, the corner size a third of its
    // width, the centre colour the pixel at half its width and height (integer divisions).
    // The left strip starts one row higher than the right strip. An invalid picture gives
    // invalid pieces, a corner size of 0 and a transparent centre.
    static BoxPieces cutInThirds (const juce::Image& picture);

    // Corners of a quarter of the picture, the corner size half a corner's width (a picture
    // made at double size shows its corners at their pixel size on a doubled canvas), the
    // centre colour the pixel at the middle. An invalid picture gives empty pieces.
    static BoxPieces cutInQuarters (const juce::Image& picture);

    // Draws every valid piece stretched into its place on the area, corners as squares of
    // the corner size, then fills the middle with the centre colour. A piece or middle
    // left with no room (an area narrower or lower than two corners) is skipped rather
    // than drawn mirrored.
    void draw (juce::Graphics& g, juce::Rectangle<float> area) const;
};
