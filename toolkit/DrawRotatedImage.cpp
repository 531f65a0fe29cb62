/*
 * Draws an image rotated about its own centre, then scaled and moved onto an area, in a single
 * transform.
 */
#include "toolkit/DrawRotatedImage.h"

void drawRotatedImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> area,
                       float opacity, float angle)
{
    g.setOpacity (opacity);

    if (! image.isValid() || g.isClipEmpty())
        return;

    const auto width = (float) image.getWidth();
    const auto height = (float) image.getHeight();
    // Rotation, then scaling by area width over image width (160 pixels into 80 gives 0.5 on both
    // axes), then the move.
    const auto transform = juce::AffineTransform::rotation (angle, width / 2.0f, height / 2.0f)
                               .scaled (area.getWidth() / width)
                               .translated (area.getX(), area.getY());

    g.drawImageTransformed (image, transform);
}
