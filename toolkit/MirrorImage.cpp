/*
 * Returns a left-right mirrored ARGB copy of a picture, or an invalid image for invalid input.
 */
#include "toolkit/MirrorImage.h"

juce::Image mirrorImageHorizontally (const juce::Image& picture)
{
    if (! picture.isValid())
        return {};

    // Pixel words copied, not resampled: the mirror is exact, x' = width - 1 - x.
    const auto source = picture.convertedToFormat (juce::Image::ARGB);
    const auto w = source.getWidth();
    const auto h = source.getHeight();
    juce::Image mirrored (juce::Image::ARGB, w, h, true);

    const juce::Image::BitmapData from (source, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData to (mirrored, juce::Image::BitmapData::writeOnly);

    // For a width of 4, x 0 goes to 3 and x 3 goes to 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *reinterpret_cast<juce::uint32*> (to.getPixelPointer (w - 1 - x, y)) = *reinterpret_cast<const juce::uint32*> (from.getPixelPointer (x, y));

    return mirrored;
}
