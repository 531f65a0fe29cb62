// The plate: how its panel picture is cut in nine, how the pieces land on the composed
// background at any rectangle, its label switches, and that clicks pass through it.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/LumoraPlate.h"
#include "toolkit/MVBackground.h"
#include "toolkit/MVTooltip.h"

using namespace widgettest;

namespace
{
// A coordinate picture's pixel, as the test reads it back: (red, green) = (x, y).
juce::Point<int> origin (juce::Colour c)
{
    return { c.getRed(), c.getGreen() };
}

// The panel drawn as the composed background draws it, into an empty canvas.
juce::Image drawPanel (LumoraPlate& plate, juce::Rectangle<float> area, juce::Point<float> at, int canvasW = 160, int canvasH = 100)
{
    juce::Image canvas (juce::Image::ARGB, canvasW, canvasH, true);
    juce::Graphics g (canvas);
    plate.drawBackground (g, area, at);
    return canvas;
}
}

TEST_F (GuiTest, PanelPictureIsCutInThirdsLikeTheTooltipBox)
{
    struct Case
    {
        int w, h;
        float corner;
        juce::Point<int> centre;
        std::array<PieceCut, 8> cuts; // top-left, left, bottom-left, top, bottom, top-right, right, bottom-right
    };

    const Case cases[] = {
        // Corners 10 wide; the left strip from rows 13 and 14, the right one from 14 and 15.
        { 30, 30, 10.0f, { 15, 15 }, { { { { 0, 0 }, 10, 10 }, { { 0, 13 }, 10, 2 }, { { 0, 20 }, 10, 10 }, { { 14, 0 }, 2, 10 }, { { 14, 20 }, 2, 10 }, { { 20, 0 }, 10, 10 }, { { 20, 14 }, 10, 2 }, { { 20, 20 }, 10, 10 } } } },
        // A tall picture: corners a third of each side; the drawn thickness follows the width.
        { 30, 48, 10.0f, { 15, 24 }, { { { { 0, 0 }, 10, 16 }, { { 0, 22 }, 10, 2 }, { { 0, 32 }, 10, 16 }, { { 14, 0 }, 2, 16 }, { { 14, 32 }, 2, 16 }, { { 20, 0 }, 10, 16 }, { { 20, 23 }, 10, 2 }, { { 20, 32 }, 10, 16 } } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h));
        const auto picture = coordinatePicture (c.w, c.h);

        LumoraPlate plate;
        plate.sliceImage (picture);
        EXPECT_EQ (plate.getCornerWidth(), c.corner);
        EXPECT_EQ (origin (plate.getCentreColour()), c.centre);
        expectBoxCut (plate.getPieces(), c.cuts);

        // The tooltip cuts its box with the same routine.
        AssetArchive none { juce::File() };
        LumoraTooltip tooltip (none);
        tooltip.sliceBoxImage (picture);
        EXPECT_EQ (tooltip.getCornerSize(), c.corner);
        expectBoxCut (tooltip.getPieces(), c.cuts);
    }
}

TEST_F (GuiTest, PanelPiecesLandOnTheirPlacesAtAnyRectangle)
{
    LumoraPlate plate;
    plate.sliceImage (coordinatePicture (30, 30));

    // Placed at its canvas position (the origin), whatever the area's own x and y.
    const juce::Rectangle<float> area (999.0f, 999.0f, 100.0f, 60.0f);
    const juce::Point<float> at (20.0f, 10.0f);
    const auto canvas = drawPanel (plate, area, at);

    // Corners at their pixel size: every pixel comes from the matching corner of the picture.
    struct Corner
    {
        juce::Point<int> canvas, picture;
    };
    const Corner corners[] = { { { 20, 10 }, { 0, 0 } }, { { 110, 10 }, { 20, 0 } }, { { 20, 60 }, { 0, 20 } }, { { 110, 60 }, { 20, 20 } } };

    for (const auto& corner : corners)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ (origin (canvas.getPixelAt (corner.canvas.x + x, corner.canvas.y + y)), corner.picture + juce::Point<int> (x, y))
                    << "corner at " << corner.canvas.toString() << " pixel " << x << ", " << y;

    // Edges stretched along their length from two columns or rows of the middle; the
    // centre is the middle pixel's colour.
    for (int x = 30; x < 110; x += 7)
    {
        const auto top = origin (canvas.getPixelAt (x, 14));
        EXPECT_EQ (top.y, 4);
        EXPECT_GE (top.x, 14);
        EXPECT_LE (top.x, 15);
        const auto bottom = origin (canvas.getPixelAt (x, 63));
        EXPECT_EQ (bottom.y, 23);
    }

    for (int y = 20; y < 60; y += 7)
    {
        const auto left = origin (canvas.getPixelAt (22, y));
        EXPECT_EQ (left.x, 2);
        EXPECT_GE (left.y, 13);
        EXPECT_LE (left.y, 14);
        const auto right = origin (canvas.getPixelAt (115, y));
        EXPECT_EQ (right.x, 25);
        EXPECT_GE (right.y, 14);
        EXPECT_LE (right.y, 15);
    }

    EXPECT_EQ (origin (canvas.getPixelAt (70, 40)), juce::Point<int> (15, 15));
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colour()), juce::Rectangle<int> (20, 10, 100, 60))
        << "nothing outside the area";
}

