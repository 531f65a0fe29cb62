// The pictures of the asset archive. Coordinates are picture pixels; the comments give the
// on-screen size, half of it, where the layout depends on it.

#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Shapes.h"
#include "toolkit/AssetCatalogue.h"

#include <cmath>

namespace
{
using juce::Colour;
using juce::Path;
using juce::PathStrokeType;
using juce::Point;
using juce::Rectangle;
using Shapes::BoxLook;
using Shapes::strokeRound;

// Returns a look that sets only the shadow: Palette::shadow at the given alpha, spread by reach
// and dropped straight down by dropBy. Each caller fills in the rest.
BoxLook softShadow (float alpha, float reach, float dropBy)
{
    BoxLook look;
    look.shadow = Palette::shadow.withAlpha (alpha);
    look.shadowReach = reach;
    look.shadowOffset = { 0.0f, dropBy };
    return look;
}

// JUCE measures these angles clockwise from straight up, so angle 0 is the top of the circle. The
// knob ring gap, the pointer dot, the range arc and the speaker arcs all rely on this.
Point<float> onCircle (Point<float> centre, float radius, float angle)
{
    return centre.getPointOnCircumference (radius, angle);
}

Path line (Point<float> from, Point<float> to)
{
    Path p;
    p.startNewSubPath (from);
    p.lineTo (to);
    return p;
}

//==============================================================================
// Knobs: a near-white face with a dark ring that opens at the pointer, as the small vector
// knob is drawn by code; the scale and the shadow lie still under it in the marks picture.
struct KnobGeometry
{
    // These are in screen pixels. Every use doubles them to reach picture pixels.
    float ringInset, ringWidth, dotSize; // screen pixels
};

KnobGeometry knobGeometry (int sizeIndex)
{
    static const KnobGeometry table[4] = { { 2.0f, 1.0f, 3.0f },
                                           { 2.5f, 1.25f, 3.5f },
                                           { 3.0f, 1.5f, 4.5f },
                                           { 3.5f, 1.75f, 5.5f } };
    // sizeIndex must lie in 0 to 3, the four rows of the table. The registration loop passes
    // exactly those values.
    return table[sizeIndex];
}

void paintKnobFront (juce::Image& image, int sizeIndex)
{
    // The knob picture is square, so its width serves as the diameter.
    const float n = (float) image.getWidth();
    const auto geo = knobGeometry (sizeIndex);
    const Point<float> centre (n * 0.5f, n * 0.5f);

    BoxLook face;
    face.fill = Palette::face;
    face.border = Palette::ink.withAlpha (0.14f);
    face.borderWidth = 1.5f;
    Shapes::paintBox (image, { 0.5f, 0.5f, n - 1.0f, n - 1.0f }, n, face);

    juce::Graphics g (image);
    // The smallest size, index 0, gets no dish.
    if (sizeIndex > 0)
    {
        // A shallow dish in the middle, the same at every angle.
        const float dish = n * 0.28f;
        g.setColour (Palette::ink.withAlpha (0.035f));
        g.fillEllipse (Rectangle<float> (dish * 2.0f, dish * 2.0f).withCentre (centre));
    }

    // The ring's centre line sits ringInset screen pixels inside the edge. For example, size 2 on
    // a 100-pixel picture gives 50 - 3 * 2 = 44.
    const float radius = n * 0.5f - geo.ringInset * 2.0f;
    Path ring;
    // The arc runs from 0.3 to 2π - 0.3, so a 0.6-radian gap stays open around the top, where the
    // pointer dot goes.
    ring.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 0.3f, juce::MathConstants<float>::twoPi - 0.3f, true);
    g.setColour (Palette::ink);
    // Butt caps keep the gap's edges square, so the gap stays as wide as the arc leaves it.
    g.strokePath (ring, PathStrokeType (geo.ringWidth * 2.0f, PathStrokeType::mitered, PathStrokeType::butt));
    // The dot is centred on the ring's own radius at angle 0, so it sits in the middle of the gap.
    g.fillEllipse (Rectangle<float> (geo.dotSize * 2.0f, geo.dotSize * 2.0f).withCentre (onCircle (centre, radius, 0.0f)));
}

