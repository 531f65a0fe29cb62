// The knob family: which pictures a knob loads for its size and marks style, how it is
// placed, its labels, and the vector knob painted at size XS.
#include "tests/widgets/FixtureArchive.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraKnob.h"
#include "toolkit/MVDynamicImage.h"

#include <memory>

using namespace widgettest;

namespace
{
namespace Catalogue = AssetCatalogue;

// Every knob picture of the archive with a size of its own, so the size of what a knob
// loaded tells which entry it was: fronts (21 + 4s) x (23 + 4s), marks (60 + 10s + m) x
// (61 + 10s + m), all of one colour per size.
juce::Point<int> frontSize (int size) { return { 21 + 4 * size, 23 + 4 * size }; }
juce::Point<int> marksSize (int size, int marks) { return { 60 + 10 * size + marks, 61 + 10 * size + marks }; }
const juce::Colour frontColours[] = { juce::Colour (0xff102030), juce::Colour (0xff405060), juce::Colour (0xff708090), juce::Colour (0xffa0b0c0) };

std::vector<std::pair<std::string, juce::Image>> knobPictures()
{
    std::vector<std::pair<std::string, juce::Image>> pictures;

    for (int size = 0; size < 4; ++size)
    {
        pictures.push_back ({ Catalogue::knobFrontName (size), solidImage (frontSize (size).x, frontSize (size).y, frontColours[size]) });

        for (int marks = 0; marks < 6; ++marks)
            pictures.push_back ({ Catalogue::knobMarksName (size, marks), solidImage (marksSize (size, marks).x, marksSize (size, marks).y, juce::Colour (0xff808080)) });
    }

    return pictures;
}

juce::Point<int> sizeOf (const juce::Image& image)
{
    return { image.getWidth(), image.getHeight() };
}

class KnobFamilyTest : public GuiTest
{
protected:
    FixtureArchive archive { knobPictures(), true };
    RecordingDelegate delegate;
};
}

TEST_F (KnobFamilyTest, FixedKnobLoadsItsPicturesBySizeAndMarks)
{
    struct Case
    {
        int size, marks;
        const char* front;
        const char* background;
        juce::Point<int> frontPixels, backgroundPixels; // (0, 0): not in the archive
        float labelHeight;                              // body style 24 at XS and S, title style 30 above
    };

    const Case cases[] = {
        { 1, 3, "knob_S_front.png", "knob_S_marks_range.png", frontSize (1), marksSize (1, 3), 24.0f }, // the delay-time knob
        { 0, 5, "knob_XS_front.png", "knob_XS_shadow.png", frontSize (0), marksSize (0, 5), 24.0f },    // the editor's small knobs
        { 0, 0, "knob_XS_front.png", "knob_XS_grid.png", frontSize (0), {}, 24.0f },                    // the rule's other marks: no such entry
        { 1, 4, "knob_S_front.png", "knob_S_grid.png", frontSize (1), {}, 24.0f },
        { 2, 3, "knob__front.png", "knob__marks_range.png", {}, {}, 30.0f }, // no size word beyond S
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.size) + ", " + juce::String (c.marks));
        EXPECT_EQ (LumoraKnob::frontPictureName (c.size), c.front);
        EXPECT_EQ (LumoraKnob::marksPictureName (c.size, c.marks), c.background);

        LumoraKnob knob;
        knob.setup (12, &delegate, archive, c.size, c.marks, "HP");
        EXPECT_EQ (sizeOf (knob.getKnobImage()), c.frontPixels);
        EXPECT_EQ (sizeOf (knob.backgroundImage), c.backgroundPixels);
        // Without its picture a knob keeps the size the archive's picture would give it.
        const auto shown = c.frontPixels != juce::Point<int>() ? c.frontPixels.toFloat() * 0.5f
                                                               : juce::Point<float> (1.0f, 1.0f) * (float) Catalogue::knobFrontPixels[c.size] * 0.5f;
        EXPECT_EQ (knob.getKnobSize(), shown);
        EXPECT_EQ (knob.getParameterIndex(), 12);
        EXPECT_EQ (knob.getValue(), 0.0f) << "set-up reads no value";
        EXPECT_EQ (knob.label, "HP");
        EXPECT_EQ (knob.labelStyle.height, c.labelHeight);
        EXPECT_EQ (knob.labelStyle.position, LabelPosition::below);
        EXPECT_EQ (knob.labelStyle.offset, juce::Point<float> (0.0f, 10.0f));
    }

    EXPECT_TRUE (delegate.calls.empty());
}

