/*
 * Draws the strokes, captions and pictures between the editor's controls, using the control bounds
 * in an InstrumentBackgroundGeometry plus fixed boxes and coordinates from EditorLayouts.
 * paintWideBackground draws everything for the wide layout in one pass. paintNarrowBackground
 * draws only what belongs to the page on show, reusing paintWheelGroup and drawFilterLinks. Each
 * public function sets its own stroke colour before drawing.
 */
#include "editor/InstrumentBackground.h"

#include "editor/LayoutTables.h"

namespace
{
const juce::Colour strokeColour { 0xff4a4a4a };
const juce::Colour routingColour { 0xffc3af9c };
constexpr float thinLine = 0.5f;
const char* const wheelCaption = "WHEEL";

juce::Point<float> centreOf (juce::Rectangle<int> r)
{
    // The centre is computed in floats, so odd sizes keep their half pixel: a box at x 10 with
    // width 33 centres at 26.5.
    return { (float) r.getX() + (float) r.getWidth() / 2.0f, (float) r.getY() + (float) r.getHeight() / 2.0f };
}

juce::Rectangle<float> toFloat (EditorLayouts::Rect r)
{
    return { (float) r.x, (float) r.y, (float) r.w, (float) r.h };
}

void drawStretched (juce::Graphics& g, const juce::Image& image, juce::Rectangle<float> box)
{
    if (image.isValid())
        g.drawImage (image, box, juce::RectanglePlacement::stretchToFit);
}

void drawWheelCaption (juce::Graphics& g, const InstrumentBackgroundGeometry& geometry, float dropFromCentre)
{
    // Only the two outer switches set the caption's box: it spans from the first centre to the
    // last, is 18 px high, and its top sits the given distance below their centres.
    const auto first = centreOf (geometry.wheelSwitches[0]);
    const auto last = centreOf (geometry.wheelSwitches[3]);
    g.setFont (geometry.captionFont);
    g.drawText (wheelCaption, (int) first.x, (int) (first.y + dropFromCentre), (int) (last.x - first.x), 18,
                juce::Justification::centred, true);
}

// Lines from each filter frequency knob to its resonance knob.
void drawFilterLinks (juce::Graphics& g, const InstrumentBackgroundGeometry& geometry)
{
    g.drawLine ({ centreOf (geometry.hpFreq), centreOf (geometry.hpReso) });
    g.drawLine ({ centreOf (geometry.lpFreq), centreOf (geometry.lpReso) });
}
} // namespace

