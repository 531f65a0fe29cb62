// The XY pad: where its handle and crosshair lie, how a drag steps both values against the
// whole pad, the gestures and changes it reports for both parameters, the refresh, and the
// axis labels it draws into the background (the Y label turned to read upwards).
#include "tests/widgets/FixtureArchive.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraXYPad.h"
#include "toolkit/MVBackground.h"

#include <memory>

using namespace widgettest;
using Calls = std::vector<std::string>;

namespace
{
namespace Pictures = AssetCatalogue::Pictures;

// The chorus pad: frequency across, depth upwards.
constexpr int xIndex = 42, yIndex = 41;

// Two 32 x 32 solid pictures under the handle's idle and active names; from these the pad reports
// a 16 x 16 handle, half the picture's size, and paints whichever one matches its current state.
std::vector<std::pair<std::string, juce::Image>> handlePictures (juce::Colour idle, juce::Colour active)
{
    return { { Pictures::xyHandle, solidImage (32, 32, idle) }, { Pictures::xyHandleActive, solidImage (32, 32, active) } };
}

class XYPadTest : public GuiTest
{
protected:
    // A pad 111 x 111 with a 16 x 16 handle, or with no pictures (handle size 0).
    std::unique_ptr<LumoraXYPad> makePad (AssetArchive& archive, float x, float y)
    {
        // Set before setup, because setup reads both values from the delegate, as the first test
        // checks.
        delegate.values[xIndex] = x;
        delegate.values[yIndex] = y;
        auto pad = std::make_unique<LumoraXYPad>();
        pad->setup (xIndex, yIndex, &delegate, archive, "FREQ", "DEPTH");
        // With 111 pixels across and a 16-pixel handle kept 8 in from each edge, the handle's
        // corner ranges over 8..87, a travel of 79 pixels.
        pad->setBounds (0, 0, 111, 111);
        return pad;
    }

    // Every event carries the press point as its mouse-down position, and the release comes back
    // at the press point, so only the steps can move the values.
    void drag (LumoraXYPad& pad, juce::Point<int> from, std::vector<juce::Point<int>> steps, juce::ModifierKeys mods = {})
    {
        pad.mouseDown (mouseAt (pad, from.x, from.y, mods, from));
        for (auto step : steps)
            pad.mouseDrag (mouseAt (pad, step.x, step.y, mods, from));
        pad.mouseUp (mouseAt (pad, from.x, from.y, mods, from));
    }

    RecordingDelegate delegate;
    // An archive on no file holds no pictures, so a pad made on it has a handle of size 0.
    AssetArchive none { juce::File() };
    // Green when idle, red when active; the painting test reads these colours back from pixels.
    FixtureArchive pictured { handlePictures (juce::Colour (0xff30a030), juce::Colour (0xffa03030)) };
};
}

TEST_F (XYPadTest, HandleStaysEightPixelsInsideAtTheExtremes)
{
    auto pad = makePad (pictured, 0.0f, 0.0f);
    EXPECT_EQ (pad->getHandleSize(), juce::Point<float> (16.0f, 16.0f));
    EXPECT_EQ (pad->getValueX(), 0.0f) << "set-up reads both values";

    struct Case
    {
        float x, y;
        juce::Point<float> corner;
    };
    // The corner is 8 + 79 * x across and 8 + 79 * (1 - y) down, since Y grows upwards: 0.5 gives
    // 8 + 39.5 = 47.5 on both axes, and x 1, y 0 puts it bottom right at (87, 87).
    const Case cases[] = { { 0.0f, 0.0f, { 8.0f, 87.0f } }, { 1.0f, 1.0f, { 87.0f, 8.0f } }, { 0.5f, 0.5f, { 47.5f, 47.5f } }, { 1.0f, 0.0f, { 87.0f, 87.0f } } };

    for (const auto& c : cases)
    {
        pad->setValueFor (xIndex, c.x);
        pad->setValueFor (yIndex, c.y);
        EXPECT_EQ (pad->getHandlePosition(), c.corner) << c.x << ", " << c.y;
    }

    // Index 7 is neither 42 nor 41, so the values stay at those of the last case, 1 and 0.
    pad->setValueFor (7, 0.25f);
    EXPECT_EQ (pad->getValueX(), 1.0f) << "an index of neither axis changes nothing";
    EXPECT_EQ (pad->getValueY(), 0.0f);
}

