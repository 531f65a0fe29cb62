/*
 * Rounded boxes are painted pixel by pixel from a signed distance. boxDistance measures each pixel
 * centre against the box, coverage turns that distance into antialiased opacity, and paintBox
 * stacks shadow, fill, top highlight and border for the pixel before blending the result over what
 * the image already holds. The other helpers are small wrappers around JUCE drawing: round-ended
 * strokes, blurred shadows, text measured and placed by its glyph bounds, and cropping.
 */
#include "tools/artwork/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Shapes
{
// The radius is clamped to half the shorter side so the corners cannot overlap. q is how far the
// point lies beyond the inner, radius-shrunk rectangle, folded into one quadrant by symmetry.
// Example: a 10×10 box at 0,0 with radius 2 and p = (12,5) gives qx = 7-3 = 4 and qy = 0-3 = -3,
// so outside = 4 and the result is 4+0-2 = 2, two pixels right of the edge.
float boxDistance (juce::Rectangle<float> box, float radius, juce::Point<float> p)
{
    radius = std::min (radius, std::min (box.getWidth(), box.getHeight()) * 0.5f);
    const auto centre = box.getCentre();
    const float qx = std::abs (p.x - centre.x) - (box.getWidth() * 0.5f - radius);
    const float qy = std::abs (p.y - centre.y) - (box.getHeight() * 0.5f - radius);
    const float outside = std::hypot (std::max (qx, 0.0f), std::max (qy, 0.0f));
    return outside + std::min (std::max (qx, qy), 0.0f) - radius;
}

namespace
{
// Share of a pixel covered by the shape whose signed distance at the pixel centre is d.
float coverage (float d) { return juce::jlimit (0.0f, 1.0f, 0.5f - d); }

// The shadow is at full strength on or inside its box and zero at or past reach, with a squared
// ramp in between. With reach 8 and d = 4, t = 0.5 and the strength is 0.25. A reach of zero or
// less gives a hard edge.
float shadowFalloff (float d, float reach)
{
    if (d <= 0.0f)
        return 1.0f;
    if (reach <= 0.0f || d >= reach)
        return 0.0f;
    const float t = 1.0f - d / reach;
    return t * t;
}
}

void paintBox (juce::Image& image, juce::Rectangle<float> box, float radius, const BoxLook& look)
{
    const auto reach = look.shadowReach;
    // Visits the box plus a one-pixel margin for its antialiased edge, joined with the shadow's
    // box moved by its offset and grown by its reach plus two pixels. The area is then clipped to
    // the image so no pixel outside it is touched.
    auto area = box.expanded (reach + 2.0f).translated (look.shadowOffset.x, look.shadowOffset.y).getUnion (box.expanded (1.0f)).getSmallestIntegerContainer().getIntersection (image.getBounds());

    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readWrite);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            // Distances are taken at pixel centres, so a centre lying exactly on the edge gets
            // coverage 0.5.
            const juce::Point<float> p (x + 0.5f, y + 0.5f);
            const float d = boxDistance (box, radius, p);
            auto layer = juce::Colours::transparentBlack;

            const float body = coverage (d);
            // The shadow is cast by the box: none of it lies under the box itself, so a
            // translucent box (or one drawn later with less opacity) shows no dark core.
            if (! look.shadow.isTransparent())
            {
                // Shifting the point back by the offset is the same as measuring against the box
                // moved by the offset.
                const float ds = boxDistance (box, radius, p - look.shadowOffset);
                layer = look.shadow.withMultipliedAlpha (shadowFalloff (ds, reach) * (1.0f - body));
            }

            if (body > 0.0f)
            {
                layer = layer.overlaidWith (look.fill.withMultipliedAlpha (body));
                if (look.topLightWidth > 0.0f)
                {
                    // The highlight shows where the pixel is inside the box but the point
                    // topLightWidth above it is not. This gives a band of that width under the top
                    // edge and its corners.
                    const float below = coverage (boxDistance (box, radius, p.translated (0.0f, -look.topLightWidth)));
                    layer = layer.overlaidWith (look.topLight.withMultipliedAlpha (body * (1.0f - below)));
                }
                if (look.borderWidth > 0.0f)
                {
                    // inner is the coverage of the box inset by borderWidth. body minus inner is
                    // the ring between the two edges, so the border is antialiased on both sides.
                    const float inner = coverage (d + look.borderWidth);
                    layer = layer.overlaidWith (look.border.withMultipliedAlpha (body - inner));
                }
            }

            // Layers are combined first and then blended over the existing pixel in a single step.
            // Fully transparent results leave the pixel untouched.
            if (! layer.isTransparent())
                pixels.setPixelColour (x, y, pixels.getPixelColour (x, y).overlaidWith (layer));
        }
}

void strokeRound (juce::Graphics& g, const juce::Path& path, float width)
{
    g.strokePath (path, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void paintShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour, int blurRadius,
                  juce::Point<int> offset)
{
    juce::DropShadow (colour, blurRadius, offset).drawForPath (g, shape);
}

// Measured from the ink bounds of an actual "H" glyph, not from the font's ascent.
float capHeight (const juce::Font& font)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, "H", 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getHeight();
}

float textWidth (const juce::Font& font, const juce::String& text)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, 0.0f, 0.0f);
    return glyphs.getBoundingBox (0, -1, true).getWidth();
}

void drawTextLine (juce::Graphics& g, const juce::String& text, const juce::Font& font, float x, float centreY)
{
    juce::GlyphArrangement glyphs;
    // Glyphs are placed on their baseline, so lowering the baseline by half the cap height puts
    // the middle of the capitals on centreY.
    glyphs.addLineOfText (font, text, x, centreY + capHeight (font) * 0.5f);
    glyphs.draw (g);
}

juce::Image crop (const juce::Image& source, juce::Rectangle<int> area)
{
    juce::Image piece (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (piece);
    // Drawing the source shifted by minus the area's origin puts the area's top-left corner at the
    // piece's origin. Any part of the area outside the source stays transparent, because the piece
    // starts cleared.
    g.drawImageAt (source, -area.getX(), -area.getY());
    return piece;
}
} // namespace Shapes
