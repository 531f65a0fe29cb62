/*
 * Edits two parameters with one handle. setup reads both values from the delegate and loads the
 * handle pictures. A press opens a gesture on each parameter, each drag step moves both stored
 * values by the pointer's movement and reports X then Y, and release or disabling closes the
 * gestures. The handle's place is worked out from the two values at each paint, so setValueFor and
 * refreshFromDelegate only store and repaint. The static parts, the plate and both axis labels,
 * are drawn by drawExtra when the background is composed.
 */
#include "toolkit/LumoraXYPad.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <algorithm>

namespace
{
constexpr float inset = 8.0f; // the handle stays this far inside every edge

// A drag's change along a side of the given length; nothing on a side with no length.
float stepAlong (float pixels, float length)
{
    // E.g. 20 pixels along a 200-pixel side is a step of 0.1.
    return length > 0.0f ? pixels / length : 0.0f;
}
}

LumoraXYPad::LumoraXYPad()
    : axisLabelStyle (juce::Colour (0xff020202), 18.0f, juce::Font(), LabelPosition::below)
{
}

LumoraXYPad::~LumoraXYPad()
{
    gestureX.end();
    gestureY.end();
}

void LumoraXYPad::setup (int newIndexX, int newIndexY, MVParameterDelegate* newDelegate, AssetArchive& archive,
                         juce::String newLabelX, juce::String newLabelY)
{
    // The component's own index marks it as bound to several parameters; every report below names
    // indexX or indexY instead.
    setParameterIndex (severalParameters);
    axisLabelStyle = makeBodyTextStyle (archive, {});
    dragging = false;
    setDelegate (newDelegate);
    // Read before the indices are stored; without a delegate both values start at 0.
    valueX = newDelegate != nullptr ? newDelegate->getValue (newIndexX) : 0.0f;
    valueY = newDelegate != nullptr ? newDelegate->getValue (newIndexY) : 0.0f;
    indexX = newIndexX;
    indexY = newIndexY;
    labelX = newLabelX;
    labelY = newLabelY;
    activeHandleImage = loadImageFromArchive (archive, AssetCatalogue::Pictures::xyHandleActive);
    handleImage = loadImageFromArchive (archive, AssetCatalogue::Pictures::xyHandle);
    // The handle is drawn at half the active picture's pixel size. An invalid picture has no width
    // or height, so the handle gets zero size.
    handleWidth = (float) activeHandleImage.getWidth() * 0.5f;
    handleHeight = (float) activeHandleImage.getHeight() * 0.5f;
    plate.setup (archive);
}

void LumoraXYPad::setValueFor (int index, float newValue)
{
    // Two separate tests, so a pad whose X and Y share one index sets both values.
    if (index == indexX)
    {
        valueX = newValue;
        repaint();
    }

    if (index == indexY)
    {
        valueY = newValue;
        repaint();
    }
}

bool LumoraXYPad::refreshFromDelegate (bool notify)
{
    if (delegate == nullptr)
        return false;

    bool changed = false;

    for (const auto index : { indexX, indexY })
    {
        const auto current = delegate->getValue (index);

        // Exact comparison: any value that differs at all is taken and, with notify, reported.
        if (current == (index == indexX ? valueX : valueY))
            continue;

        setValueFor (index, current);
        changed = true;

        if (notify)
            delegate->parameterChanged (this, index, current);
    }

    return changed;
}

juce::Point<float> LumoraXYPad::getHandlePosition() const
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // E.g. a 200-pixel-wide pad with a 20-pixel handle and X at 0.5 puts the left edge at 8 + 164
    // × 0.5 = 90. Y is inverted, so 1 puts the handle at the top inset and 0 at the bottom.
    return { inset + (w - handleWidth - 2.0f * inset) * valueX, inset + (1.0f - valueY) * (h - handleHeight - 2.0f * inset) };
}

void LumoraXYPad::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto handle = juce::Rectangle<float> (handleWidth, handleHeight).withPosition (getHandlePosition());
    const auto centre = handle.getCentre();
    const float dashes[] = { 3.0f, 3.0f };

    g.setColour (juce::Colour (0x78868a8d));
    // Both lines pass through the handle's centre and stop half a handle short of each edge.
    g.drawDashedLine ({ centre.x, handleHeight / 2.0f, centre.x, h - handleHeight / 2.0f }, dashes, 2, 1.0f);
    g.drawDashedLine ({ handleWidth / 2.0f, centre.y, w - handleWidth / 2.0f, centre.y }, dashes, 2, 1.0f);
    // Restores full opacity after the translucent line colour, so the handle picture is not drawn
    // with that colour's alpha.
    g.setOpacity (1.0f);

    const auto& picture = dragging ? activeHandleImage : handleImage;

    if (picture.isValid())
    {
        g.drawImage (picture, handle, juce::RectanglePlacement::stretchToFit);
        return;
    }

    // Without its picture the handle is a plain disc where the lines cross.
    const auto disc = juce::Rectangle<float> (10.0f, 10.0f).withCentre (centre);
    g.setColour (juce::Colour (dragging ? 0xff4a4a4a : 0xfffafafa));
    g.fillEllipse (disc);
    g.setColour (juce::Colour (0xff4a4a4a));
    g.drawEllipse (disc, 1.0f);
}

