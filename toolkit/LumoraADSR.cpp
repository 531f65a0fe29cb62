/*
 * An envelope editor that draws attack, decay, sustain and release as one curve and lets the user
 * drag it. Values are read from the delegate at the indices set by setup. getGeometry turns them
 * into points for each paint and each hit test. mouseDown picks a time zone and perhaps the
 * sustain plate, opening a gesture for each one. mouseDrag writes clamped changes through
 * parameterChanged, and mouseUp ends the gestures. refreshFromDelegate repaints only when one of
 * the four values differs from the last it saw.
 */
#include "toolkit/LumoraADSR.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <algorithm>

namespace
{
constexpr float margin = 17.0f; // left, right and bottom
constexpr float topMargin = 29.0f;
// Attack, decay and release at 1 each take 0.3 of the curve's width, leaving 0.1 for the sustain.
constexpr float segmentShare = 0.3f; // width of a time segment at value 1, of the curve's width
constexpr float handleSize = 14.0f;

// A quadratic curve whose control point lies a quarter of the way across and three quarters
// of the way down (or up): steep at P, level at Q.
void curveTo (juce::Path& path, juce::Point<float> from, juce::Point<float> to)
{
    // From (17, 100) to (50, 29), the control point is (25.25, 46.75).
    path.quadraticTo (from.x + 0.25f * (to.x - from.x), from.y + 0.75f * (to.y - from.y), to.x, to.y);
}

// A drag's change along an axis of the given length; nothing on an axis with no length.
float stepAlong (float pixels, float length)
{
    // A zero or negative length gives no change, so a component smaller than its margins neither
    // divides by zero nor reverses a drag.
    return length > 0.0f ? pixels / length : 0.0f;
}
}

LumoraADSR::LumoraADSR() = default;

LumoraADSR::~LumoraADSR()
{
    // Ended here as well so that a widget destroyed mid-drag does not leave a gesture open.
    timeGesture.end();
    sustainGesture.end();
}

void LumoraADSR::setup (MVParameterDelegate* newDelegate, AssetArchive& archive)
{
    setDelegate (newDelegate);
    setParameterIndex (severalParameters);
    handleImage = loadImageFromArchive (archive, AssetCatalogue::Pictures::adsrHandle);
    activeHandleImage = loadImageFromArchive (archive, AssetCatalogue::Pictures::adsrHandleActive);
    curveColour = juce::Colour (0xff4c4e51);
    sustainGrabbed = false;
    // No value in 0 to 1 equals -1, so the first refreshFromDelegate after setup sees a change and
    // repaints.
    cachedValues = { -1.0f, -1.0f, -1.0f, -1.0f };
    attackIndex = 3;
    decayIndex = 4;
    sustainIndex = 5;
    releaseIndex = 6;
    dragMode = none;
    plate.setup (archive);
}

float LumoraADSR::getValueFor (int index) const
{
    return delegate != nullptr ? delegate->getValue (index) : 0.0f;
}

bool LumoraADSR::refreshFromDelegate (bool)
{
    const std::array<float, 4> current { getValueFor (attackIndex), getValueFor (decayIndex),
                                         getValueFor (sustainIndex), getValueFor (releaseIndex) };

    // The floats are compared exactly, so any change to any of the four values repaints. The bool
    // argument is unused.
    if (current == cachedValues)
        return false;

    cachedValues = current;
    repaint();
    return true;
}

