// The instrument's background drawing, painted as the composer paints it (content units
// scaled by 2 onto a transparent canvas) from the controls' bounds the layout tables
// give. Pixels are checked only where the drawing has fixed coordinates.

#include "editor/CataloguePictureSizes.h"
#include "editor/InstrumentBackground.h"
#include "tests/editor/EditorTestSupport.h"
#include "tests/toolkit/ImageTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace editortest;

// The drawing of one layout (and page) on a transparent canvas at twice the content size.
juce::Image paintLayout (const EditorLayouts::Layout& layout, int page, const juce::Image& arrows,
                         juce::Font captionFont = juce::Font (12.0f))
{
    const auto geometry = geometryFromTables (layout, captionFont);
    juce::Image canvas (juce::Image::ARGB, layout.contentWidth * 2, layout.contentHeight * 2, true);
    juce::Graphics g (canvas);
    g.addTransform (juce::AffineTransform::scale (2.0f));
    if (&layout == &EditorLayouts::wide)
        paintWideBackground (g, (float) layout.contentWidth, (float) layout.contentHeight, geometry, arrows);
    else
        paintNarrowBackground (g, page, geometry, arrows);
    return canvas;
}

// Whether anything is drawn at a point given in content units (canvas pixel at twice it).
bool drawnAt (const juce::Image& canvas, float x, float y)
{
    return canvas.getPixelAt ((int) (x * 2.0f), (int) (y * 2.0f)).getAlpha() > 0;
}

// Drawn along a vertical line from y0 to y1 (exclusive of the ends' anti-aliasing).
bool drawnDown (const juce::Image& canvas, float x, float y0, float y1)
{
    for (float y = y0 + 0.5f; y < y1 - 0.5f; y += 0.5f)
        if (! drawnAt (canvas, x, y))
            return false;
    return true;
}

bool drawnAcross (const juce::Image& canvas, float y, float x0, float x1)
{
    for (float x = x0 + 0.5f; x < x1 - 0.5f; x += 0.5f)
        if (! drawnAt (canvas, x, y))
            return false;
    return true;
}

class InstrumentBackground : public GuiTest
{
};

TEST_F (InstrumentBackground, WideLayoutStrokesFollowTheControls)
{
    const auto canvas = paintLayout (EditorLayouts::wide, 0, {});
    const auto geometry = geometryFromTables (EditorLayouts::wide, juce::Font (12.0f));

    // The wheel switches lie at (504, 217), (544, 217), ... 32 x 32.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (geometry.wheelSwitches[(size_t) i], juce::Rectangle<int> (504 + 40 * i, 217, 32, 32));

    for (float x : { 520.0f, 560.0f, 600.0f, 640.0f })
    {
        SCOPED_TRACE (x);
        EXPECT_TRUE (drawnDown (canvas, x, 216.0f, 222.0f)); // upper stroke
        EXPECT_TRUE (drawnDown (canvas, x, 244.0f, 248.0f)); // lower stroke
        EXPECT_FALSE (drawnAt (canvas, x, 233.0f));          // nothing over the switch
        EXPECT_FALSE (drawnAt (canvas, x, 213.0f));
    }
    EXPECT_TRUE (drawnAcross (canvas, 248.5f, 519.5f, 640.5f));
    EXPECT_FALSE (drawnAt (canvas, 517.0f, 248.5f));
    EXPECT_FALSE (drawnAt (canvas, 643.0f, 248.5f));

    // "WHEEL" in (520, 248, 120, 18): ink inside, none beside it.
    const auto caption = boundsOfPixelsOtherThan (canvas.getClippedImage ({ 1040, 500, 240, 36 }), juce::Colours::transparentBlack);
    EXPECT_FALSE (caption.isEmpty());
    EXPECT_NEAR (caption.getCentreX(), 120, 3);

    // The LFO frame: pad (497, 25, 166, 142) gives lines at x 493 and 667 and a step to 691.
    EXPECT_TRUE (drawnDown (canvas, 493.0f, 0.0f, 335.0f));
    EXPECT_TRUE (drawnDown (canvas, 667.0f, 0.0f, 233.0f));
    EXPECT_FALSE (drawnAt (canvas, 667.0f, 300.0f));
    EXPECT_TRUE (drawnAcross (canvas, 233.0f, 667.0f, 691.0f));
    EXPECT_TRUE (drawnDown (canvas, 691.0f, 233.0f, 335.0f));

    // Dashed routing: 3 on, 3 off, from (667, 104) to the right edge, from (691, 233) to
    // (825, 233) and from (825, 104) down to (825, 233).
    EXPECT_TRUE (drawnAt (canvas, 668.5f, 104.0f));
    EXPECT_FALSE (drawnAt (canvas, 671.5f, 104.0f));
    EXPECT_TRUE (drawnAt (canvas, 674.5f, 104.0f));
    EXPECT_TRUE (drawnAt (canvas, 1020.0f, 104.0f) || drawnAt (canvas, 1023.0f, 104.0f));
    EXPECT_TRUE (drawnAt (canvas, 692.5f, 233.0f));
    EXPECT_FALSE (drawnAt (canvas, 827.0f, 233.0f));
    EXPECT_TRUE (drawnAt (canvas, 825.0f, 105.5f));
    EXPECT_EQ (canvas.getPixelAt (1337, 208), juce::Colour (0xffc3af9c));

    // The swap switch at (775, 54, 32, 32): a stroke from (809, 70) to (813, 70).
    EXPECT_TRUE (drawnAcross (canvas, 70.0f, 809.0f, 813.0f));
    EXPECT_FALSE (drawnAt (canvas, 807.5f, 70.0f));
    EXPECT_FALSE (drawnAt (canvas, 814.5f, 70.0f));

    // The filter knobs' links: from the HP knob's centre (S at 280, 200: centre 304, 224)
    // to the resonance knob's (XS at 280, 256: centre 296, 272).
    EXPECT_TRUE (drawnAt (canvas, 300.0f, 248.0f));
    EXPECT_TRUE (drawnAt (canvas, 364.0f, 248.0f));

    // The equaliser's brackets: from HIGH (856, 121) left by 2..10 and down to MID's top (157);
    // from LOW's bottom (225) to MID's bottom (189).
    EXPECT_TRUE (drawnAcross (canvas, 121.0f, 846.0f, 854.0f));
    EXPECT_TRUE (drawnDown (canvas, 846.0f, 121.0f, 157.0f));
    EXPECT_FALSE (drawnAt (canvas, 846.0f, 170.0f));
    EXPECT_TRUE (drawnAcross (canvas, 225.0f, 846.0f, 854.0f));
    EXPECT_TRUE (drawnDown (canvas, 846.0f, 189.0f, 225.0f));
}

