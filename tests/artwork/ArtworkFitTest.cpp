// The editor's layouts take many widget sizes from their pictures (half the pixel size):
// these checks tie the listed picture sizes to the places the layouts give the widgets, so
// that a picture drawn at another size cannot push a control onto its neighbour or a
// pop-up off its page. Positions are on-screen pixels of the content area.

#include "toolkit/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
namespace Pictures = AssetCatalogue::Pictures;

struct Size
{
    int width, height;
};

// On-screen size: half the listed pixel size.
Size shown (const std::string& name)
{
    const auto& all = AssetCatalogue::entries();
    const auto entry = std::find_if (all.begin(), all.end(), [&] (const auto& e) { return e.name == name; });
    EXPECT_NE (entry, all.end()) << name;
    return entry == all.end() ? Size { 0, 0 } : Size { entry->width / 2, entry->height / 2 };
}

TEST (ArtworkFit, PicturesDrawnIntoFixedRectanglesHaveTwiceTheirSize)
{
    const struct
    {
        std::string name;
        Size onScreen;
    } fixed[] = {
        { Pictures::faderHandleVertical, { 38, 18 } },  // the fader draws its handle 38 x 18
        { Pictures::feedbackArrows, { 132, 18 } },      // stretched into (844, 42, 132, 18)
        { Pictures::feedbackArrowsNarrow, { 70, 48 } }, // stretched into (101, 74, 70, 48)
        { Pictures::adsrHandle, { 14, 14 } },           // 14 x 14 squares on the curve
        { Pictures::adsrHandleActive, { 14, 14 } },
        { Pictures::ledGreen, { 4, 4 } }, // the meter's LED size
        { Pictures::ledOff, { 4, 4 } },
        { Pictures::presetLeftDefault, { 40, 40 } }, // the preset bar's button size
        { Pictures::presetRightDisabled, { 40, 40 } },
        { Pictures::background, { 1024, 335 } }, // the wide content area
    };
    for (const auto& f : fixed)
    {
        SCOPED_TRACE (f.name);
        EXPECT_EQ (shown (f.name).width, f.onScreen.width);
        EXPECT_EQ (shown (f.name).height, f.onScreen.height);
    }
}

TEST (ArtworkFit, KnobSizesLineUpWithTheLayouts)
{
    const auto xs = shown (AssetCatalogue::knobFrontName (0));
    const auto s = shown (AssetCatalogue::knobFrontName (1));
    const auto m = shown (AssetCatalogue::knobFrontName (2));

    // Wide LFO page: the knob at x 504 sits over its mod-wheel check box placed at 512,
    // whose 32 x 32 box is centred on 520.
    EXPECT_EQ (504 + xs.width / 2, 512 + 8);
    EXPECT_EQ (xs.width, xs.height);
    // The delay's title plate (673, 25, 62, 62) frames the tempo knob at (680, 32) evenly.
    EXPECT_EQ (680 - 673, 673 + 62 - (680 + s.width));
    EXPECT_EQ (25 + 62 - (32 + s.height), 32 - 25);
    // Narrow master page: the output knob (M, at y 64) shares its centre line with the
    // glide and pitch-bend knobs (S, at y 72).
    EXPECT_EQ (64 + m.height / 2, 72 + s.height / 2);

    for (int size = 0; size < 4; ++size)
        for (int marks = 0; marks < 6; ++marks)
        {
            const auto front = shown (AssetCatalogue::knobFrontName (size));
            const auto art = shown (AssetCatalogue::knobMarksName (size, marks));
            EXPECT_GE (art.width, front.width);
            EXPECT_EQ ((art.width - front.width) % 2, 0) << "the marks centre on the knob";
        }
}

TEST (ArtworkFit, CheckBoxesFitTheirCompactBoxAndStrokes)
{
    // Placed as 32 x 32 boxes; the background's strokes start 11 pixels from the centre.
    for (const char* name : { Pictures::checkboxOn, Pictures::checkboxOff, Pictures::checkboxMouseDown })
    {
        SCOPED_TRACE (name);
        EXPECT_LE (shown (name).width, 22);
        EXPECT_LE (shown (name).height, 22);
    }
}

TEST (ArtworkFit, NoteLengthPopUpsStayOnTheirPages)
{
    const auto item = shown (AssetCatalogue::notePictureName (0, 0));
    for (int i = 0; i < 6; ++i)
        for (int state = 0; state < 3; ++state)
        {
            EXPECT_EQ (shown (AssetCatalogue::notePictureName (i, state)).width, item.width);
            EXPECT_EQ (shown (AssetCatalogue::notePictureName (i, state)).height, item.height);
        }

    const struct
    {
        const char* where;
        int pageWidth, pageHeight, buttonX, buttonY;
        bool stacked;
        int lineCount;
        bool opensLeft;
        int roomRight, roomBelow; // where the next control begins
    } lists[] = {
        { "LFO length, narrow", 570, 177, 432, 130, false, 1, true, 464, 177 },
        { "LFO length, wide", 1024, 335, 556, 264, false, 1, false, 596, 286 },
        { "delay length, narrow", 570, 177, 56, 63, true, 3, false, 112, 103 },
        { "delay length, wide", 1024, 335, 732, 32, true, 3, false, 775, 54 },
    };
    const int count = 6, gapX = 5, gapY = 25;
    for (const auto& l : lists)
    {
        SCOPED_TRACE (l.where);
        const int perLine = l.stacked ? l.lineCount : count / l.lineCount;
        const int lines = l.stacked ? count / l.lineCount : l.lineCount;
        const int width = perLine * (item.width + gapX) - gapX + 30;
        const int height = lines * (item.height + gapY) + 20;
        const int x = l.opensLeft ? l.buttonX - width + 1 : l.buttonX + 23;
        const int y = l.buttonY - 8;
        EXPECT_GE (x, 0);
        EXPECT_LE (x + width, l.pageWidth);
        EXPECT_GE (y, 0);
        EXPECT_LE (y + height, l.pageHeight);
        // The button on the page keeps clear of its neighbours.
        EXPECT_LE (l.buttonX + item.width, l.roomRight);
        EXPECT_LE (l.buttonY + item.height, l.roomBelow);
    }
    // A pop-up opening to the right starts 23 pixels right of the button, its arrow at its edge.
    EXPECT_LE (item.width, 23);
}

TEST (ArtworkFit, TabsTitleAndPresetBarKeepToTheirCorners)
{
    // Narrow layout: four tabs from (16, 6), 5 apart, left of the preset bar (x 285) and
    // above the first plates (y 29).
    for (int state = 0; state < 3; ++state)
    {
        int right = 16 - 5;
        for (int tab = 0; tab < 4; ++tab)
        {
            const auto t = shown (AssetCatalogue::tabPictureName (tab, state));
            right += 5 + t.width;
            EXPECT_LE (6 + t.height, 29);
        }
        EXPECT_LE (right, 285);
    }

    // Wide layout: the title in the top-right corner stays right of the delay's plate
    // (ending at x 735) and above the feedback arrows (y 42).
    const auto title = shown (Pictures::title);
    EXPECT_GE (1024 - title.width, 736);
    EXPECT_LE (title.height, 42);

    // The preset bar (282 x 32, 3 pixels from the right edge) lies on its ground.
    for (const char* name : { Pictures::presetBarUpperRight, Pictures::presetBarLowerRight })
    {
        SCOPED_TRACE (name);
        EXPECT_GE (shown (name).width, 285);
        EXPECT_GE (shown (name).height, 32);
    }
}
} // namespace