TEST_F (GuiTest, PanelNarrowerThanTwoCornersDrawsNoMirroredPieces)
{
    LumoraPlate plate;
    plate.sliceImage (coordinatePicture (30, 30));
    const auto canvas = drawPanel (plate, { 0.0f, 0.0f, 14.0f, 14.0f }, { 40.0f, 40.0f });

    // The corners overlap; edges and centre have no room and are left out.
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colour()), juce::Rectangle<int> (40, 40, 14, 14));
    EXPECT_EQ (origin (canvas.getPixelAt (40, 40)), juce::Point<int> (0, 0));
    EXPECT_EQ (origin (canvas.getPixelAt (53, 53)), juce::Point<int> (29, 29));
}

TEST_F (GuiTest, PlateComposesIntoTheBackgroundWhereItLies)
{
    // A plate inside a container away from the root's corner: its panel lands at its own
    // place on the canvas, at double size.
    juce::Component root, container;
    root.setBounds (0, 0, 200, 100);
    placeIn (root, container, { 20, 10, 150, 80 });

    LumoraPlate plate;
    plate.sliceImage (coordinatePicture (30, 30));
    placeIn (container, plate, { 5, 5, 40, 30 });

    MVBackground background;
    background.fillColour = juce::Colour (0xffffffff);
    background.render (root, 200.0f, 100.0f);
    const auto& canvas = background.getImage();

    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colour (0xffffffff)), juce::Rectangle<int> (50, 30, 80, 60));
    EXPECT_EQ (origin (canvas.getPixelAt (50, 30)), juce::Point<int> (0, 0));
    EXPECT_EQ (origin (canvas.getPixelAt (129, 89)), juce::Point<int> (29, 29));
}

TEST_F (GuiTest, PanelAndLabelSwitchIndependently)
{
    LumoraPlate plate;
    plate.sliceImage (solidImage (30, 30, juce::Colour (0xff336699)));
    plate.setBounds (20, 20, 60, 40);
    plate.setBackgroundAndLabel ({}, "FILTER", TextStyle (juce::Colour (0xffff0000), 24.0f, juce::Font(), LabelPosition::above));

    struct Case
    {
        bool panel, label;
        bool expectPanel, expectLabel;
        juce::String text;
    };
    const Case cases[] = {
        { true, true, true, true, "FILTER" },
        { false, true, false, true, "FILTER" }, // the title alone, as the wide layout's DELAY and EQ plates
        { true, false, true, false, "FILTER" },
        { true, true, true, false, "" }, // an empty label draws no text
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ((int) c.panel) + " " + juce::String ((int) c.label) + " '" + c.text + "'");
        plate.drawsPanel = c.panel;
        plate.drawsLabel = c.label;
        plate.label = c.text;

        MVDynamicImage dynamic (200, 160, new DefaultPixelFilter());
        plate.renderInto (plate, 40.0f, 40.0f, dynamic);
        const auto& image = dynamic.getImage();

        bool panelPixel = false, labelPixel = false;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto p = image.getPixelAt (x, y);
                panelPixel = panelPixel || p == juce::Colour (0xff336699);
                labelPixel = labelPixel || (p.getAlpha() > 0 && p.getRed() > 128 && p.getBlue() < 64);
            }

        EXPECT_EQ (panelPixel, c.expectPanel);
        EXPECT_EQ (labelPixel, c.expectLabel);
    }
}

TEST_F (GuiTest, ClicksPassThroughThePlateToTheControlsBeneathAndOnIt)
{
    AssetArchive none { juce::File() };
    juce::Component page, beneath, onTop;
    page.setBounds (0, 0, 200, 100);
    page.setVisible (true);
    placeIn (page, beneath, { 0, 0, 200, 100 });

    LumoraPlate plate;
    plate.setup (none);
    placeIn (page, plate, { 20, 20, 100, 60 });
    placeIn (plate, onTop, { 10, 10, 20, 20 });

    EXPECT_EQ (page.getComponentAt (50, 50), &beneath);
    EXPECT_EQ (page.getComponentAt (35, 35), &beneath) << "the plate's children take no clicks either";
}

TEST_F (GuiTest, PlateWithoutItsPictureDrawsAPlainFrame)
{
    AssetArchive none { juce::File() };
    LumoraPlate plate;
    plate.setup (none);

    EXPECT_EQ (plate.getCornerWidth(), 0.0f);
    EXPECT_EQ (plate.getCentreColour(), juce::Colour (0x00000000));
    const auto canvas = drawPanel (plate, { 0.0f, 0.0f, 100.0f, 60.0f }, { 10.0f, 10.0f });
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colour()), juce::Rectangle<int> (10, 10, 100, 60));

    plate.drawsPanel = false;
    EXPECT_TRUE (isBlank (drawPanel (plate, { 0.0f, 0.0f, 100.0f, 60.0f }, { 10.0f, 10.0f })));
}