void paintKnobMarks (juce::Image& image, int sizeIndex, int marksIndex)
{
    const float n = (float) image.getWidth();
    // The marks picture is larger than the knob. The knob's own size comes from the catalogue for
    // the same size index and is centred here, so every mark is placed relative to the knob's
    // radius r.
    const float knob = (float) AssetCatalogue::knobFrontPixels[sizeIndex];
    const Point<float> centre (n * 0.5f, n * 0.5f);
    const float r = knob * 0.5f;
    const auto knobBox = Rectangle<float> (knob, knob).withCentre (centre);

    // A soft drop shadow and a tight contact shadow, both falling straight down.
    auto drop = softShadow (0.22f, 9.0f, 3.0f);
    // The fill is transparent, so paintBox contributes only the shadow. The face itself comes from
    // the separate front picture laid over this one.
    drop.fill = juce::Colours::transparentBlack;
    Shapes::paintBox (image, knobBox.reduced (1.0f), r, drop);
    auto contact = softShadow (0.18f, 3.0f, 1.0f);
    contact.fill = juce::Colours::transparentBlack;
    Shapes::paintBox (image, knobBox.reduced (0.5f), r, contact);

    // The catalogue word is tested for three substrings independently. A single word may therefore
    // switch on any mix of range, grid and top, or none.
    const juce::String word = AssetCatalogue::knobMarksWords[marksIndex];
    const bool grid = word.contains ("grid");
    const bool range = word.contains ("range");
    const bool top = word.contains ("top");

    juce::Graphics g (image);
    const float arcRadius = r + 6.0f;
    if (range)
    {
        Path arc;
        // The range arc runs symmetrically about the top, from -knobHalfSweep to +knobHalfSweep, 6
        // pixels outside the knob's edge.
        arc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, -knobHalfSweep, knobHalfSweep, true);
        g.setColour (Palette::ink.withAlpha (0.45f));
        g.strokePath (arc, PathStrokeType (2.0f, PathStrokeType::curved, PathStrokeType::butt));
        // End stops.
        g.setColour (Palette::ink.withAlpha (0.7f));
        for (float a : { -knobHalfSweep, knobHalfSweep })
            strokeRound (g, line (onCircle (centre, arcRadius - 1.0f, a), onCircle (centre, r + 12.0f, a)), 2.0f);
    }
    if (grid)
    {
        g.setColour (Palette::ink.withAlpha (0.55f));
        // With a range arc, the ticks start at r + 9, clear of the arc's 2-pixel stroke around r +
        // 6. Without one, they start closer, at r + 5.
        const float inner = range ? r + 9.0f : r + 5.0f;
        // Eleven ticks, i = 0 to 10, split the sweep into ten equal steps, and the first and last
        // ticks fall on the end angles.
        for (int i = 0; i <= 10; ++i)
        {
            const float a = -knobHalfSweep + 2.0f * knobHalfSweep * (float) i / 10.0f;
            strokeRound (g, line (onCircle (centre, inner, a), onCircle (centre, r + 12.0f, a)), 2.0f);
        }
    }
    if (top)
    {
        // A small wedge pointing at the centre position.
        Path wedge;
        // The tip touches r + 5 at the top. The 9-pixel-wide base lies r + 13 above the centre, so
        // the wedge points down at the knob.
        wedge.addTriangle (onCircle (centre, r + 5.0f, 0.0f), centre.translated (-4.5f, -(r + 13.0f)),
                           centre.translated (4.5f, -(r + 13.0f)));
        g.setColour (Palette::ink.withAlpha (0.85f));
        g.fillPath (wedge);
    }
}

//==============================================================================
void paintCheckbox (juce::Image& image, int state) // 0 off, 1 on, 2 pressed
{
    const auto box = Rectangle<float> (38.0f, 38.0f).withCentre ({ 22.0f, 21.5f });
    auto look = softShadow (0.2f, 3.0f, 1.0f);
    // State 1 is ink with a tick and state 2 uses the pressed colour. Any other value is drawn
    // with the face colour, but only exactly 0 gets the inner shade.
    look.fill = state == 1 ? Palette::ink : (state == 2 ? Palette::pressed : Palette::face);
    look.border = state == 1 ? Palette::ink : Palette::ink.withAlpha (state == 2 ? 0.6f : 0.42f);
    look.borderWidth = 2.0f;
    if (state == 0)
    {
        look.topLight = Palette::ink.withAlpha (0.08f); // a faint inner shade: the box is a well
        look.topLightWidth = 3.0f;
    }
    Shapes::paintBox (image, box, 8.0f, look);

    if (state == 1)
    {
        juce::Graphics g (image);
        Path tick;
        // The tick is placed by fractions of the box: from 26 % across at mid-height, down to 43 %
        // / 69 %, then up to 75 % across and a third from the top.
        tick.startNewSubPath (box.getRelativePoint (0.26f, 0.52f));
        tick.lineTo (box.getRelativePoint (0.43f, 0.69f));
        tick.lineTo (box.getRelativePoint (0.75f, 0.33f));
        g.setColour (Palette::face);
        // The tick is stroked in the face colour so that it shows on the ink fill.
        strokeRound (g, tick, 3.6f);
    }
}