TEST_F (XYPadTest, ADragStepsBothValuesAgainstTheWholePad)
{
    struct Case
    {
        const char* what;
        float x, y;
        std::vector<juce::Point<int>> steps; // pressed at (50, 50)
        juce::ModifierKeys mods;
        float expectedX, expectedY;
    };

    // A drag of 111 pixels, the whole pad rather than the 79 the handle travels, moves a value by
    // 1; dragging upwards raises Y, and Alt takes a tenth, so 111 pixels gives 0.1. Each step
    // moves by its own offset from the step before and is clamped to 0..1 there: from 0.9, the
    // steps to x 100 and 120 stop at 1, and the return from 120 to 109 takes 11 / 111 off it, so
    // no overshoot is stored.
    const Case cases[] = {
        { "the whole width", 0.0f, 0.5f, { { 161, 50 } }, {}, 1.0f, 0.5f },
        { "the whole height upwards", 0.5f, 0.0f, { { 50, -61 } }, {}, 0.5f, 1.0f },
        { "half of each, in small steps", 0.2f, 0.6f, { { 60, 55 }, { 80, 70 }, { 105, 105 } }, {}, 0.2f + 55.0f / 111.0f, 0.6f - 55.0f / 111.0f },
        { "the whole width with Alt", 0.0f, 0.5f, { { 161, 50 } }, alt, 0.1f, 0.5f },
        { "beyond the edge and back", 0.9f, 0.9f, { { 100, 0 }, { 120, -20 }, { 109, -9 } }, {}, 1.0f - 11.0f / 111.0f, 1.0f - 11.0f / 111.0f },
    };

    // The same drags with and without a handle picture, since the handle's size must not change
    // how far a drag moves.
    for (auto* archive : { &pictured.get(), &none })
    {
        SCOPED_TRACE (archive == &none ? "no handle picture" : "16 x 16 handle");

        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.what);
            auto pad = makePad (*archive, c.x, c.y);
            drag (*pad, { 50, 50 }, c.steps, c.mods);
            EXPECT_NEAR (pad->getValueX(), c.expectedX, 1e-5f);
            EXPECT_NEAR (pad->getValueY(), c.expectedY, 1e-5f);

            // Each step reports X and then Y, the values the pad holds, in 0..1.
            ASSERT_EQ (delegate.calls.size(), 4 + 2 * c.steps.size());
            // The calls are began X, began Y, a changed X and changed Y per step, then ended X and
            // ended Y, so the last step's changes sit fourth and third from the end.
            EXPECT_EQ (delegate.calls.back(), ended (yIndex));
            EXPECT_EQ (delegate.calls[delegate.calls.size() - 4], changed (xIndex, pad->getValueX()));
            EXPECT_EQ (delegate.calls[delegate.calls.size() - 3], changed (yIndex, pad->getValueY()));
            // Even the steps clamped beyond the edge report values inside 0..1.
            for (auto v : delegate.changedValues)
            {
                EXPECT_GE (v, 0.0f);
                EXPECT_LE (v, 1.0f);
            }
            // Cleared for the next case, because the fixture's delegate outlives each pad.
            delegate.clear();
        }
    }
}

