// Drawing with and without pictures: every widget paints plain shapes when the archive
// lacks its images, and its pictures where it has them.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/LumoraTabs.h"
#include "toolkit/MVButton.h"
#include "toolkit/MVCheckbox.h"
#include "toolkit/MVImageKnob.h"
#include "toolkit/MVMeters.h"
#include "toolkit/MVRadioButtons.h"
#include "toolkit/MVSlider.h"
#include "toolkit/MVTooltip.h"

#include <functional>
#include <memory>

using namespace widgettest;

namespace
{
// Only the red, green and blue channels are looked at, and each must exceed 200; alpha is not
// examined, so (201, 201, 201) counts as light and (200, 255, 255) does not.
bool isLight (juce::Colour c)
{
    return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200;
}
}

TEST_F (GuiTest, EveryWidgetDrawsPlainShapesWithoutAnArchive)
{
    // The path has no file behind it, so the widgets set up from this archive get none of their
    // pictures and must fall back to plain shapes.
    AssetArchive archive { juce::File ("/nonexistent/Assets.mva") };
    RecordingDelegate delegate;

    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<juce::Component>()> make;
    };

    // Factories marked [&] take the archive and delegate above by reference, and both outlive the
    // loop; the other factories do no set-up, so their widgets have no pictures at all.
    const Case cases[] = {
        { "knob", [] { return std::make_unique<MVImageKnob>(); } },
        { "slider", [] { return std::make_unique<MVSlider>(); } },
        { "instrument slider", [&] { auto s = std::make_unique<LumoraSlider>(); s->setup (3, &delegate, archive, "FREQ X"); return s; } },
        { "radio button", [] { return std::make_unique<MVRadioButtons::RadioButton>(); } },
        { "switch", [] { return std::make_unique<MVSwitchButton>(); } },
        { "button", [] { return std::make_unique<MVButton>(); } },
        { "check box", [&] { auto b = std::make_unique<LumoraCheckbox>(); b->setup (11, &delegate, archive, "SYNC", 2); return b; } },
        { "tooltip", [] { auto t = std::make_unique<MVTooltip>(); t->setText ("50 %"); return t; } },
        { "instrument tooltip", [&] { auto t = std::make_unique<LumoraTooltip> (archive); t->setText ("50 %"); return t; } },
        { "meter", [] { return std::make_unique<MVMeters>(); } },
        { "stereo meter", [&] { auto m = std::make_unique<LumoraMeters>(); m->loadImages (archive); return m; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto widget = c.make();
        widget->setBounds (0, 0, 40, 100);
        EXPECT_FALSE (isBlank (paintToImage (*widget)));
    }
}

TEST_F (GuiTest, FallbackKnobDotRunsFromLowerLeftOverTheTopToLowerRight)
{
    MVImageKnob knob;
    knob.setBounds (0, 0, 40, 40);

    struct Case
    {
        float value;
        // The pixel expected at the dot's centre; at 0.5 it is straight up, at x = 20 and y = 20 -
        // 15 = 5.
        juce::Point<int> dot;
    };
    // The dot's centre: (w/2 + rx sin a, h/2 - ry cos(pi - a)) with rx = ry = 15.
    const Case cases[] = { { 0.5f, { 20, 5 } }, { 0.0f, { 9, 30 } }, { 1.0f, { 30, 30 } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        knob.setValue (c.value, false);
        const auto image = paintToImage (knob);

        // The centre and its upper-left neighbour must both be the dot's light grey, so the dot
        // covers more than a single pixel.
        EXPECT_EQ (image.getPixelAt (c.dot.x, c.dot.y), juce::Colour (0xfff0f0f0));
        EXPECT_EQ (image.getPixelAt (c.dot.x - 1, c.dot.y - 1), juce::Colour (0xfff0f0f0));
        EXPECT_FALSE (isLight (image.getPixelAt (20, 20))) << "the knob's body is dark";
        // The corner lies outside a circle fitted to the 40 x 40 box, so it must stay fully
        // transparent.
        EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "the body is round";
    }
}

TEST_F (GuiTest, KnobPictureRotatesWithTheValue)
{
    // A picture whose top half is red: upright at 0.5, upside down a half turn away.
    juce::Image picture (juce::Image::ARGB, 80, 80, true);
    {
        juce::Graphics g (picture);
        g.setColour (juce::Colours::red);
        g.fillRect (0, 0, 80, 40);
    }

    MVImageKnob knob;
    knob.setBounds (0, 0, 40, 40);
    knob.setKnobImage (picture);
    knob.setValue (0.5f, false);

    auto image = paintToImage (knob);
    EXPECT_EQ (image.getPixelAt (20, 5), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (20, 35).getAlpha(), 0);

    knob.setValue (0.0f, false); // 135 degrees anticlockwise: the red half now lower left
    image = paintToImage (knob);
    // (8, 32) and (32, 8) lie on a diagonal through the centre, one inside the turned red half and
    // one inside the clear half.
    EXPECT_EQ (image.getPixelAt (8, 32), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (32, 8).getAlpha(), 0);
}

TEST_F (GuiTest, FallbackFaderAndInstrumentFaderDrawTheirHandle)
{
    MVSlider plain;
    plain.setBounds (0, 0, 40, 100);
    auto image = paintToImage (plain);
    EXPECT_EQ (image.getPixelAt (20, 50), juce::Colour (0xff333333)) << "handle at 0.5";
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colour (0xff333333)) << "track";
    // x = 5 is beside the narrow track and above the handle, so nothing is drawn there.
    EXPECT_EQ (image.getPixelAt (5, 20).getAlpha(), 0);

    LumoraSlider fader;
    fader.setBounds (0, 0, 40, 100);
    // This fader is never set up, so it has no pictures; its plain handle is wider than the plain
    // fader's and reaches x = 5.
    image = paintToImage (fader);
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colour (0xff868a8d)) << "grey track";
    EXPECT_EQ (image.getPixelAt (5, 50), juce::Colour (0xff333333)) << "plain handle without its picture";

    fader.setHandleImage (solidImage (76, 36, juce::Colours::orange));
    image = paintToImage (fader);
    // Half of 76 x 36 is 38 x 18, so the handle reaches x = 5 on row 50 but not row 35, which is
    // 15 rows up and more than half its 18 rows.
    EXPECT_EQ (image.getPixelAt (5, 50), juce::Colours::orange) << "the picture is drawn 38 x 18";
    EXPECT_EQ (image.getPixelAt (5, 35).getAlpha(), 0);
}