void paintRoundHandle (juce::Image& image, float diameter, bool active, float dot)
{
    const float n = (float) image.getWidth();
    // The disc is centred half a pixel above the middle, and the diameter is also passed as the
    // corner radius.
    const auto disc = Rectangle<float> (diameter, diameter).withCentre ({ n * 0.5f, n * 0.5f - 0.5f });
    auto look = softShadow (0.28f, 3.0f, 1.0f);
    look.fill = active ? Palette::ink : Palette::face;
    look.border = Palette::ink;
    look.borderWidth = 2.5f;
    Shapes::paintBox (image, disc, diameter, look);

    juce::Graphics g (image);
    g.setColour (active ? Palette::face : Palette::ink);
    // The dot takes the colour opposite to the fill. A dot size of 0, as the resting ADSR handle
    // passes, leaves the disc plain.
    g.fillEllipse (Rectangle<float> (dot, dot).withCentre (disc.getCentre()));
}

void paintFaderHandle (juce::Image& image, bool horizontal)
{
    // 38 x 18 on screen, clipped to the 32-pixel-wide fader: the body is 30 x 15.
    const float w = (float) image.getWidth(), h = (float) image.getHeight();
    // The horizontal handle stands its body upright (30 wide, 60 high) and the vertical one lies
    // it flat (60 x 30). Both are centred 1 pixel above the middle.
    const auto body = horizontal ? Rectangle<float> (30.0f, 60.0f).withCentre ({ w * 0.5f, h * 0.5f - 1.0f })
                                 : Rectangle<float> (60.0f, 30.0f).withCentre ({ w * 0.5f, h * 0.5f - 1.0f });
    auto look = softShadow (0.3f, 4.0f, 1.5f);
    look.fill = Palette::face;
    look.border = Palette::ink.withAlpha (0.38f);
    look.borderWidth = 1.5f;
    look.topLight = Palette::highlight;
    look.topLightWidth = 2.0f;
    Shapes::paintBox (image, body, 6.0f, look);

    juce::Graphics g (image);
    g.setColour (Palette::ink);
    // The grip bar is 3 pixels thick and 60 % of the body's long side, lying across that side: 36
    // pixels for a 60-pixel body.
    const auto grip = horizontal ? Rectangle<float> (3.0f, body.getHeight() * 0.6f) : Rectangle<float> (body.getWidth() * 0.6f, 3.0f);
    g.fillRoundedRectangle (grip.withCentre (body.getCentre()), 1.5f);
}

void paintLed (juce::Image& image, Colour colour, bool lit)
{
    BoxLook look;
    look.fill = colour;
    // A lit LED gets a darker rim and a white top light. An unlit one gets only a lighter
    // darkening of its rim.
    look.border = colour.darker (lit ? 0.45f : 0.25f);
    look.borderWidth = 1.0f;
    if (lit)
    {
        look.topLight = juce::Colours::white.withAlpha (0.55f);
        look.topLightWidth = 1.5f;
    }
    // The corner radius is half of the 7-pixel side, and the box is inset half a pixel from the
    // picture's corner.
    Shapes::paintBox (image, { 0.5f, 0.5f, 7.0f, 7.0f }, 3.5f, look);
}

//==============================================================================
// Nine-slice grounds: straight edges run through the middle third, the centre pixel is the fill.
void paintPanel (juce::Image& image)
{
    auto look = softShadow (0.16f, 4.0f, 1.5f);
    look.fill = Palette::plateVeil;
    look.border = Palette::plateEdge;
    look.borderWidth = 1.5f;
    look.topLight = Palette::highlight;
    look.topLightWidth = 2.0f;
    // The box leaves 2 pixels at the left and 1 at the top of the picture. The shadow reaches 4
    // and drops 1.5.
    Shapes::paintBox (image, { 2.0f, 1.0f, 44.0f, 44.0f }, 10.0f, look);
}

// The two bubbles (value popup, note-length pop-up): a near-white box with a faint edge,
// and an arrow in the same colours whose base covers the box's edge.
Shapes::BoxLook bubbleLook (float shadowAlpha, float reach, float dropBy, float edgeWidth)
{
    auto look = softShadow (shadowAlpha, reach, dropBy);
    look.fill = Palette::face;
    look.border = Palette::ink.withAlpha (0.16f);
    look.borderWidth = edgeWidth;
    return look;
}

// The shadow is optional per arrow. The shape is filled first and only the open edges path is
// stroked over it, so no line is drawn along the arrow's base where it covers the box.
void paintBubbleArrow (juce::Image& image, const Path& shape, const Path& edges, bool shadow)
{
    juce::Graphics g (image);
    if (shadow)
        Shapes::paintShadow (g, shape, Palette::shadow.withAlpha (0.2f), 3, { 0, 2 });
    g.setColour (Palette::face);
    g.fillPath (shape);
    g.setColour (Palette::ink.withAlpha (0.16f));
    g.strokePath (edges, PathStrokeType (2.0f, PathStrokeType::mitered, PathStrokeType::butt));
}

Path polyline (std::initializer_list<Point<float>> points, bool closed)
{
    Path p;
    // The first point starts the subpath and each later point extends it with a straight line.
    for (auto it = points.begin(); it != points.end(); ++it)
        it == points.begin() ? p.startNewSubPath (*it) : p.lineTo (*it);
    if (closed)
        p.closeSubPath();
    return p;
}

