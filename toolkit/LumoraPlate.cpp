/*
 * Draws the titled panel behind the ADSR editor and XY pad. setup makes the panel ignore the mouse
 * and cuts the panel picture; drawBackground stretches the nine pieces over the given area moved
 * to its canvas origin, or draws a faint rounded frame when no picture was loaded. Labels pass
 * through to the base element unless drawsLabel is cleared.
 */
#include "toolkit/LumoraPlate.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

LumoraPlate::LumoraPlate() = default;

void LumoraPlate::setup (AssetArchive& archive)
{
    setInterceptsMouseClicks (false, false);
    sliceImage (loadImageFromArchive (archive, AssetCatalogue::Pictures::panel));
}

void LumoraPlate::sliceImage (const juce::Image& panel)
{
    pieces = BoxPieces::cutInThirds (panel);
    // Whether the picture was valid is recorded at cutting time; drawBackground later chooses
    // between the pieces and the plain frame from this flag.
    hasPicture = panel.isValid();
}

void LumoraPlate::drawBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    if (! drawsPanel)
        return;

    // The area keeps its size but is moved to the canvas origin, because the composed background
    // is painted in canvas coordinates.
    const auto placed = area.withPosition (origin);

    if (hasPicture)
    {
        pieces.draw (g, placed);
        return;
    }

    // Without its picture the panel is a plain, faintly shaded frame (in canvas pixels).
    g.setColour (juce::Colour (0x0d000000));
    g.fillRoundedRectangle (placed, 8.0f);
    g.setColour (juce::Colour (0x33000000));
    // The 2-pixel stroke is drawn on a rectangle reduced by 1, so the stroke stays inside the
    // area.
    g.drawRoundedRectangle (placed.reduced (1.0f), 8.0f, 2.0f);
}

void LumoraPlate::drawLabel (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    if (drawsLabel)
        MVBackgroundElement::drawLabel (g, area, origin);
}