TEST_F (KnobFamilyTest, KnobsArePlacedWithHalfTheirFrontPictureTruncated)
{
    LumoraKnob knob;
    knob.setup (34, &delegate, archive, 1, 3, "BPM");
    knob.placeAt (680.9f, 32.5f);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (680, 32, 12, 13)); // 25 x 27 pixels

    // Without pictures knobs keep their sizes, so they can still be seen and turned.
    AssetArchive none { juce::File() };
    LumoraKnob missing;
    missing.setup (13, &delegate, none, 0, 5, {});
    missing.placeAt (24.0f, 107.0f);
    EXPECT_EQ (missing.getBounds(), juce::Rectangle<int> (24, 107, 32, 32));

    ResizeableLumoraKnob resizeable;
    resizeable.setup (0, &delegate, none, "OUTPUT");
    resizeable.selectArtwork (2, 3);
    resizeable.placeAt (456.0f, 64.0f);
    EXPECT_EQ (resizeable.getBounds(), juce::Rectangle<int> (456, 64, 64, 64));
    EXPECT_FALSE (isBlank (paintToImage (resizeable))) << "the plain knob";
}

template <typename Knob>
class ResizeableKnobTest : public KnobFamilyTest
{
};

using ResizeableKnobs = ::testing::Types<ResizeableLumoraKnob, LumoraKnob2>;
TYPED_TEST_SUITE (ResizeableKnobTest, ResizeableKnobs);

TYPED_TEST (ResizeableKnobTest, HoldsEverySizeAndMarksStyleAndSwapsThemPerLayout)
{
    TypeParam knob;
    knob.setup (35, &this->delegate, this->archive, "FEEDBACK");

    // Set up at XS with marks 0, the body style below, 10 background pixels lower.
    EXPECT_EQ (knob.getSizeIndex(), 0);
    EXPECT_EQ (knob.getMarksIndex(), 0);
    EXPECT_EQ (sizeOf (knob.getKnobImage()), frontSize (0));
    EXPECT_EQ (sizeOf (knob.backgroundImage), marksSize (0, 0));
    EXPECT_EQ (knob.label, "FEEDBACK");
    EXPECT_EQ (knob.labelStyle.height, 24.0f);
    EXPECT_EQ (knob.smallLabelStyle.height, 24.0f);
    EXPECT_EQ (knob.largeLabelStyle.height, 30.0f);

    for (const auto* style : { &knob.smallLabelStyle, &knob.largeLabelStyle })
    {
        EXPECT_EQ (style->position, LabelPosition::below);
        EXPECT_EQ (style->offset, juce::Point<float> (0.0f, 10.0f));
        EXPECT_EQ (style->colour, juce::Colour (0xff4a4a4a));
    }

    for (int size = 0; size < 4; ++size)
        for (int marks = 0; marks < 6; ++marks)
        {
            SCOPED_TRACE (juce::String (size) + ", " + juce::String (marks));
            knob.selectArtwork (size, marks);
            EXPECT_EQ (sizeOf (knob.getKnobImage()), frontSize (size));
            EXPECT_EQ (sizeOf (knob.backgroundImage), marksSize (size, marks));
            EXPECT_EQ (knob.backgroundWidth, (float) marksSize (size, marks).x) << "the background's size follows its picture";
            EXPECT_EQ (knob.labelStyle.height, 24.0f) << "the label style is the layout's business";

            knob.placeAt (100.7f, 50.2f);
            EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (100, 50, frontSize (size).x / 2, frontSize (size).y / 2));
        }

    // Indices the knob has no artwork for change nothing.
    knob.selectArtwork (2, 3);
    for (const auto& [size, marks] : std::initializer_list<std::pair<int, int>> { { 4, 0 }, { -1, 3 }, { 2, 6 }, { 0, -1 } })
    {
        knob.selectArtwork (size, marks);
        EXPECT_EQ (knob.getSizeIndex(), 2);
        EXPECT_EQ (knob.getMarksIndex(), 3);
        EXPECT_EQ (sizeOf (knob.getKnobImage()), frontSize (2));
    }

    // Turning, double-click and wheel are the image knob's.
    knob.setValue (0.8f, false);
    this->delegate.defaults[35] = 0.3f;
    knob.mouseDoubleClick (mouseAt (knob, 5, 5, {}, { 5, 5 }, 2));
    EXPECT_EQ (this->delegate.calls, (std::vector<std::string> { began (35), changed (35, 0.3f), ended (35) }));
}