// The value popup's box is drawn at its own pixel size in a box 36 pixels high: the bubble
// sits round the text's middle row and leaves the bottom rows to the arrow.
void paintTooltipBox (juce::Image& image)
{
    // The box is 34 x 22 and spans rows 7 to 29 of the 36-pixel-high picture.
    Shapes::paintBox (image, { 1.0f, 7.0f, 34.0f, 22.0f }, 4.0f, bubbleLook (0.2f, 3.0f, 1.0f, 1.0f));
}

// Pointing down, its top rows over the box's bottom edge.
void paintTooltipArrow (juce::Image& image)
{
    // The filled triangle starts at y = -2, above the picture, so it is cut flat along the top
    // edge. Only the two slanted sides down to the tip at (12, 13) are stroked.
    paintBubbleArrow (image, polyline ({ { 1.0f, -2.0f }, { 23.0f, -2.0f }, { 12.0f, 13.0f } }, true),
                      polyline ({ { 1.0f, 0.0f }, { 12.0f, 13.0f }, { 23.0f, 0.0f } }, false), true);
}

// Cut in four: the margins left and right leave room for the arrow on either side.
void paintNotePopupBox (juce::Image& image)
{
    // The box starts 12 pixels from the left, and its 8-pixel corners sit inside a 24 x 37 area.
    Shapes::paintBox (image, { 12.0f, 5.0f, 24.0f, 37.0f }, 8.0f, bubbleLook (0.22f, 5.0f, 2.0f, 2.0f));
}

// Pointing left, its right end over the box's left edge.
void paintNotePopupArrow (juce::Image& image)
{
    // The flat part of the shape, from x 13 to 18, is meant to lie over the box's edge. Only the
    // two slanted sides meeting at the tip (1, 12) are stroked.
    paintBubbleArrow (image, polyline ({ { 1.0f, 12.0f }, { 13.0f, 1.0f }, { 18.0f, 1.0f }, { 18.0f, 23.0f }, { 13.0f, 23.0f } }, true),
                      polyline ({ { 13.0f, 1.0f }, { 1.0f, 12.0f }, { 13.0f, 23.0f } }, false), false);
}

//==============================================================================
// Note lengths drawn as notes: half, dotted quarter, quarter, dotted eighth, eighth, sixteenth.
Path noteGlyph (int item)
{
    const bool hollow = item == 0;
    const bool dotted = item == 1 || item == 3;
    // The items map as follows: 0 is hollow with no flag, 1 is dotted, 2 is plain, 3 is dotted
    // with one flag, 4 has one flag, and 5 has two flags.
    const int flags = item == 5 ? 2 : (item == 3 || item == 4 ? 1 : 0);

    Path glyph;
    const Point<float> head (4.0f, 11.5f);
    Path headShape;
    headShape.addEllipse (-3.3f, -2.3f, 6.6f, 4.6f);
    if (hollow)
    {
        Path inner;
        inner.addEllipse (-2.0f, -1.1f, 4.0f, 2.2f);
        // With even-odd winding, the inner ellipse cuts a hole in the head. The glyph then takes
        // on the head's rule so the hole survives when the stem and flags are added.
        inner.setUsingNonZeroWinding (false);
        headShape.addPath (inner);
        headShape.setUsingNonZeroWinding (false);
    }
    // The head is tilted by -0.38 radians about its own centre, then moved to (4, 11.5).
    headShape.applyTransform (juce::AffineTransform::rotation (-0.38f).translated (head));
    glyph.addPath (headShape);
    glyph.setUsingNonZeroWinding (headShape.isUsingNonZeroWinding());

    const float stemX = head.x + 2.6f;
    // The stem is 1.3 wide, at the head's right side, and runs from y = 0 down to just above the
    // head's centre.
    glyph.addRectangle (stemX, 0.0f, 1.3f, head.y - 0.6f);
    for (int f = 0; f < flags; ++f)
    {
        // Flags hang from the stem's top, each 3.6 pixels lower than the one before. Each flag is
        // two curves, out and back, closed into a filled sliver.
        const float y = (float) f * 3.6f;
        Path flag;
        flag.startNewSubPath (stemX + 0.6f, y);
        flag.cubicTo (stemX + 1.2f, y + 2.6f, stemX + 5.4f, y + 3.4f, stemX + 4.2f, y + 7.4f);
        flag.cubicTo (stemX + 4.4f, y + 4.6f, stemX + 1.8f, y + 3.8f, stemX + 0.6f, y + 3.0f);
        flag.closeSubPath();
        glyph.addPath (flag);
    }
    if (dotted)
        glyph.addEllipse (head.x + 5.0f, head.y - 1.2f, 2.2f, 2.2f);
    return glyph;
}

