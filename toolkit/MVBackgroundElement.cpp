/*
 * Draws one widget's static parts onto the composed canvas. renderInto opens a Graphics on the
 * canvas and runs drawBackground, drawExtra and drawLabel, which subclasses may replace, and
 * getLabelBounds places the label from its style.
 */
#include "toolkit/MVBackgroundElement.h"

#include "toolkit/MVDynamicImage.h"

void MVBackgroundElement::drawBackground (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    if (! backgroundImage.isValid())
        return;

    // E.g. a 200-pixel-wide area and a 100-pixel-wide image put the image at origin.x + 50, then
    // shifted by backgroundOffset.
    const juce::Rectangle<float> destination (area.getWidth() / 2.0f - backgroundWidth / 2.0f + origin.x + backgroundOffset.x,
                                              area.getHeight() / 2.0f - backgroundHeight / 2.0f + origin.y + backgroundOffset.y,
                                              backgroundWidth, backgroundHeight);

    if (! g.isClipEmpty())
        g.drawImage (backgroundImage, destination, juce::RectanglePlacement::stretchToFit);
}

void MVBackgroundElement::drawLabel (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    if (label.isEmpty())
        return;

    g.setFont (labelStyle.font);
    g.setColour (labelStyle.colour);
    g.drawText (label, getLabelBounds (area, origin), LabelPosition::getJustification (labelStyle.position), true);
}

void MVBackgroundElement::drawExtra (juce::Graphics&, juce::Rectangle<float>, juce::Point<float>) {}

void MVBackgroundElement::renderInto (juce::Component& owner, float x, float y, MVDynamicImage& canvas)
{
    juce::Graphics g (canvas.getImage());
    // The base drawing uses only this rectangle's size. The owner's bounds are relative to its
    // parent, so the place comes from (x, y).
    const auto area = owner.getBounds().toFloat() * 2.0f;
    const juce::Point<float> origin (x, y);

    drawBackground (g, area, origin);
    drawExtra (g, area, origin);
    drawLabel (g, area, origin);
}

juce::Rectangle<float> MVBackgroundElement::getLabelBounds (juce::Rectangle<float> area, juce::Point<float> origin)
{
    if (label.isEmpty())
        return {};

    // E.g. position below, a 200 × 40 area at origin (10, 20), a 60-pixel-wide label and a style
    // height of 18 give a 60 × 23 box at (80, 60), before the offset.
    const auto w = area.getWidth();
    const auto h = area.getHeight();
    const auto labelWidth = labelStyle.font.getStringWidthFloat (label);
    const auto labelHeight = labelStyle.height + 5.0f;
    float x = 0.0f, y = 0.0f;

    switch (labelStyle.position)
    {
        case LabelPosition::above:
        case LabelPosition::below:
        case LabelPosition::centred: x = origin.x + w / 2.0f - labelWidth / 2.0f; break;
        case LabelPosition::right: x = origin.x + w; break;
        case LabelPosition::left: x = origin.x - labelWidth; break;
        case LabelPosition::aboveLeft:
        case LabelPosition::belowLeft: x = origin.x; break;
        case LabelPosition::aboveRight:
        case LabelPosition::belowRight: x = origin.x + w - labelWidth; break;
        // A position not listed here leaves that coordinate at 0, so the box sits at the style's
        // offset from the canvas corner.
        default: break;
    }

    switch (labelStyle.position)
    {
        case LabelPosition::above:
        case LabelPosition::aboveLeft:
        case LabelPosition::aboveRight: y = origin.y - labelHeight; break;
        case LabelPosition::below:
        case LabelPosition::belowLeft:
        case LabelPosition::belowRight: y = origin.y + h; break;
        case LabelPosition::right:
        case LabelPosition::left:
        case LabelPosition::centred: y = origin.y + h / 2.0f - labelHeight / 2.0f; break;
        default: break;
    }

    return { x + labelStyle.offset.x, y + labelStyle.offset.y, labelWidth, labelHeight };
}

void MVBackgroundElement::setBackgroundAndLabel (juce::Image image, juce::String text, const TextStyle& style)
{
    setBackgroundImage (image);
    label = text;
    labelStyle = style;
}

void MVBackgroundElement::setBackgroundImage (juce::Image image)
{
    backgroundImage = image;
    // An invalid image gives a size of 0 by 0, so nothing is drawn.
    backgroundWidth = (float) image.getWidth();
    backgroundHeight = (float) image.getHeight();
}