LumoraADSR::Geometry LumoraADSR::computeGeometry (float width, float height, float a, float d, float s, float r)
{
    Geometry geometry;
    const auto x0 = margin;
    const auto y0 = topMargin;
    // For 300 x 150 with a = 0.5, d = 0.25, s = 0.5 and r = 0.5: w = 266, h = 104 and segment =
    // 79.8. That puts start at (17, 133), peak at (56.9, 29), decayEnd at (76.85, 81),
    // releaseStart at (243.1, 81) and end at (283, 133).
    const auto w = width - 2.0f * margin;
    const auto h = height - margin - topMargin;
    const auto segment = segmentShare * w;

    geometry.curveArea = { x0, y0, w, h };
    geometry.attackWidth = a * segment;
    geometry.decayWidth = d * segment;
    geometry.releaseWidth = r * segment;

    // A sustain of 1 puts the plate on the top edge, and 0 on the bottom.
    const auto sustainOffset = h - h * s;
    geometry.start = { x0, y0 + h };
    geometry.peak = { x0 + geometry.attackWidth, y0 };
    geometry.decayEnd = { x0 + geometry.attackWidth + geometry.decayWidth, y0 + sustainOffset };
    // Measured back from the right edge, so the sustain plate takes whatever width the other three
    // leave.
    geometry.releaseStart = { x0 + w - geometry.releaseWidth, y0 + sustainOffset };
    geometry.end = { x0 + w, y0 + h };
    return geometry;
}

LumoraADSR::Geometry LumoraADSR::getGeometry() const
{
    return computeGeometry ((float) getWidth(), (float) getHeight(), getValueFor (attackIndex), getValueFor (decayIndex),
                            getValueFor (sustainIndex), getValueFor (releaseIndex));
}

LumoraADSR::DragMode LumoraADSR::timeZoneAt (int xPosition) const
{
    const auto g = getGeometry();
    const auto x = (float) xPosition;
    const auto w = g.curveArea.getWidth();
    const auto attackEnd = margin + g.attackWidth;
    const auto decayEnd = attackEnd + g.decayWidth;
    const auto sustainWidth = w - g.attackWidth - g.decayWidth - g.releaseWidth;

    // With the geometry above, attack covers 26.95 to 66.875, decay 66.875 to 110.1 and release
    // 209.85 to 273.05. The bounds are strict, so a point exactly on a bound is none. Zones are
    // tested in order, so where narrow segments make them overlap, the earlier zone wins.
    if (margin + g.attackWidth / 2.0f - 10.0f < x && x < attackEnd + g.decayWidth / 2.0f)
        return attack;

    if (attackEnd + g.decayWidth / 2.0f < x && x < decayEnd + 0.2f * sustainWidth)
        return decay;

    if (decayEnd + 0.8f * sustainWidth < x && x < margin + w - g.releaseWidth / 2.0f + 10.0f)
        return release;

    return none;
}

bool LumoraADSR::isInSustainZone (int xPosition) const
{
    const auto g = getGeometry();
    const auto x = (float) xPosition;
    const auto decayEnd = margin + g.attackWidth + g.decayWidth;
    const auto sustainWidth = g.curveArea.getWidth() - g.attackWidth - g.decayWidth - g.releaseWidth;

    // With the same geometry this zone covers 86.85 to 233.1. A press at x = 100 therefore grabs
    // both decay and sustain. A plate 20 wide or less has no zone at all.
    return decayEnd + 10.0f < x && x < decayEnd + sustainWidth - 10.0f;
}

int LumoraADSR::timeIndex() const noexcept
{
    switch (dragMode)
    {
        case attack: return attackIndex;
        case decay: return decayIndex;
        case release: return releaseIndex;
        case none: break;
    }

    // mouseDown only asks for this index after checking that dragMode is not none.
    return unbound;
}

void LumoraADSR::mouseDown (const juce::MouseEvent& e)
{
    // A press never nests: whatever an earlier press left open is closed first.
    timeGesture.end();
    sustainGesture.end();

    // Each drag step is measured from the previous event rather than from the press.
    lastMousePosition = e.getMouseDownPosition().toFloat();
    const auto x = e.getMouseDownX();
    dragMode = timeZoneAt (x);
    sustainGrabbed = isInSustainZone (x);

    // The two gestures open independently, so a press in both zones holds both of them at once.
    if (dragMode != none)
        timeGesture.begin (delegate, timeIndex());

    if (sustainGrabbed)
        sustainGesture.begin (delegate, sustainIndex);

    repaint();
}