void paintNoteButton (juce::Image& image, int item, int state) // 0 off, 1 on, 2 pressed
{
    const auto pill = Rectangle<float> (1.0f, 1.0f, 42.0f, 17.0f);
    auto look = softShadow (0.18f, 2.0f, 1.0f);
    look.fill = state == 1 ? Palette::ink : (state == 2 ? Palette::pressed : Palette::face);
    look.border = state == 1 ? Palette::ink : Palette::ink.withAlpha (state == 2 ? 0.5f : 0.3f);
    look.borderWidth = 1.5f;
    Shapes::paintBox (image, pill, 8.5f, look);

    auto glyph = noteGlyph (item);
    const auto bounds = glyph.getBounds();
    // The glyph is built at its own small coordinates and then centred in the pill by its bounds,
    // so the dots and flags shift the whole glyph with them.
    glyph.applyTransform (juce::AffineTransform::translation (pill.getCentreX() - bounds.getCentreX(),
                                                              pill.getCentreY() - bounds.getCentreY()));
    juce::Graphics g (image);
    g.setColour (state == 1 ? Palette::face : Palette::ink);
    g.fillPath (glyph);
}

//==============================================================================
// Tab icons, drawn in a 32 x 20 box centred on the tab: strokes, and shapes to fill.
struct Icon
{
    // The stroke holds the lines drawn with a round pen. The fill holds solid shapes, and only the
    // master icon uses it.
    Path stroke, fill;
};

Icon tabIcon (int tab, Rectangle<float> box)
{
    Icon icon;
    auto& p = icon.stroke;
    // a is the half-height of each drawing: 8.4 pixels in the 20-pixel box.
    const float x0 = box.getX(), w = box.getWidth(), cy = box.getCentreY(), a = box.getHeight() * 0.42f;
    switch (tab)
    {
        case 0: // oscillator: a wave that turns from round to square
        {
            p.startNewSubPath (x0, cy);
            for (int i = 1; i <= 48; ++i)
            {
                const float t = (float) i / 48.0f;
                const float s = std::sin (t * juce::MathConstants<float>::twoPi);
                const float squareness = t; // the cycle grows squarer as it goes
                // Dividing by tanh(k) keeps the peak at exactly ±1 for every k. k rises from about
                // 1, nearly a sine, to 7, a flattened square, across the cycle.
                const float shaped = std::tanh (s * (1.0f + 6.0f * squareness)) / std::tanh (1.0f + 6.0f * squareness);
                p.lineTo (x0 + t * w, cy - a * shaped);
            }
            break;
        }
        case 1: // LFO and filter: a low-pass curve with a resonant bump
        {
            // The curve stays flat at 0.45a above the centre up to 45 % of the width, bumps up to
            // about a, then falls to a below the centre at the right edge.
            p.startNewSubPath (x0, cy - a * 0.45f);
            p.lineTo (x0 + w * 0.45f, cy - a * 0.45f);
            p.cubicTo (x0 + w * 0.58f, cy - a * 0.45f, x0 + w * 0.58f, cy - a * 1.05f, x0 + w * 0.66f, cy - a * 0.9f);
            p.cubicTo (x0 + w * 0.74f, cy - a * 0.7f, x0 + w * 0.8f, cy + a * 0.6f, x0 + w, cy + a);
            break;
        }
        case 2: // effects: echoes dying away
        {
            for (int i = 0; i < 4; ++i)
            {
                // The bars stand at 8, 36, 64 and 92 % of the width. Each is 0.66 times as tall as
                // the last: 2a, 1.32a, 0.87a and about 0.57a.
                const float x = x0 + w * (0.08f + 0.28f * (float) i);
                const float hgt = a * 2.0f * std::pow (0.66f, (float) i);
                p.startNewSubPath (x, cy + a);
                p.lineTo (x, cy + a - hgt);
            }
            // The bars stand on a baseline a below the centre, spanning the full width.
            p.startNewSubPath (x0, cy + a);
            p.lineTo (x0 + w, cy + a);
            break;
        }
        default: // master: the output, a speaker sending out sound
        {
            // The speaker is sized by the box's height and not its width, so its proportions stay
            // fixed.
            const float s = box.getHeight();
            const float left = x0 + w * 0.12f;
            auto& body = icon.fill;
            body.startNewSubPath (left, cy - s * 0.15f);
            body.lineTo (left + s * 0.22f, cy - s * 0.15f);
            body.lineTo (left + s * 0.5f, cy - s * 0.42f);
            body.lineTo (left + s * 0.5f, cy + s * 0.42f);
            body.lineTo (left + s * 0.22f, cy + s * 0.15f);
            body.lineTo (left, cy + s * 0.15f);
            body.closeSubPath();
            const Point<float> c (left + s * 0.55f, cy);
            for (float radius : { s * 0.32f, s * 0.56f })
            {
                // addCentredArc here does not start its own subpath. Moving first to each arc's
                // start point keeps the two arcs from being joined by a line. The arcs run from
                // 0.75 to π - 0.75, on the right side.
                p.startNewSubPath (onCircle (c, radius, 0.75f));
                p.addCentredArc (c.x, c.y, radius, radius, 0.0f, 0.75f, juce::MathConstants<float>::pi - 0.75f);
            }
            break;
        }
    }
    return icon;
}