void LumoraXYPad::mouseEnter (const juce::MouseEvent&)
{
    if (delegate != nullptr)
    {
        delegate->mouseEntered (this, indexX);
        delegate->mouseEntered (this, indexY);
    }

    repaint();
}

void LumoraXYPad::mouseExit (const juce::MouseEvent&)
{
    if (delegate != nullptr)
    {
        delegate->mouseExited (this, indexX);
        delegate->mouseExited (this, indexY);
    }

    repaint();
}

void LumoraXYPad::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    dragging = true;
    // Drags are measured from this point, then from each previous drag event, not from the press.
    lastMousePosition = e.getMouseDownPosition();
    gestureX.begin (delegate, indexX);
    gestureY.begin (delegate, indexY);
}

void LumoraXYPad::mouseDrag (const juce::MouseEvent& e)
{
    // Only a press the pad accepted starts a drag.
    if (! isEnabled() || ! dragging)
        return;

    auto dx = (float) (e.x - lastMousePosition.x);
    auto dy = (float) (e.y - lastMousePosition.y);

    // Alt gives fine control: a tenth of the movement.
    if (e.mods.isAltDown())
    {
        dx *= 0.1f;
        dy *= 0.1f;
    }

    lastMousePosition = { e.x, e.y };

    // Measured against the whole pad, so the handle moves more slowly than the pointer.
    valueY = std::clamp (valueY - stepAlong (dy, (float) getHeight()), 0.0f, 1.0f);
    valueX = std::clamp (valueX + stepAlong (dx, (float) getWidth()), 0.0f, 1.0f);

    // Both values are reported on every drag event, X first, even when clamping left one
    // unchanged.
    if (delegate != nullptr)
    {
        delegate->parameterChanged (this, indexX, valueX);
        delegate->parameterChanged (this, indexY, valueY);
    }

    repaint();
}

void LumoraXYPad::mouseUp (const juce::MouseEvent&)
{
    // Closed whether or not the pad is still enabled.
    dragging = false;
    gestureX.end();
    gestureY.end();
}

void LumoraXYPad::enablementChanged()
{
    // Also reached when a parent is disabled: JUCE tells every child.
    if (! isEnabled())
    {
        // Ends the drag, so later drag events do nothing until the next accepted press.
        dragging = false;
        gestureX.end();
        gestureY.end();
    }
}

juce::Path LumoraXYPad::makeYLabelPath (juce::Rectangle<float> area) const
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (axisLabelStyle.font, labelY, 0.0f, 0.0f);

    juce::Path path;
    glyphs.createPath (path);

    if (path.isEmpty())
        return path;

    // A quarter turn about its centre, reading upwards, its centre 27 pixels in from the
    // left at half the height.
    const auto bounds = path.getBounds();
    const auto centre = bounds.getCentre();
    const auto half = bounds.getWidth() / 2.0f;
    path.applyTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, centre.x, centre.y)
                             .translated (area.getX() + 27.0f - half, area.getY() + area.getHeight() / 2.0f));
    return path;
}

void LumoraXYPad::drawExtra (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    plate.drawBackground (g, area, origin);

    // The area carries the pad's canvas size, and origin gives its place on the canvas.
    const auto placed = area.withPosition (origin);
    g.setFont (axisLabelStyle.font);
    g.setColour (axisLabelStyle.colour);
    // The box starts 16 pixels below the top and ends 16 above the bottom; e.g. a 300-pixel-high
    // area gives y + 16 to y + 284, with the label on its bottom line. The max calls keep a small
    // pad's box from a negative size.
    g.drawText (labelX,
                juce::Rectangle<float> (placed.getX(), placed.getY() + 16.0f, std::max (0.0f, placed.getWidth()),
                                        std::max (0.0f, placed.getHeight() - 32.0f)),
                juce::Justification::centredBottom, true);

    const auto yLabel = makeYLabelPath (placed);

    // An empty Y label gives an empty path, which is skipped.
    if (! yLabel.isEmpty())
        g.fillPath (yLabel);
}