TEST_F (InstrumentBackground, FeedbackArrowsAreStretchedIntoTheirFixedBoxes)
{
    const auto arrows = solidImage (10, 10, juce::Colours::red);

    const auto wide = paintLayout (EditorLayouts::wide, 0, arrows);
    EXPECT_EQ (boundsOfPixelsOtherThan (wide.getClippedImage ({ 1680, 0, 368, 200 }), juce::Colours::transparentBlack)
                   .translated (1680, 0),
               juce::Rectangle<int> (1688, 84, 264, 36));

    const auto effectsPage = paintLayout (EditorLayouts::narrow, 2, arrows);
    EXPECT_EQ (boundsOfPixelsOtherThan (effectsPage, juce::Colours::transparentBlack), juce::Rectangle<int> (202, 148, 140, 96));

    // Without its picture nothing is drawn, and nothing fails.
    EXPECT_TRUE (boundsOfPixelsOtherThan (paintLayout (EditorLayouts::narrow, 2, {}), juce::Colours::transparentBlack).isEmpty());
}

TEST_F (InstrumentBackground, NarrowPagesDrawOnlyTheirOwnParts)
{
    const auto arrows = solidImage (10, 10, juce::Colours::red);
    for (int page : { 0, 3 })
        EXPECT_TRUE (boundsOfPixelsOtherThan (paintLayout (EditorLayouts::narrow, page, arrows), juce::Colours::transparentBlack).isEmpty())
            << "page " << page;

    // The LFO page: switches (376, 80) to (496, 80), centred at x 392..512 and y 96; only
    // the lower strokes (y 107 to 111), the line split for the caption, and "WHEEL" in (392, 106, 120, 18).
    const auto canvas = paintLayout (EditorLayouts::narrow, 1, arrows);
    for (float x : { 392.0f, 432.0f, 472.0f, 512.0f })
    {
        SCOPED_TRACE (x);
        EXPECT_TRUE (drawnDown (canvas, x, 107.0f, 111.0f));
        EXPECT_FALSE (drawnAt (canvas, x, 82.0f));
    }
    EXPECT_TRUE (drawnAcross (canvas, 111.5f, 391.5f, 435.0f));
    EXPECT_TRUE (drawnAcross (canvas, 111.5f, 469.0f, 512.5f));

    // The gap left for the caption (drawn here in a one-pixel font that stays clear of it),
    // and the caption itself centred under the four switches, at x 452.
    const auto withTinyCaption = paintLayout (EditorLayouts::narrow, 1, arrows, juce::Font (1.0f));
    EXPECT_FALSE (drawnAt (withTinyCaption, 437.0f, 111.5f));
    EXPECT_FALSE (drawnAt (withTinyCaption, 467.0f, 111.5f));
    juce::Rectangle<int> caption;
    for (int y = 0; y < canvas.getHeight(); ++y)
        for (int x = 0; x < canvas.getWidth(); ++x)
            if (canvas.getPixelAt (x, y) != withTinyCaption.getPixelAt (x, y))
                caption = caption.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : caption.getUnion ({ x, y, 1, 1 });
    EXPECT_NEAR (caption.getCentreX(), 904, 4);
    EXPECT_GE (caption.getY(), 212);
    EXPECT_LE (caption.getBottom(), 248);

    // The filter links on this page: HP knob XS at (30, 67), resonance at (24, 107).
    EXPECT_TRUE (drawnAt (canvas, 43.0f, 103.0f));
    // No arrows on the LFO page.
    EXPECT_NE (canvas.getPixelAt (250, 160), juce::Colour (juce::Colours::red));
}
} // namespace