void paintTab (juce::Image& image, int tab, int state) // 0 active, 1 default, 2 pressed
{
    const auto pill = Rectangle<float> (2.0f, 2.0f, 84.0f, 34.0f);
    // State 0, the active tab, is ink with a stronger shadow. State 2 uses the pressed colour, and
    // state 1 is a translucent face with a top light.
    auto look = softShadow (state == 0 ? 0.25f : 0.14f, 3.0f, 1.0f);
    look.fill = state == 0 ? Palette::ink : (state == 2 ? Palette::pressed : Palette::face.withAlpha (0.6f));
    look.border = state == 0 ? Palette::ink : Palette::ink.withAlpha (0.22f);
    look.borderWidth = 1.5f;
    if (state == 1)
    {
        look.topLight = Palette::highlight;
        look.topLightWidth = 2.0f;
    }
    Shapes::paintBox (image, pill, 8.0f, look);

    juce::Graphics g (image);
    g.setColour (state == 0 ? Palette::face : Palette::ink.withAlpha (state == 2 ? 1.0f : 0.8f));
    // The icon box is 32 x 20, centred on the pill. The icon's colour is the reverse of the fill.
    const auto icon = tabIcon (tab, Rectangle<float> (32.0f, 20.0f).withCentre (pill.getCentre()));
    g.fillPath (icon.fill);
    strokeRound (g, icon.stroke, 2.5f);
}

//==============================================================================
void paintBackground (juce::Image& image)
{
    // The editor's fill, lit from above: a little lighter at the top, a little deeper below.
    juce::Graphics g (image);
    const float h = (float) image.getHeight(), w = (float) image.getWidth();
    // This vertical gradient runs from the fill blended 20 % toward white at the top to 7 % toward
    // the shadow colour at the bottom, and passes through the plain fill at 45 % of the height.
    juce::ColourGradient fall (Palette::editorFill.interpolatedWith (juce::Colours::white, 0.2f), 0.0f, 0.0f,
                               Palette::editorFill.interpolatedWith (Palette::shadow, 0.07f), 0.0f, h, false);
    fall.addColour (0.45, Palette::editorFill);
    g.setGradientFill (fall);
    g.fillAll();

    // This radial glow is centred 40 % of the height above the top and fades out at 0.9 of the
    // height, so only its lower part falls on the image.
    juce::ColourGradient glow (juce::Colours::white.withAlpha (0.18f), w * 0.5f, -h * 0.4f,
                               juce::Colours::white.withAlpha (0.0f), w * 0.5f, h * 0.9f, true);
    g.setGradientFill (glow);
    g.fillAll();
}

void paintTitle (juce::Image& image, const ArtworkFonts& fonts)
{
    // The instrument's name, right-aligned in the top-right corner, after a small emblem
    // drawn like the knobs: a ring open at the top around a dot.
    juce::Graphics g (image);
    // Everything is laid out right to left from a 28-pixel right margin.
    const float h = (float) image.getHeight(), right = (float) image.getWidth() - 28.0f;
    const float centreY = h * 0.5f + 2.0f;

    const auto nameFont = fonts.semiBoldAt (40.0f, 0.22f);
    const auto makerFont = fonts.semiBoldAt (17.0f, 0.16f);
    const juce::String name ("TAVOK"), maker ("MORVALDEN");
    const float makerWidth = Shapes::textWidth (makerFont, maker);
    const float nameWidth = Shapes::textWidth (nameFont, name);

    g.setColour (Palette::ink.withAlpha (0.6f));
    const float makerX = right - makerWidth;
    // The maker line's y is offset from the name's by half the difference of the two fonts' cap
    // heights, so the two lines line up by the middles of their capitals.
    Shapes::drawTextLine (g, maker, makerFont, makerX, centreY + Shapes::capHeight (nameFont) * 0.5f - Shapes::capHeight (makerFont) * 0.5f);
    g.setColour (Palette::ink.withAlpha (0.25f));
    const float ruleX = makerX - 18.0f;
    // The rule is 2 pixels wide and 28 pixels tall, centred on centreY, and sits 18 pixels left of
    // the maker text.
    g.fillRect (Rectangle<float> (ruleX, centreY - 14.0f, 2.0f, 28.0f));

    g.setColour (Palette::ink);
    // The name ends 16 pixels before the rule, and the emblem's centre lies 30 pixels before the
    // name.
    const float nameX = ruleX - 16.0f - nameWidth;
    Shapes::drawTextLine (g, name, nameFont, nameX, centreY);

    const Point<float> emblem (nameX - 30.0f, centreY);
    Path ring;
    // The ring is open 0.45 radians either side of the top. The small dot sits in that gap on the
    // ring's radius, 14, and a larger dot marks the centre.
    ring.addCentredArc (emblem.x, emblem.y, 14.0f, 14.0f, 0.0f, 0.45f, juce::MathConstants<float>::twoPi - 0.45f, true);
    strokeRound (g, ring, 4.0f);
    g.fillEllipse (Rectangle<float> (7.0f, 7.0f).withCentre (emblem.translated (0.0f, -14.0f)));
    g.fillEllipse (Rectangle<float> (9.0f, 9.0f).withCentre (emblem));
}