TEST_F (XYPadTest, PressAndReleaseBracketBothParametersXFirst)
{
    auto pad = makePad (pictured, 0.3f, 0.7f);
    pad->mouseEnter (mouseAt (*pad, 50, 50));
    pad->mouseDown (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    EXPECT_TRUE (pad->isDragging());
    pad->mouseUp (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    pad->mouseExit (mouseAt (*pad, 50, 50));

    // Every notice goes to X and then to Y; a press with no drag reports no change between began
    // and ended.
    EXPECT_EQ (delegate.calls, (Calls { "entered 42", "entered 41", began (42), began (41), ended (42), ended (41), "exited 42", "exited 41" }));
    EXPECT_EQ (pad->getValueX(), 0.3f) << "no movement, no change";
    EXPECT_FALSE (pad->isDragging());
}

TEST_F (XYPadTest, DisabledPadReportsOnlyThePointerAndDisablingClosesAGesture)
{
    auto pad = makePad (pictured, 0.5f, 0.5f);
    // While disabled, the pad still passes on the pointer entering and leaving but starts no
    // gesture, so the drag changes nothing.
    pad->setEnabled (false);
    pad->mouseEnter (mouseAt (*pad, 50, 50));
    drag (*pad, { 50, 50 }, { { 90, 10 } });
    pad->mouseExit (mouseAt (*pad, 90, 10));
    EXPECT_EQ (delegate.calls, (Calls { "entered 42", "entered 41", "exited 42", "exited 41" }));
    EXPECT_EQ (pad->getValueX(), 0.5f);

    delegate.clear();
    pad->setEnabled (true);
    pad->mouseDown (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    // Disabling during a press ends both gestures at once; the later drag and release, with no new
    // press, move nothing and report nothing more.
    pad->setEnabled (false);
    EXPECT_FALSE (delegate.anyOpen()) << "closed as soon as the pad is disabled";
    pad->setEnabled (true);
    pad->mouseDrag (mouseAt (*pad, 90, 10, {}, { 50, 50 }));
    pad->mouseUp (mouseAt (*pad, 90, 10, {}, { 50, 50 }));
    EXPECT_EQ (delegate.calls, (Calls { began (42), began (41), ended (42), ended (41) }));
    EXPECT_EQ (pad->getValueX(), 0.5f) << "the cancelled drag moves nothing";

    delegate.clear();
    pad->mouseDown (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    // Destroying the pad while it is pressed also ends both gestures, and the delegate's
    // violations stay empty.
    pad.reset();
    EXPECT_EQ (delegate.calls, (Calls { began (42), began (41), ended (42), ended (41) })) << "destroyed while held";
    EXPECT_TRUE (delegate.violations.empty());
}

TEST_F (XYPadTest, RefreshTakesTheDelegatesValuesAndReportsOnlyWhenAsked)
{
    auto pad = makePad (pictured, 0.5f, 0.5f);
    // Values unchanged since setup: refresh returns false.
    EXPECT_FALSE (pad->refreshFromDelegate (false));

    delegate.values[xIndex] = 0.8f; // automation
    // A value changed outside the pad is taken over and moves the handle to 8 + 79 * 0.8 = 71.2
    // across, but without the flag nothing is reported.
    EXPECT_TRUE (pad->refreshFromDelegate (false));
    EXPECT_EQ (pad->getValueX(), 0.8f);
    EXPECT_EQ (pad->getHandlePosition().x, 8.0f + 79.0f * 0.8f);
    EXPECT_TRUE (delegate.calls.empty()) << "the periodic refresh reports nothing";

    delegate.values[xIndex] = 0.1f;
    delegate.values[yIndex] = 0.2f;
    // With the flag, the pad reports a change for each axis, X first.
    EXPECT_TRUE (pad->refreshFromDelegate (true));
    EXPECT_EQ (delegate.calls, (Calls { changed (42, 0.1f), changed (41, 0.2f) }));
    // The pad stands for two parameters, so it gives no single index.
    EXPECT_EQ (pad->getParameterIndex(), MVParameterComponent::severalParameters);

    // A pad that was never set up has no delegate to read and refreshes nothing.
    LumoraXYPad unbound;
    EXPECT_FALSE (unbound.refreshFromDelegate (true));
}

TEST_F (XYPadTest, DashedCrosshairRunsThroughTheHandleCentre)
{
    // Invisible handle pictures leave only the crosshair; the handle's centre at 0.5, 0.5
    // is (55.5, 55.5), so the lines fill pixel column and row 55.
    FixtureArchive invisible (handlePictures (juce::Colour(), juce::Colour()));
    auto pad = makePad (invisible, 0.5f, 0.5f);
    const auto image = paintToImage (*pad);

    EXPECT_EQ (boundsOfPixelsOtherThan (image, juce::Colour()), juce::Rectangle<int> (8, 8, 93, 93))
        << "from half a handle inside the edge; the last dash ends at 101";

    // Dashes of 3 and gaps of 3, starting with a dash at 8.
    for (int along = 8; along < 100; ++along)
    {
        // Along 8..10 is a dash, 11..13 a gap, and 14..16 a dash again.
        const bool dash = (along - 8) % 6 < 3;

        if (along >= 54 && along <= 56)
            continue; // where the lines cross

        EXPECT_EQ (image.getPixelAt (55, along).getAlpha() > 100, dash) << "vertical, at " << along;
        EXPECT_EQ (image.getPixelAt (along, 55).getAlpha() > 100, dash) << "horizontal, at " << along;
        // The lines are one pixel wide: the column beside the vertical line stays empty.
        EXPECT_EQ (image.getPixelAt (54, along).getAlpha(), 0);
    }

    EXPECT_EQ (image.getPixelAt (55, 9).getAlpha(), 0x78) << "grey at alpha 0x78";
}

TEST_F (XYPadTest, HandleTurnsActiveWhileDraggedAndFallsBackToAPlainDisc)
{
    const auto idle = juce::Colour (0xff30a030);
    const auto active = juce::Colour (0xffa03030);
    auto pad = makePad (pictured, 0.5f, 0.5f);
    // (52, 52) lies inside the handle, whose corner at 0.5 is 47.5 and which is 16 pixels wide.
    EXPECT_EQ (paintToImage (*pad).getPixelAt (52, 52), idle);

    pad->mouseDown (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    // The active picture is checked after a drag step, with the button still down.
    pad->mouseDrag (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    EXPECT_EQ (paintToImage (*pad).getPixelAt (52, 52), active);
    pad->mouseUp (mouseAt (*pad, 50, 50, {}, { 50, 50 }));
    // Once released, the idle picture returns.
    EXPECT_EQ (paintToImage (*pad).getPixelAt (52, 52), idle);

    auto plain = makePad (none, 0.5f, 0.5f);
    EXPECT_EQ (plain->getHandleSize(), juce::Point<float> (0.0f, 0.0f));
    const auto image = paintToImage (*plain);
    // A dash pixel there would have alpha 0x78, below 200, so an opaque pixel shows the disc
    // itself.
    EXPECT_GT (image.getPixelAt (55, 57).getAlpha(), 200) << "a plain disc where the lines cross";
}

TEST_F (XYPadTest, AxisLabelsLieUnderTheFieldAndUpTheLeftSide)
{
    // An invisible panel, so that only the labels are drawn.
    FixtureArchive withFonts ({ { Pictures::panel, juce::Image (juce::Image::ARGB, 48, 48, true) } }, true);
    auto pad = makePad (withFonts, 0.5f, 0.5f);

    // Rendered into a background on its own, X label only, then Y label only.
    const auto labelBounds = [&] (const juce::String& x, const juce::String& y) {
        // Calling setup again replaces the labels on the same pad.
        pad->setup (xIndex, yIndex, &delegate, withFonts, x, y);
        juce::Component root;
        root.setBounds (0, 0, 111, 111);
        root.addAndMakeVisible (*pad);
        MVBackground background;
        background.fillColour = juce::Colour (0xffffffff);
        // The background comes out at twice the pad's size, 222 across, so 111 is its middle on
        // each axis.
        background.render (root, 111.0f, 111.0f);
        // Detached before root, a local, goes out of scope, since the pad is owned by the
        // unique_ptr.
        root.removeChildComponent (pad.get());
        return boundsOfPixelsOtherThan (background.getImage(), juce::Colour (0xffffffff));
    };

    const auto xLabel = labelBounds ("FREQ", {});
    EXPECT_NEAR (xLabel.getCentreX(), 111, 2) << "centred under the field";
    EXPECT_LE (xLabel.getBottom(), 222 - 16) << "its lower edge 16 background pixels above the bottom";
    // A top below 150 of the 222 rows puts the label in the lowest third.
    EXPECT_GT (xLabel.getY(), 150);
    EXPECT_GT (xLabel.getWidth(), xLabel.getHeight());

    const auto yLabel = labelBounds ({}, "DEPTH");
    // The wide tolerance allows for the turned label's centre lying somewhat below the exact
    // middle.
    EXPECT_NEAR (yLabel.getCentreY(), 111, 12) << "half way up the left side (exactly: below)";
    EXPECT_LT (yLabel.getRight(), 50);
    EXPECT_GT (yLabel.getHeight(), yLabel.getWidth()) << "turned a quarter";

    // The turned outline: its centre at (x + 27 + x0, y + H / 2 + (y0 + y1) / 2) of the
    // unturned outline's bounds; reading upwards, an "L" has its stem along the bottom and
    // its foot up the right side.
    pad->setup (xIndex, yIndex, &delegate, withFonts, {}, "L");
    juce::GlyphArrangement glyphs;
    // The same font the pad draws with, laid flat at the origin, gives the unturned bounds f.
    glyphs.addLineOfText (pad->axisLabelStyle.font, "L", 0.0f, 0.0f);
    juce::Path flat;
    glyphs.createPath (flat);
    const auto f = flat.getBounds();

    // Here H is 200, so the expected centre is 20 + 100 + f's centre height down and 10 + 27 + f's
    // left across.
    const juce::Rectangle<float> area (10.0f, 20.0f, 220.0f, 200.0f);
    const auto turned = pad->makeYLabelPath (area);
    const auto t = turned.getBounds();
    EXPECT_NEAR (t.getCentreX(), 10.0f + 27.0f + f.getX(), 0.01f);
    EXPECT_NEAR (t.getCentreY(), 20.0f + 100.0f + f.getCentreY(), 0.01f);
    EXPECT_NEAR (t.getWidth(), f.getHeight(), 0.01f);
    EXPECT_NEAR (t.getHeight(), f.getWidth(), 0.01f);

    // Counts how many of 21 evenly spaced points between the two ends fall inside the turned
    // outline.
    const auto countInside = [&turned] (juce::Point<float> from, juce::Point<float> to) {
        int inside = 0;
        for (int i = 0; i <= 20; ++i)
            inside += turned.contains (from + (to - from) * ((float) i / 20.0f)) ? 1 : 0;
        return inside;
    };
    // Rows and columns are sampled 0.8 inside the bounds, so that they cross the strokes along
    // each edge.
    const auto inset = 0.8f;
    // Comparing opposite edges tells the direction of the quarter turn, which width and height
    // alone cannot.
    EXPECT_GT (countInside ({ t.getX(), t.getBottom() - inset }, { t.getRight(), t.getBottom() - inset }),
               countInside ({ t.getX(), t.getY() + inset }, { t.getRight(), t.getY() + inset }));
    EXPECT_GT (countInside ({ t.getRight() - inset, t.getY() }, { t.getRight() - inset, t.getBottom() }),
               countInside ({ t.getX() + inset, t.getY() }, { t.getX() + inset, t.getBottom() }));

    pad->setup (xIndex, yIndex, &delegate, withFonts, {}, {});
    // With no Y label, the path is empty.
    EXPECT_TRUE (pad->makeYLabelPath (area).isEmpty());
}
