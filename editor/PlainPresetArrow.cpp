/*
 * Draws the preset arrow as a rounded chevron into a fresh transparent 80 by 80 ARGB picture,
 * pointing right or left, stroked in the given colour.
 */
#include "editor/PlainPresetArrow.h"

juce::Image makePlainPresetArrow (bool pointsRight, juce::Colour colour)
{
    constexpr int size = 80;
    // The chevron's half height and depth, and its stroke, in picture pixels (halved on screen).
    constexpr float halfHeight = 12.0f, depth = 12.0f, stroke = 4.0f;

    juce::Image picture (juce::Image::ARGB, size, size, true);
    juce::Graphics g (picture);

    const auto centre = (float) size / 2.0f;
    // Pointing right, the tip is at 46 and the back at 34, with the open ends at heights 28 and
    // 52.
    const auto tip = pointsRight ? centre + depth / 2.0f : centre - depth / 2.0f;
    const auto back = pointsRight ? centre - depth / 2.0f : centre + depth / 2.0f;

    juce::Path chevron;
    chevron.startNewSubPath (back, centre - halfHeight);
    chevron.lineTo (tip, centre);
    chevron.lineTo (back, centre + halfHeight);

    g.setColour (colour);
    g.strokePath (chevron, juce::PathStrokeType (stroke, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    return picture;
}