// Feedback loops of the delay, drawn in the editor's thin connecting strokes with small
// solid arrowheads. Coordinates below are on-screen pixels of the picture's box.
void drawArrowHead (juce::Graphics& g, Point<float> tip, float angle)
{
    Path head;
    // The tip is at the origin and the base 5.5 below it, so angle 0 points up. halfPi points
    // right, pi points down, and -halfPi points left, matching each loop's last segment.
    head.addTriangle (0.0f, 0.0f, -3.0f, 5.5f, 3.0f, 5.5f);
    g.fillPath (head, juce::AffineTransform::rotation (angle).translated (tip));
}

void paintLoop (juce::Image& image, std::initializer_list<Point<float>> points, float endAngle)
{
    juce::Graphics g (image);
    // Scaling by 2 lets the loop coordinates be given in screen pixels.
    g.addTransform (juce::AffineTransform::scale (2.0f));
    g.setColour (Palette::ink.withAlpha (0.8f));
    Path line;
    auto it = points.begin();
    // At least one point is required. The line starts with a small dot at the first point, and the
    // arrowhead goes at the last point.
    line.startNewSubPath (*it);
    g.fillEllipse (Rectangle<float> (2.5f, 2.5f).withCentre (*it));
    for (++it; it != points.end(); ++it)
        line.lineTo (*it);
    const auto end = *(points.end() - 1);
    // The corners are rounded with a radius of 2 before stroking, while the arrowhead keeps the
    // exact end point.
    line = line.createPathWithRoundedCorners (2.0f);
    g.strokePath (line, PathStrokeType (0.75f));
    drawArrowHead (g, end, endAngle);
}

void paintFeedbackArrowsWide (juce::Image& image)
{
    // Over the delay's HP, LP and feedback knobs (132 x 18): from the feedback knob back
    // into the high-pass filter.
    paintLoop (image, { { 106.0f, 5.5f }, { 106.0f, 2.0f }, { 4.0f, 2.0f }, { 4.0f, 15.0f }, { 9.5f, 15.0f } },
               juce::MathConstants<float>::halfPi);
}

void paintFeedbackArrowsNarrow (juce::Image& image)
{
    // Between the feedback knob above and the HP and LP knobs below (70 x 48), around the
    // feedback knob's label: feedback into HP on the left, LP back into feedback on the right.
    paintLoop (image, { { 15.5f, 10.0f }, { 5.0f, 10.0f }, { 5.0f, 45.5f } }, juce::MathConstants<float>::pi);
    paintLoop (image, { { 65.0f, 45.0f }, { 65.0f, 10.0f }, { 55.0f, 10.0f } }, -juce::MathConstants<float>::halfPi);
}

//==============================================================================
// The preset bar's ground, flush with the content area's corner, rounded on the inner corner.
void paintPresetGround (juce::Image& image, bool atTop)
{
    const float w = (float) image.getWidth(), h = (float) image.getHeight();
    auto look = softShadow (0.16f, 6.0f, 1.5f);
    look.fill = Palette::face.interpolatedWith (Palette::plate, 0.35f);
    look.border = Palette::plateEdge;
    look.borderWidth = 1.5f;
    look.topLight = Palette::highlight;
    look.topLightWidth = atTop ? 0.0f : 2.0f;
    // The box overhangs the picture by 32 on the right. At the top, it also starts 40 above the
    // picture, so only its bottom-left corner shows; otherwise the top-left corner shows. The top
    // light is zero at the top, where the top edge is off the picture.
    const auto box = atTop ? Rectangle<float> (8.0f, -40.0f, w + 32.0f, h + 40.0f - 8.0f)
                           : Rectangle<float> (8.0f, 8.0f, w + 32.0f, h + 32.0f);
    Shapes::paintBox (image, box, 16.0f, look);
}

void paintPresetArrow (juce::Image& image, bool right, int state) // 0 default, 1 pressed, 2 disabled
{
    juce::Graphics g (image);
    // The chevron is drawn pointing left around (40, 40). The right arrow is mirrored about that
    // centre's x.
    const Point<float> c (40.0f, 40.0f);
    if (state == 1)
    {
        g.setColour (Palette::ink.withAlpha (0.12f));
        g.fillEllipse (Rectangle<float> (44.0f, 44.0f).withCentre (c));
    }
    Path chevron;
    chevron.startNewSubPath (c.translated (3.5f, -11.0f));
    chevron.lineTo (c.translated (-5.5f, 0.0f));
    chevron.lineTo (c.translated (3.5f, 11.0f));
    if (right)
        chevron.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f, c.x, c.y));
    // The chevron's alpha is 0.8 by default, 1 when pressed, and 0.22 when disabled. Only the
    // pressed state also gets the round shade behind it.
    g.setColour (Palette::ink.withAlpha (state == 0 ? 0.8f : (state == 1 ? 1.0f : 0.22f)));
    strokeRound (g, chevron, 3.5f);
}
} // namespace

