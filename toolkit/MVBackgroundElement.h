#pragma once

#include "toolkit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MVDynamicImage;

// Mixed into a widget (beside juce::Component) whose static artwork and label are painted
// once into the composed background instead of on every repaint. Changes show at the next
// composition.
//
// The drawing operations take the widget's area, whose width and height are its size in
// canvas pixels (twice its size on screen), and origin, its top-left corner on the canvas.
class MVBackgroundElement
{
public:
    virtual ~MVBackgroundElement() = default;

    // The background image at its own pixel size, centred on the widget and moved by
    // backgroundOffset.
    virtual void drawBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin);

    // The label in its style, in the box getLabelBounds gives.
    virtual void drawLabel (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin);

    // Further static artwork of a widget; nothing here.
    virtual void drawExtra (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin);

    // Paints the element into the canvas at (x, y): background, extra, label, in this order.
    virtual void renderInto (juce::Component& owner, float x, float y, MVDynamicImage& canvas);

    // The label's box: the label's width in the style's font, the style's height + 5,
    // placed by the style's position around the widget and moved by its offset. An empty
    // label has an empty box at (0, 0).
    virtual juce::Rectangle<float> getLabelBounds (juce::Rectangle<float> area, juce::Point<float> origin);

    virtual void setBackgroundAndLabel (juce::Image image, juce::String text, const TextStyle& style);

    // Stores the image and takes its pixel size as the size it is drawn at.
    virtual void setBackgroundImage (juce::Image image);

    TextStyle labelStyle;
    juce::Image backgroundImage;
    juce::String label;
    juce::Point<float> backgroundOffset;
    float backgroundWidth = 0.0f;
    float backgroundHeight = 0.0f;
};
