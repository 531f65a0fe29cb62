/*
 * Shows a failure message held as three parts, so that only the name is ever shortened. show
 * stores the parts. fitText then keeps the whole text on one line if it fits, splits it onto a
 * second line when the component is tall enough, or asks fit to cut the middle of the name. paint
 * draws the one or two lines, and resized fits the text again while the line is visible.
 */
#include "presets/browser/PMFailureLine.h"

#include "presets/browser/BrowserAssets.h"

namespace
{
constexpr float textInset = 8.0f;
const juce::String ellipsis = juce::String::charToString (0x2026);
} // namespace

PMFailureLine::PMFailureLine() : font (BrowserAssets::makeFont ("pm_font_overpass_regular", 13.0f))
{
    setVisible (false);
}

void PMFailureLine::show (const juce::String& textBefore, const juce::String& nameInText, const juce::String& textAfter)
{
    before = textBefore;
    name = nameInText;
    after = textAfter;
    fitText();
    setVisible (true); // beneath a dialogue that is open, above the lists and the panel
    repaint();
}

void PMFailureLine::hide()
{
    setVisible (false);
    before = name = after = text = secondLine = {};
}

void PMFailureLine::fitText()
{
    const auto room = (float) getWidth() - 2.0f * textInset;
    text = before + name + after;
    secondLine = {};

    // With no width yet, the whole text is kept; resized fits it again once the line has a size.
    if (room <= 0.0f || font.getStringWidthFloat (text) <= room)
        return;

    // Two lines need twice the font height plus 4 pixels: with the 13-pixel font, a height of 30
    // or more.
    if ((float) getHeight() >= 2.0f * font.getHeight() + 4.0f)
    {
        text = before.trimEnd();
        secondLine = fit ({}, after, room);
        return;
    }

    text = fit (before, after, room);
}

juce::String PMFailureLine::fit (const juce::String& start, const juce::String& end, float room) const
{
    // Each pass keeps one character fewer, with the extra one at the start: an 8-character name
    // shows 4 + … + 3, then 3 + … + 3, and so on down to 1 + ….
    auto shown = start + name + end;

    // A long name loses its middle; what went wrong stays readable.
    for (auto keep = name.length() - 1; keep > 0 && font.getStringWidthFloat (shown) > room; --keep)
        shown = start + name.substring (0, (keep + 1) / 2) + ellipsis + name.substring (name.length() - keep / 2) + end;

    // When even one kept character is too wide, the name shrinks to the ellipsis alone.
    return font.getStringWidthFloat (shown) <= room ? shown : start + ellipsis + end;
}

void PMFailureLine::mouseDown (const juce::MouseEvent&)
{
    hide();
}

void PMFailureLine::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xf0521f1f));
    g.fillRoundedRectangle (bounds, 3.0f);
    g.setColour (juce::Colour (0xff8a3a3a));
    g.drawRoundedRectangle (bounds.reduced (0.5f), 3.0f, 1.0f);
    g.setColour (juce::Colour (0xfff2dada));
    g.setFont (font);
    auto area = bounds.reduced (textInset, 0.0f);

    if (secondLine.isNotEmpty())
    {
        // The second line takes the lower half, and the first line is drawn in what remains above
        // it.
        const auto lower = area.removeFromBottom (area.getHeight() / 2.0f);
        g.drawText (secondLine, lower, juce::Justification::centredLeft, true);
    }

    g.drawText (text, area, juce::Justification::centredLeft, true);
}

void PMFailureLine::resized()
{
    if (isVisible())
        fitText();
}
