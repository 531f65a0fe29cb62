#pragma once

#include <juce_graphics/juce_graphics.h>

inline juce::Image solidImage (int width, int height, juce::Colour colour)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics (image).fillAll (colour);
    return image;
}

// The pixel as stored: a premultiplied 0xAARRGGBB word.
inline juce::uint32 rawPixel (const juce::Image& image, int x, int y)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    return *reinterpret_cast<const juce::uint32*> (data.getPixelPointer (x, y));
}

// The smallest rectangle holding every pixel that differs from the given colour.
inline juce::Rectangle<int> boundsOfPixelsOtherThan (const juce::Image& image, juce::Colour background)
{
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y) != background)
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}