TEST_F (GuiTest, FallbackRadioButtonShowsItsStateInItsFill)
{
    MVRadioButtons::RadioButton button;
    button.setBounds (0, 0, 30, 20);
    // Off, the fallback fill at the top-left pixel has alpha 0xf0; on, it drops to 0xa0, so the
    // state shows in the fill's opacity.
    EXPECT_EQ (paintToImage (button).getPixelAt (1, 1).getAlpha(), 0xf0);

    button.setOn (true);
    EXPECT_EQ (paintToImage (button).getPixelAt (1, 1).getAlpha(), 0xa0);

    // With pictures, an on button without its on picture draws nothing.
    button.setImages (solidImage (4, 4, juce::Colours::blue), {}, {});
    EXPECT_TRUE (isBlank (paintToImage (button)));
    button.setOn (false);
    EXPECT_EQ (paintToImage (button).getPixelAt (15, 10), juce::Colours::blue);
}

TEST_F (GuiTest, SwitchDrawsItsPictureAtHalfSizeAndDimsAPressWithoutAPressedPicture)
{
    MVSwitchButton sw;
    sw.setBounds (0, 0, 40, 40);
    // Both pictures are 20 x 20, and the second, black, is the one drawn before any press; the
    // third, the pressed picture, is empty.
    sw.setImages (solidImage (20, 20, juce::Colours::white), solidImage (20, 20, juce::Colours::black), {});

    auto image = paintToImage (sw);
    EXPECT_EQ (image.getPixelAt (20, 20), juce::Colours::black);
    // Half of 20 is 10, centred in 40, which covers 15 to 24, so (15, 15) is black and (14, 14) is
    // clear.
    EXPECT_EQ (image.getPixelAt (15, 15), juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (14, 14).getAlpha(), 0) << "20 pixels drawn 10 wide, centred";

    sw.mouseDown (mouseAt (sw, 20, 20));
    image = paintToImage (sw);
    // With no pressed picture, a press draws the shown picture at 0.8 opacity, checked within
    // 0.01.
    EXPECT_NEAR (image.getPixelAt (20, 20).getFloatAlpha(), 0.8f, 0.01f);

    sw.setImages (solidImage (20, 20, juce::Colours::white), {}, {});
    EXPECT_FALSE (isBlank (paintToImage (sw))) << "one picture missing: the plain switch";
}

TEST_F (GuiTest, InstrumentTooltipWithoutPicturesKeepsThePlainBox)
{
    AssetArchive archive { juce::File() };
    LumoraTooltip tip (archive);
    tip.setBounds (0, 0, 60, 36);
    MVTooltip plain;
    plain.setBounds (0, 0, 60, 36);

    const auto image = paintToImage (tip);
    EXPECT_NE (image.getPixelAt (3, 30).getAlpha(), 0);
    // (3, 30) lies near the lower-left corner of the 60 x 36 box, and the instrument tooltip must
    // paint exactly what the plain one paints there.
    EXPECT_EQ (image.getPixelAt (3, 30), paintToImage (plain).getPixelAt (3, 30));
}

// The compact box is 32 x 32 for an easy click, its picture 22 x 22 with the label just
// beside it: without pictures the plain face keeps about the picture's box, clear of the
// label, on whichever side the label lies.
TEST_F (GuiTest, PlainCheckBoxKeepsItsFaceClearOfItsLabel)
{
    AssetArchive archive { juce::File() };
    RecordingDelegate delegate;

    for (const int position : { LabelPosition::right, LabelPosition::below, LabelPosition::left })
    {
        SCOPED_TRACE (position);
        LumoraCheckbox box;
        box.setup (11, &delegate, archive, "NOTE ON SYNC", position);
        // A 32 x 32 box with a 20 x 20 face leaves (32 - 20) / 2 = 6 on each side, which gives the
        // expected (6, 6, 20, 20) for every label side.
        box.placeCompact (100, 100);

        const auto image = paintToImage (box);
        const auto face = boundsOfPixelsOtherThan (image, juce::Colours::transparentBlack);
        EXPECT_EQ (face, juce::Rectangle<int> (6, 6, 20, 20));

        // Both arguments go in at twice their size and the result is halved, which puts the label
        // in the parent's coordinates at the box's own scale.
        const auto label = box.getLabelBounds (box.getBounds().toFloat() * 2.0f, box.getPosition().toFloat() * 2.0f) / 2.0f;
        // The face is in the box's own coordinates, so it is shifted by the box's position before
        // the overlap test.
        EXPECT_FALSE (label.intersects (face.toFloat() + box.getPosition().toFloat())) << label.toString();
    }
}
