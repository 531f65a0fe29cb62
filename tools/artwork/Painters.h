#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>
#include <string>

// The fonts every picture with text uses: the Overpass files the build fetched.
struct ArtworkFonts
{
    juce::Typeface::Ptr regular;
    juce::Typeface::Ptr semiBold;
    juce::Typeface::Ptr monoSemiBold;

    juce::Font regularAt (float height, float kerning = 0.0f) const;
    juce::Font semiBoldAt (float height, float kerning = 0.0f) const;
    juce::Font monoAt (float height) const;
};

// Knob travel either side of straight up, in radians: the knob marks' scale and the
// preview's pointers.
constexpr float knobHalfSweep = 2.3561945f;

// Draws one picture into a cleared ARGB image of the picture's pixel size.
using Painter = std::function<void (juce::Image&, const ArtworkFonts&)>;
using PainterMap = std::map<std::string, Painter>;

// Painters keyed by archive entry name.
void addInstrumentPainters (PainterMap& painters);
// Painters keyed by compiled-in browser resource name.
void addBrowserPainters (PainterMap& painters);