void LumoraADSR::mouseDrag (const juce::MouseEvent& e)
{
    const auto w = (float) getWidth() - 2.0f * margin;
    const auto h = (float) getHeight() - margin - topMargin;
    // With w = 266 the segment is 79.8 pixels, so 8 pixels to the right gives a dx of about 0.1,
    // or 0.01 with Alt held. dy is in units of h.
    auto dx = stepAlong ((float) e.x - lastMousePosition.x, segmentShare * w);
    auto dy = stepAlong ((float) e.y - lastMousePosition.y, h);

    if (e.mods.isAltDown())
    {
        dx *= 0.1f;
        dy *= 0.1f;
    }

    lastMousePosition = { (float) e.x, (float) e.y };
    dy = -dy; // moving up raises the sustain

    if (delegate != nullptr)
    {
        const auto move = [this] (int index, float change) {
            // Each step starts from the delegate's current value and is clamped to 0 to 1. A drag
            // past a limit stops there, and moving back responds at once.
            const auto moved = std::clamp (delegate->getValue (index) + change, 0.0f, 1.0f);
            delegate->parameterChanged (this, index, moved);
        };

        if (dragMode != none)
            move (timeIndex(), dragMode == release ? -dx : dx);

        // The decay and release handles carry the sustain level with them.
        if (dragMode == decay || dragMode == release || sustainGrabbed)
            move (sustainIndex, dy);
    }

    repaint();
}

void LumoraADSR::mouseUp (const juce::MouseEvent&)
{
    timeGesture.end();
    sustainGesture.end();
    // Clearing both leaves paint with nothing to highlight.
    dragMode = none;
    sustainGrabbed = false;
    repaint();
}

void LumoraADSR::paint (juce::Graphics& g)
{
    drawEnvelope (g, getGeometry());
}

void LumoraADSR::drawEnvelope (juce::Graphics& g, const Geometry& geometry)
{
    juce::Path envelope;
    envelope.startNewSubPath (geometry.start);
    curveTo (envelope, geometry.start, geometry.peak);
    envelope.lineTo (geometry.decayEnd);
    envelope.lineTo (geometry.releaseStart);
    curveTo (envelope, geometry.releaseStart, geometry.end);

    g.setColour (curveColour);
    g.strokePath (envelope, juce::PathStrokeType (1.1f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));

    // The segments being edited, again in a lighter grey.
    const juce::PathStrokeType highlightStroke (1.1f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    g.setColour (juce::Colour (0xff999999));

    const auto strokeSegment = [&] (juce::Point<float> from, juce::Point<float> to, bool curved) {
        juce::Path segment;
        segment.startNewSubPath (from);

        if (curved)
            curveTo (segment, from, to);
        else
            segment.lineTo (to);

        g.strokePath (segment, highlightStroke);
    };

    // Each highlight repeats the shape of its segment, curved for attack and release and straight
    // for decay and sustain.
    if (dragMode == attack)
        strokeSegment (geometry.start, geometry.peak, true);
    if (dragMode == decay)
        strokeSegment (geometry.peak, geometry.decayEnd, false);
    if (sustainGrabbed)
        strokeSegment (geometry.decayEnd, geometry.releaseStart, false);
    if (dragMode == release)
        strokeSegment (geometry.releaseStart, geometry.end, true);

    const auto drawHandle = [&] (juce::Point<float> centre, bool active) {
        const auto& picture = active ? activeHandleImage : handleImage;
        const auto square = juce::Rectangle<float> (handleSize, handleSize).withCentre (centre);

        if (picture.isValid())
        {
            g.drawImage (picture, square, juce::RectanglePlacement::stretchToFit);
            return;
        }

        // Without its picture a handle is a plain disc, filled while dragged.
        const auto disc = square.reduced (3.0f);
        g.setColour (active ? curveColour : juce::Colour (0xfffafafa));
        g.fillEllipse (disc);
        g.setColour (curveColour);
        g.drawEllipse (disc, 1.1f);
    };

    // The sustain has no handle of its own; it is grabbed anywhere along its plate.
    drawHandle (geometry.peak, dragMode == attack);
    drawHandle (geometry.decayEnd, dragMode == decay);
    drawHandle (geometry.releaseStart, dragMode == release);
}

void LumoraADSR::drawExtra (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    plate.drawBackground (g, area, origin);
}
