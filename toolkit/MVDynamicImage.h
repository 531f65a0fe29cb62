#pragma once

#include <juce_graphics/juce_graphics.h>

// Writes one pixel of a canvas. Pixels and colours are 0xAARRGGBB.
class MVPixelFilter
{
public:
    virtual ~MVPixelFilter() = default;
    virtual void apply (juce::uint32& pixel, juce::uint32 colour) = 0;
};

// Stores the colour unchanged.
class DefaultPixelFilter : public MVPixelFilter
{
public:
    void apply (juce::uint32& pixel, juce::uint32 colour) override;
};

// An ARGB image with direct pixel access, the canvas a background is composed on. Drawing
// goes through juce::Graphics on getImage(); the pixel operations serve direct drawing.
class MVDynamicImage
{
public:
    // A canvas cleared to transparent black. Takes ownership of the filter.
    MVDynamicImage (int width, int height, MVPixelFilter* filter);
    virtual ~MVDynamicImage();

    // Every pixel to 0 (transparent black).
    virtual void clear();

    // Lowers every pixel's blue, green and red by colourStep and its alpha by alphaStep,
    // none below 0.
    virtual void fade (int alphaStep, int colourStep);

    // Deletes the current filter and takes ownership of the new one.
    virtual void setPixelFilter (MVPixelFilter* newFilter);

    // The colour plot writes, premultiplied by its alpha.
    virtual void setColour (juce::uint32 argb);

    virtual void plot (int x, int y);

    // Writes through the filter to the pixel at (x, y), with coordinates held inside the
    // canvas at both ends.
    virtual void plotColour (int x, int y, juce::uint32 argb);

    // Takes a new view of the pixels, for after drawing that may have replaced the
    // image's storage.
    void refreshPixelAccess();

    const juce::Image& getImage() const noexcept { return image; }
    juce::Image& getImage() noexcept { return image; }
    int getWidth() const noexcept { return width; }
    int getHeight() const noexcept { return height; }
    juce::uint32 getColour() const noexcept { return colour; }
    juce::uint32 getPremultipliedColour() const noexcept { return premultipliedColour; }

private:
    juce::uint32* pixelAt (int x, int y) const;

    std::unique_ptr<MVPixelFilter> filter;
    juce::uint32 colour = 0xffffffff;
    juce::uint32 premultipliedColour = 0;
    int width, height;
    juce::Image image;
    std::unique_ptr<juce::Image::BitmapData> pixels;

    JUCE_DECLARE_NON_COPYABLE (MVDynamicImage)
};
