/*
 * Keeps a canvas of width × height logical pixels over a JUCE ARGB image, accessed through a
 * read-write BitmapData view. Clear, fade and plotting all write through that view, and plotting
 * goes through the owned filter. The colour that plot uses is kept both as given and premultiplied
 * by its alpha.
 */
#include "toolkit/MVDynamicImage.h"

void DefaultPixelFilter::apply (juce::uint32& pixel, juce::uint32 colour)
{
    pixel = colour;
}

// JUCE has no zero-sized images: an empty canvas keeps one pixel that nothing plots to.
MVDynamicImage::MVDynamicImage (int w, int h, MVPixelFilter* f)
    : filter (f),
      width (juce::jmax (0, w)),
      height (juce::jmax (0, h)),
      image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true)
{
    refreshPixelAccess();
}

MVDynamicImage::~MVDynamicImage() = default;

// The old view is released before the new one is taken, so the two views never exist at the same
// time.
void MVDynamicImage::refreshPixelAccess()
{
    pixels.reset();
    pixels = std::make_unique<juce::Image::BitmapData> (image, juce::Image::BitmapData::readWrite);
}

juce::uint32* MVDynamicImage::pixelAt (int x, int y) const
{
    // 4 bytes a pixel, blue, green, red, alpha: one little-endian 0xAARRGGBB word.
    return reinterpret_cast<juce::uint32*> (pixels->getPixelPointer (x, y));
}

void MVDynamicImage::clear()
{
    // The loops use the logical size, so the spare pixel of an empty canvas is never touched.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            *pixelAt (x, y) = 0;
}

void MVDynamicImage::fade (int alphaStep, int colourStep)
{
    // Example: fade (16, 32) on 0x80402010 gives 0x70200000. Alpha falls to 0x70 and red to 0x20,
    // while green and blue stop at 0.
    const auto lower = [] (juce::uint32 pixel, int shift, int step) {
        const auto channel = (int) ((pixel >> shift) & 0xff);
        return (juce::uint32) juce::jlimit (0, 255, channel - step) << shift;
    };

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            auto& pixel = *pixelAt (x, y);
            pixel = lower (pixel, 24, alphaStep) | lower (pixel, 16, colourStep)
                    | lower (pixel, 8, colourStep) | lower (pixel, 0, colourStep);
        }
    }
}

void MVDynamicImage::setPixelFilter (MVPixelFilter* newFilter)
{
    // Passing the filter already held does nothing, so that filter is not deleted. A null filter
    // turns plotting off.
    if (newFilter != filter.get())
        filter.reset (newFilter);
}

void MVDynamicImage::setColour (juce::uint32 argb)
{
    const auto alpha = argb >> 24;
    // Rounds to the nearest value: 0x80ff0000 is stored as given and yields 0x80800000, since (255
    // × 128 + 127) / 255 = 128.
    const auto premultiply = [alpha] (juce::uint32 channel) { return (channel * alpha + 127) / 255; };

    colour = argb;
    premultipliedColour = (alpha << 24) | (premultiply ((argb >> 16) & 0xff) << 16)
                          | (premultiply ((argb >> 8) & 0xff) << 8) | premultiply (argb & 0xff);
}

void MVDynamicImage::plot (int x, int y)
{
    plotColour (x, y, premultipliedColour);
}

void MVDynamicImage::plotColour (int x, int y, juce::uint32 argb)
{
    if (width == 0 || height == 0 || filter == nullptr)
        return;

    // Example: x = -5 writes to column 0, and x = width + 3 writes to column width - 1.
    filter->apply (*pixelAt (juce::jlimit (0, width - 1, x), juce::jlimit (0, height - 1, y)), argb);
}
