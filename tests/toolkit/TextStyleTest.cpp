/*
 * Tests the label text style: its defaults, that its constructor forces the font to the style's
 * height, that the body and title factories load their typefaces from named archive entries, and
 * where a label box lands for each label position. The fixture starts JUCE's GUI support, which
 * fonts need, and provides a temporary folder that receives each packed test archive.
 */
#include "tests/archive/ArchiveTestData.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/MVBackgroundElement.h"
#include "toolkit/TextStyle.h"

#include <gtest/gtest.h>

namespace
{
// Joins a component with the background element so its label, label style and getLabelBounds can
// be used directly.
struct Element : juce::Component, MVBackgroundElement
{};

class TextStyleTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    ScopedTemporaryFolder temporary;
};
}

TEST_F (TextStyleTest, DefaultsAndConstructorGiveTheFontItsHeight)
{
    const TextStyle fallback;
    EXPECT_EQ (fallback.colour, juce::Colour (0xff020202));
    EXPECT_EQ (fallback.height, 18.0f);
    EXPECT_EQ (fallback.font.getHeight(), 18.0f);
    EXPECT_EQ (fallback.font.getTypefaceName(), juce::Font().getTypefaceName());
    EXPECT_EQ (fallback.position, LabelPosition::below);
    EXPECT_EQ (fallback.offset, juce::Point<float>());

    // The font is built at 12, but the style's 30 replaces that height.
    const TextStyle style (juce::Colour (0xff112233), 30.0f, juce::Font (12.0f), LabelPosition::left);
    EXPECT_EQ (style.font.getHeight(), 30.0f);
    EXPECT_EQ (style.position, LabelPosition::left);
}

TEST_F (TextStyleTest, FactoriesTakeTheirFontsFromTheArchive)
{
    const auto font = readSystemTestFont();
    ASSERT_FALSE (font.empty()) << "no TrueType font installed";
    const auto defaultName = juce::Font().getTypefaceName();

    // Each case packs the system font under one entry name: the regular entry feeds only the body
    // style, the semibold only the title, and an unknown name leaves both on the default typeface.
    const struct
    {
        const char* entry;
        juce::String bodyTypeface;
        juce::String titleTypeface;
    } cases[] = {
        { "fonts/overpass-regular.ttf", "DejaVu Sans", defaultName },
        { "fonts/overpass-semibold.ttf", defaultName, "DejaVu Sans" },
        { "nothing.ttf", defaultName, defaultName },
    };

    for (const auto& c : cases)
    {
        const auto bytes = packTestArchive ({ { c.entry, font } });
        const auto file = temporary.folder.getChildFile ("Assets.mva");
        ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        AssetArchive archive (file);

        const auto body = makeBodyTextStyle (archive, { 1.0f, 2.0f });
        EXPECT_EQ (body.font.getTypefaceName(), c.bodyTypeface) << c.entry;
        // Height, colour, position and offset come out the same whether or not the archive
        // supplied a font.
        EXPECT_EQ (body.height, 24.0f);
        EXPECT_EQ (body.font.getHeight(), 24.0f);
        EXPECT_EQ (body.colour, juce::Colour (0xff4a4a4a));
        EXPECT_EQ (body.position, LabelPosition::below);
        EXPECT_EQ (body.offset, juce::Point<float> (1.0f, 2.0f));

        const auto title = makeTitleTextStyle (archive, { -3.0f, 4.0f }, LabelPosition::aboveRight);
        EXPECT_EQ (title.font.getTypefaceName(), c.titleTypeface) << c.entry;
        EXPECT_EQ (title.height, 30.0f);
        EXPECT_EQ (title.font.getHeight(), 30.0f);
        EXPECT_EQ (title.colour, juce::Colour (0xff4a4a4a));
        EXPECT_EQ (title.position, LabelPosition::aboveRight);
        EXPECT_EQ (title.offset, juce::Point<float> (-3.0f, 4.0f));
    }
}

// The label box for each position, around an area of 80 x 60 canvas pixels whose own
// position differs from the origin: only the origin places the box.
TEST_F (TextStyleTest, LabelBoxesSitWhereTheirPositionSays)
{
    Element element;
    element.label = "HP";
    element.labelStyle = TextStyle (juce::Colour (0xff000000), 24.0f, juce::Font(), LabelPosition::below);
    element.labelStyle.offset = { 3.0f, -2.0f };

    // Only the area's size counts: from the origin the box frames 100..180 by 50..110, centre 140,
    // 80. For above, x = 140 - a/2 + 3 and y = 50 - 29 - 2 = 19.
    const juce::Rectangle<float> area (7.0f, 9.0f, 80.0f, 60.0f);
    const juce::Point<float> origin (100.0f, 50.0f);
    const auto a = element.labelStyle.font.getStringWidthFloat ("HP");
    // The box height the cases expect for this 24-pixel style; a is the measured width of the
    // text.
    const auto h = 29.0f;

    const struct
    {
        int position;
        float x;
        float y;
        juce::Justification justification;
    } cases[] = {
        { LabelPosition::above, 140 - a / 2, 50 - h, juce::Justification::centredBottom },
        { LabelPosition::right, 180, 80 - h / 2, juce::Justification::centredLeft },
        { LabelPosition::below, 140 - a / 2, 110, juce::Justification::centredTop },
        { LabelPosition::left, 100 - a, 80 - h / 2, juce::Justification::centredRight },
        { LabelPosition::aboveLeft, 100, 50 - h, juce::Justification::bottomLeft },
        { LabelPosition::aboveRight, 180 - a, 50 - h, juce::Justification::bottomRight },
        { LabelPosition::belowLeft, 100, 110, juce::Justification::topLeft },
        { LabelPosition::belowRight, 180 - a, 110, juce::Justification::topRight },
        { LabelPosition::centred, 140 - a / 2, 80 - h / 2, juce::Justification::centred },
        { 9, 0, 0, juce::Justification::centred },
        { -1, 0, 0, juce::Justification::centred },
    };

    // Positions 9 and -1 lie outside the named range: the box keeps its size but sits at the
    // offset alone, 3 by -2, and the justification falls back to centred.
    for (const auto& c : cases)
    {
        element.labelStyle.position = c.position;
        const auto box = element.getLabelBounds (area, origin);
        EXPECT_FLOAT_EQ (box.getX(), c.x + 3.0f) << "position " << c.position;
        EXPECT_FLOAT_EQ (box.getY(), c.y - 2.0f) << "position " << c.position;
        EXPECT_FLOAT_EQ (box.getWidth(), a) << "position " << c.position;
        EXPECT_FLOAT_EQ (box.getHeight(), h) << "position " << c.position;
        EXPECT_EQ (LabelPosition::getJustification (c.position), c.justification) << "position " << c.position;
    }

    // With no label text the box is an empty rectangle.
    element.label.clear();
    EXPECT_EQ (element.getLabelBounds (area, origin), juce::Rectangle<float>());
}
