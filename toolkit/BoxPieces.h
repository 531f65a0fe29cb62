#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A framed box cut from one picture: four corners and four two-pixel edge strips. The
// pop-up view and the tooltip cut their pictures differently but draw the pieces alike.
struct BoxPieces
{
    juce::Image topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left;

    // Draws every valid piece stretched into its place on a w x h box whose corners and
    // edges are c units thick; the middle is left to the caller.
    void draw (juce::Graphics& g, float c, float w, float h) const;
};