void addInstrumentPainters (PainterMap& painters)
{
    namespace P = AssetCatalogue::Pictures;
    // This wraps a painter that needs no fonts into the map's two-argument form. Assigning to the
    // map replaces any earlier painter with the same name.
    const auto plain = [&painters] (const std::string& name, std::function<void (juce::Image&)> paint) { painters[name] = [paint] (juce::Image& image, const ArtworkFonts&) { paint (image); }; };

    plain (P::background, paintBackground);
    // The title is the only painter here that is registered directly, because it is the only one
    // that uses the fonts.
    painters[P::title] = paintTitle;
    plain (P::feedbackArrows, paintFeedbackArrowsWide);
    plain (P::feedbackArrowsNarrow, paintFeedbackArrowsNarrow);
    // Each lambda captures its loop indices by value, so every one of the 4 x 3 tab pictures keeps
    // its own tab and state.
    for (int tab = 0; tab < 4; ++tab)
        for (int state = 0; state < 3; ++state)
            plain (AssetCatalogue::tabPictureName (tab, state), [=] (juce::Image& i) { paintTab (i, tab, state); });

    plain (P::presetBarUpperRight, [] (juce::Image& i) { paintPresetGround (i, true); });
    plain (P::presetBarLowerRight, [] (juce::Image& i) { paintPresetGround (i, false); });
    // Row 0 holds the left arrow's names and row 1 the right arrow's. The column is the state
    // passed to paintPresetArrow.
    const char* arrows[2][3] = { { P::presetLeftDefault, P::presetLeftMouseDown, P::presetLeftDisabled },
                                 { P::presetRightDefault, P::presetRightMouseDown, P::presetRightDisabled } };
    for (int side = 0; side < 2; ++side)
        for (int state = 0; state < 3; ++state)
            plain (arrows[side][state], [=] (juce::Image& i) { paintPresetArrow (i, side == 1, state); });

    plain (P::panel, paintPanel);
    plain (P::adsrHandle, [] (juce::Image& i) { paintRoundHandle (i, 21.0f, false, 0.0f); });
    plain (P::adsrHandleActive, [] (juce::Image& i) { paintRoundHandle (i, 21.0f, true, 6.0f); });
    plain (P::checkboxOff, [] (juce::Image& i) { paintCheckbox (i, 0); });
    plain (P::checkboxOn, [] (juce::Image& i) { paintCheckbox (i, 1); });
    plain (P::checkboxMouseDown, [] (juce::Image& i) { paintCheckbox (i, 2); });

    // Each of the four knob sizes gets one front and six marks pictures, and the marks share the
    // front's size index.
    for (int size = 0; size < 4; ++size)
    {
        plain (AssetCatalogue::knobFrontName (size), [=] (juce::Image& i) { paintKnobFront (i, size); });
        for (int marks = 0; marks < 6; ++marks)
            plain (AssetCatalogue::knobMarksName (size, marks), [=] (juce::Image& i) { paintKnobMarks (i, size, marks); });
    }

    plain (P::ledGreen, [] (juce::Image& i) { paintLed (i, Palette::ledGreen, true); });
    plain (P::ledYellow, [] (juce::Image& i) { paintLed (i, Palette::ledYellow, true); });
    plain (P::ledRed, [] (juce::Image& i) { paintLed (i, Palette::ledRed, true); });
    plain (P::ledOff, [] (juce::Image& i) { paintLed (i, Palette::ledOff, false); });
    plain (P::faderHandleVertical, [] (juce::Image& i) { paintFaderHandle (i, false); });
    plain (P::faderHandleHorizontal, [] (juce::Image& i) { paintFaderHandle (i, true); });
    plain (P::tooltipBox, paintTooltipBox);
    plain (P::tooltipArrow, paintTooltipArrow);
    plain (P::xyHandle, [] (juce::Image& i) { paintRoundHandle (i, 25.0f, false, 6.0f); });
    plain (P::xyHandleActive, [] (juce::Image& i) { paintRoundHandle (i, 25.0f, true, 8.0f); });

    plain (P::notePopupBox, paintNotePopupBox);
    plain (P::notePopupArrow, paintNotePopupArrow);
    // This registers 6 note items in 3 states each: 18 button pictures.
    for (int item = 0; item < 6; ++item)
        for (int state = 0; state < 3; ++state)
            plain (AssetCatalogue::notePictureName (item, state), [=] (juce::Image& i) { paintNoteButton (i, item, state); });
}
