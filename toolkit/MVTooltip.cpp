/*
 * Places and fades floating tooltips. show reparents the tooltip into the component found by
 * findAttachment, positions it relative to the target's centre plus an offset on the side chosen
 * by the position code, and starts a 16 ms timer. timerCallback raises the level while showing and
 * lowers it once setShowing(false) is called, applying the level as alpha and stopping the timer
 * at zero. paint calls paintBox and then paintText; LumoraTooltip overrides both to draw a picture
 * box, an arrow and its own font, and its show fixes the height at 36.
 */
#include "toolkit/MVTooltip.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/MVTooltipParent.h"

#include <algorithm>

namespace
{
// The component a tooltip for `target` attaches to: the nearest ancestor marked
// MVTooltipParent, else the outermost ancestor below the top level. `position`
// receives the target's position in the attachment's coordinates.
juce::Component* findAttachment (juce::Component& target, juce::Point<double>& position)
{
    auto* topLevel = target.getTopLevelComponent();
    position = {};

    for (auto* c = &target;;)
    {
        // The target's position is accumulated at every step up the chain.
        position += c->getPosition().toDouble();
        auto* parent = c->getParentComponent();

        // A marked parent is returned first. Example: a target at (10, 5) in a panel at (100, 50)
        // whose parent is marked gives (110, 55).
        if (parent != nullptr && dynamic_cast<MVTooltipParent*> (parent) != nullptr)
            return parent;

        // If the target's own parent is the top level, the tooltip attaches to the target itself
        // at position (0, 0).
        if (parent == nullptr || parent == topLevel)
        {
            // Attached to c itself: measure from c's own origin.
            position -= c->getPosition().toDouble();
            return c;
        }

        c = parent;
    }
}
}

MVTooltip::MVTooltip()
{
    setAlpha (0.0f);
    setInterceptsMouseClicks (false, false);
}

MVTooltip::~MVTooltip()
{
    stopTimer();
}

void MVTooltip::show (juce::Component* target, int width, int height, int position, float gap,
                      juce::Point<float> offset, int newJustification)
{
    justification = newJustification;
    showing = true;
    // The text is cleared on every show, so setText has to be called afterwards.
    text = {};

    // With a null target nothing is placed, but the timer still starts.
    if (target != nullptr)
    {
        // The tooltip leaves its previous parent before it is added to the new attachment.
        if (auto* current = getParentComponent())
            current->removeChildComponent (this);

        juce::Point<double> s;
        auto* attachment = findAttachment (*target, s);

        const auto tw = (double) target->getWidth();
        const auto th = (double) target->getHeight();
        const auto w = (double) width;
        const auto h = (double) height;
        const auto g = (double) gap;
        const auto cx = s.x + tw / 2.0 + (double) offset.x;
        const auto cy = s.y + th / 2.0 + (double) offset.y;

        // Example: a 40 x 20 target at (100, 50), an 80 x 30 tooltip and a gap of 4 give a centre
        // of (120, 60). Position 0 then places the tooltip at x 80, y 16.
        const auto leftOf = cx - tw / 2.0 - g - w;
        const auto rightOf = cx + tw / 2.0 + g;
        const auto above = cy - th / 2.0 - g - h;
        const auto below = cy + th / 2.0 + g;

        double x = cx - w / 2.0;
        double y = cy - h / 2.0;

        switch (position)
        {
            case 0: y = above; break;
            case 1: x = rightOf; break;
            case 2: y = below; break;
            case 3: x = leftOf; break;
            case 4:
                x = leftOf;
                y = above;
                break;
            case 5:
                x = rightOf;
                y = above;
                break;
            case 6:
                x = leftOf;
                y = below;
                break;
            case 7:
                x = rightOf;
                y = below;
                break;
            default: break;
        }

        setVisible (true);
        attachment->addAndMakeVisible (this);
        // The double coordinates are truncated to int.
        setBounds ((int) x, (int) y, width, height);
    }

    startTimer (16);
}

void MVTooltip::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void MVTooltip::timerCallback()
{
    if (showing)
    {
        // The level goes up to 1.5 while alpha stops at 1. At a step of 0.1, fading in takes 10
        // ticks (160 ms), and after clearing, alpha holds for 5 ticks before it dims.
        level = std::min (level + step, 1.5f);
    }
    else
    {
        if (level == 0.0f)
            return;

        level = std::max (level - step, 0.0f);
    }

    setAlpha (std::min (level, 1.0f));

    if (level == 0.0f)
        stopTimer();
}

void MVTooltip::paint (juce::Graphics& g)
{
    paintBox (g);
    paintText (g);
}

void MVTooltip::paintBox (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto b = borderWidth;

    if (cornerRadius > 0.0f)
    {
        g.setColour (outlineColour);
        // The outer box uses a radius of half the border plus the corner radius. The fill is then
        // inset by the border on each side, and its size never goes below zero.
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, b / 2.0f + cornerRadius);
        g.setColour (fillColour);
        g.fillRoundedRectangle (b, b, std::max (0.0f, w - 2.0f * b), std::max (0.0f, h - 2.0f * b), cornerRadius);
    }
    else
    {
        // With no corner radius, the outline is 1 pixel wide whatever borderWidth is.
        g.fillAll (fillColour);
        g.setColour (outlineColour);
        g.drawRect (getLocalBounds(), 1);
    }
}

void MVTooltip::paintText (juce::Graphics& g)
{
    g.setColour (textColour);
    g.setFont (font);
    // Text that does not fit is cut short with an ellipsis.
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification (justification), true);
}

LumoraTooltip::LumoraTooltip (AssetArchive& archive)
{
    // hasBox follows the picture's validity, so paintBox falls back to the plain box when the
    // picture is missing.
    sliceBoxImage (loadImageFromArchive (archive, AssetCatalogue::Pictures::tooltipBox));
    arrowImage = loadImageFromArchive (archive, AssetCatalogue::Pictures::tooltipArrow);
    textFont = loadFontFromArchive (archive, AssetCatalogue::Fonts::regular);
    textFont.setHeight (14.0f);
}

void LumoraTooltip::sliceBoxImage (const juce::Image& box)
{
    pieces = BoxPieces::cutInThirds (box);
    hasBox = box.isValid();
}

void LumoraTooltip::show (juce::Component* target, int width, int, int position, float gap,
                          juce::Point<float> offset, int newJustification)
{
    arrowVisible = true;
    // The height argument is ignored: the tooltip is always 36 high and 5 wider than asked. Every
    // show turns the arrow on.
    MVTooltip::show (target, width + 5, 36, position, gap, offset, newJustification);
}

void LumoraTooltip::paintBox (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    if (hasBox)
    {
        pieces.draw (g, getLocalBounds().toFloat());
    }
    else
    {
        // Without its picture the tooltip keeps the plain box, so the text stays readable.
        MVTooltip::paintBox (g);
    }

    if (arrowVisible && arrowImage.isValid())
    {
        const auto aw = (float) arrowImage.getWidth();
        const auto ah = (float) arrowImage.getHeight();
        // The arrow is drawn at half size, centred horizontally, with its centre 2 pixels above
        // the bottom edge.
        g.drawImage (arrowImage, { w / 2.0f - aw / 4.0f, h - ah / 4.0f - 2.0f, aw / 2.0f, ah / 2.0f },
                     juce::RectanglePlacement::stretchToFit);
    }
}

void LumoraTooltip::paintText (juce::Graphics& g)
{
    // This uses a fixed colour and textFont, ignoring textColour and font.
    g.setColour (juce::Colour (0xff4a4a4a));
    g.setFont (textFont);
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification (justification), true);
}
