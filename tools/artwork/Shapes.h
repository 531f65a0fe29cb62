#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing helpers shared by every picture: rounded boxes with soft shadows computed per pixel
// (so nine-slice pictures have exactly uniform edges and a shadow that ends where it should),
// and text set on its cap height.
namespace Shapes
{
struct BoxLook
{
    juce::Colour fill;
    juce::Colour border;
    float borderWidth = 0.0f;
    juce::Colour topLight; // a highlight along the inside of the top edge
    float topLightWidth = 0.0f;
    juce::Colour shadow;
    float shadowReach = 0.0f; // the shadow fades to nothing at this distance from the box
    juce::Point<float> shadowOffset;
};

// Signed distance from p to a rounded box: negative inside, positive outside.
float boxDistance (juce::Rectangle<float> box, float radius, juce::Point<float> p);

// Paints a rounded box (a circle when radius is half its size) over what the image holds,
// with antialiased edges, border, top highlight and shadow.
void paintBox (juce::Image& image, juce::Rectangle<float> box, float radius, const BoxLook& look);

// Strokes a path with round joints and round ends, as every line drawing of the artwork is.
void strokeRound (juce::Graphics& g, const juce::Path& path, float width);

// A soft shadow under any shape, by JUCE's blur.
void paintShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int blurRadius,
                  juce::Point<int> offset);

// Cap height of a font, for centring capitals and figures optically.
float capHeight (const juce::Font& font);
float textWidth (const juce::Font& font, const juce::String& text);

// Draws one line of text with its capitals centred vertically on centreY, starting at x.
void drawTextLine (juce::Graphics& g, const juce::String& text, const juce::Font& font, float x, float centreY);

// Cuts a picture out of a larger one.
juce::Image crop (const juce::Image& source, juce::Rectangle<int> area);
} // namespace Shapes