TEST_F (KnobFamilyTest, SizeXSPaintsTheVectorKnobOtherSizesTheirPicture)
{
    // At XS a disc with a dark ring 2 pixels inside its edge, open around the pointer, and
    // the pointer's dot in the opening: at 0.5 straight up.
    ResizeableLumoraKnob knob;
    knob.setup (48, &delegate, archive, "GLIDE");
    knob.setBounds (0, 0, 32, 32);
    knob.setValue (0.5f, false);

    // Dark: the ring or the dot, at least half covering the pixel.
    const auto isDark = [] (juce::Colour c) { return c.getAlpha() > 0 && c.getBrightness() < 0.8f; };
    const auto isLight = [] (juce::Colour c) { return c.getAlpha() > 200 && c.getBrightness() > 0.9f; };

    auto image = paintToImage (knob);
    EXPECT_TRUE (isLight (image.getPixelAt (16, 16))) << "the disc";
    EXPECT_TRUE (isDark (image.getPixelAt (16, 2))) << "the dot, 2 pixels inside the top";
    EXPECT_TRUE (isLight (image.getPixelAt (18, 2))) << "the ring's opening beside the dot";
    EXPECT_TRUE (isDark (image.getPixelAt (16, 29))) << "the ring below";
    EXPECT_TRUE (isDark (image.getPixelAt (2, 16))) << "the ring at the left";

    // At 0 the pointer points down-left: the opening moves there and the top is ring.
    knob.setValue (0.0f, false);
    image = paintToImage (knob);
    EXPECT_TRUE (isDark (image.getPixelAt (16, 2)));
    EXPECT_TRUE (isDark (image.getPixelAt (6, 26))) << "the dot down-left";

    // Another size turns the picture.
    knob.selectArtwork (2, 3);
    knob.setBounds (0, 0, 32, 32);
    image = paintToImage (knob);
    EXPECT_EQ (image.getPixelAt (16, 16), frontColours[2]);

    // A knob too small for the ring still shows its disc and dot.
    LumoraKnob tiny;
    tiny.setup (1, &delegate, archive, 0, 5, {});
    tiny.setBounds (0, 0, 4, 4);
    EXPECT_FALSE (isBlank (paintToImage (tiny)));
}

TEST_F (KnobFamilyTest, LabelIsDrawnIntoTheBackgroundOnlyWhileSwitchedOn)
{
    LumoraKnob knob;
    knob.setup (44, &delegate, archive, 0, 5, "LOW");
    knob.setBackgroundImage ({});
    knob.setBounds (10, 10, 16, 16);

    for (const bool on : { true, false })
    {
        knob.drawsLabel = on;
        MVDynamicImage canvas (120, 120, new DefaultPixelFilter());
        knob.renderInto (knob, 20.0f, 20.0f, canvas);
        EXPECT_EQ (isBlank (canvas.getImage()), ! on);
    }
}