void paintWideBackground (juce::Graphics& g, float width, float editorHeight,
                          const InstrumentBackgroundGeometry& geometry, const juce::Image& feedbackArrows)
{
    namespace R = EditorLayouts::WideRouting;

    g.setColour (strokeColour);
    for (const auto& box : geometry.wheelSwitches)
    {
        const auto c = centreOf (box);
        // Each switch gets a tick above its centre, from 11 to 17 px up, and a tick below, from 11
        // to 15 px down.
        g.drawLine (c.x, c.y - 11.0f, c.x, c.y - 17.0f, thinLine);
        g.drawLine (c.x, c.y + 11.0f, c.x, c.y + 15.0f, thinLine);
    }

    const auto first = centreOf (geometry.wheelSwitches[0]);
    const auto last = centreOf (geometry.wheelSwitches[3]);
    // The line joins the ends of the lower ticks and reaches half a pixel past the two outer
    // centres.
    g.drawLine (first.x - 0.5f, first.y + 15.5f, last.x + 0.5f, first.y + 15.5f, thinLine);
    drawWheelCaption (g, geometry, 15.0f);

    drawFilterLinks (g, geometry);

    // The frame about the LFO section, stepping out below the pad's row.
    const auto& pad = geometry.lfoPad;
    const float xl = (float) pad.getX() - 4.0f;
    const float xr = (float) pad.getRight() + 4.0f;
    // Example: a pad whose right edge is at 700 gives xr 704 and puts the step at 728.
    const float step = xr + R::frameStep;
    g.drawLine (xl, 0.0f, xl, editorHeight, thinLine);
    g.drawLine (xr, 0.0f, xr, R::frameStepY, thinLine);
    g.drawLine (xr, R::frameStepY, step, R::frameStepY, thinLine);
    g.drawLine (step, R::frameStepY, step, editorHeight, thinLine);

    // The LFO's routing towards the effects.
    g.setColour (routingColour);
    const float dashes[] = { 3.0f, 3.0f };
    // The dash pattern is three pixels drawn, three blank. The upper line runs on to the window's
    // right edge, the lower line runs from the stepped frame to dashedJoinX, and the vertical line
    // there joins the two.
    g.drawDashedLine ({ xr, R::dashedY, width, R::dashedY }, dashes, 2, 1.0f);
    g.drawDashedLine ({ step, R::frameStepY, R::dashedJoinX, R::frameStepY }, dashes, 2, 1.0f);
    g.drawDashedLine ({ R::dashedJoinX, R::dashedY, R::dashedJoinX, R::frameStepY }, dashes, 2, 1.0f);

    g.setColour (strokeColour);
    const auto& swap = geometry.delaySwap;
    // The height is halved as an integer before the float conversion, so a 25 px switch gives a
    // middle 12 px below its top.
    const float middle = (float) (swap.getY() + swap.getHeight() / 2);
    g.drawLine ((float) swap.getRight() + 2.0f, middle, (float) swap.getRight() + 6.0f, middle, thinLine);

    // drawStretched skips an image that is not valid, so a missing picture leaves its box empty.
    drawStretched (g, feedbackArrows, toFloat (EditorLayouts::wideFeedbackArrows));

    // Brackets beside the equaliser: HIGH down to MID's top, LOW's bottom up to MID's bottom.
    const auto& low = geometry.eqLow;
    const auto& mid = geometry.eqMid;
    const auto& high = geometry.eqHigh;
    juce::Path brackets;
    brackets.startNewSubPath ((float) high.getX() - 2.0f, (float) high.getY());
    brackets.lineTo ((float) high.getX() - 10.0f, (float) high.getY());
    brackets.lineTo ((float) high.getX() - 10.0f, (float) mid.getY());
    brackets.startNewSubPath ((float) low.getX() - 2.0f, (float) low.getBottom());
    brackets.lineTo ((float) low.getX() - 10.0f, (float) low.getBottom());
    brackets.lineTo ((float) low.getX() - 10.0f, (float) mid.getBottom());
    // Mitered joins and butt ends keep the corners square and stop each end exactly on its given
    // point.
    g.strokePath (brackets, juce::PathStrokeType (thinLine, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void paintWheelGroup (juce::Graphics& g, const InstrumentBackgroundGeometry& geometry)
{
    g.setColour (strokeColour);
    for (const auto& box : geometry.wheelSwitches)
    {
        const auto c = centreOf (box);
        // Only the lower ticks are drawn here; this group has no ticks above the switches.
        g.drawLine (c.x, c.y + 11.0f, c.x, c.y + 15.0f, thinLine);
    }

    // The line under the four switches leaves a gap in its middle for the caption.
    const auto c0 = centreOf (geometry.wheelSwitches[0]);
    const auto c1 = centreOf (geometry.wheelSwitches[1]);
    const auto c2 = centreOf (geometry.wheelSwitches[2]);
    const auto c3 = centreOf (geometry.wheelSwitches[3]);
    const float y = c0.y + 15.5f;
    // The left part ends 3 px past the second centre and the right part starts 3 px before the
    // third.
    g.drawLine (c0.x - 0.5f, y, c1.x + 3.0f, y, thinLine);
    g.drawLine (c2.x - 3.0f, y, c3.x + 0.5f, y, thinLine);
    drawWheelCaption (g, geometry, 10.5f);
}

void paintNarrowBackground (juce::Graphics& g, int page, const InstrumentBackgroundGeometry& geometry,
                            const juce::Image& feedbackArrows)
{
    // Only pages 1 and 2 have any drawing; every other page number draws nothing.
    if (page == 1)
    {
        paintWheelGroup (g, geometry);
        g.setColour (strokeColour);
        drawFilterLinks (g, geometry);
    }
    else if (page == 2)
    {
        drawStretched (g, feedbackArrows, toFloat (EditorLayouts::narrowFeedbackArrows));
    }
}
