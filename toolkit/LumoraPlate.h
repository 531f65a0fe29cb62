#pragma once

#include "toolkit/BoxPieces.h"
#include "toolkit/MVBackgroundElement.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

// A titled panel: a rectangle framed by the panel picture cut in nine pieces, with an
// optional label. Like every background element it is painted once into the composed
// background; it never repaints and never takes a click, so the controls lying on it
// receive them. The ADSR editor and the XY pad each draw one under their own drawing.
class LumoraPlate : public juce::Component,
                    public MVBackgroundElement
{
public:
    LumoraPlate();

    // Transparent to the mouse with all its children; loads the panel picture and cuts it.
    void setup (AssetArchive& archive);

    // Cuts the panel picture in thirds (BoxPieces::cutInThirds).
    void sliceImage (const juce::Image& panel);

    // The panel stretched over the area at its canvas position (the origin), when
    // drawsPanel is set; a plain frame when the panel picture is missing.
    void drawBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin) override;

    // The label, when drawsLabel is set.
    void drawLabel (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin) override;

    const BoxPieces& getPieces() const noexcept { return pieces; }
    float getCornerWidth() const noexcept { return pieces.cornerSize; }
    juce::Colour getCentreColour() const noexcept { return pieces.centreColour; }

    bool drawsPanel = true;
    bool drawsLabel = true;

private:
    BoxPieces pieces;
    bool hasPicture = false;

    JUCE_DECLARE_NON_COPYABLE (LumoraPlate)
};
