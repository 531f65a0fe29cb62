// The editor's layouts take many widget sizes from their pictures (half the pixel size):
// these checks tie the listed picture sizes to the places the layout tables give the
// widgets, so that a picture drawn at another size cannot push a control onto its
// neighbour or a pop-up off its page. Positions are on-screen pixels of the content area.

#include "editor/CataloguePictureSizes.h"
#include "editor/LayoutTables.h"
#include "toolkit/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
namespace Pictures = AssetCatalogue::Pictures;
namespace Rows = EditorControls::Rows;
using EditorLayouts::narrow;
using EditorLayouts::placement;
using EditorLayouts::wide;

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

EditorLayouts::Rect boundsOf (const EditorLayouts::Layout& layout, int row)
{
    return EditorLayouts::boundsOf (layout, row, cataloguePictureSizes());
}

TEST (ArtworkFit, PicturesDrawnIntoFixedRectanglesHaveTwiceTheirSize)
{
    const auto arrows = EditorLayouts::wideFeedbackArrows;
    const auto arrowsNarrow = EditorLayouts::narrowFeedbackArrows;
    const int preset = EditorLayouts::presetArrowSize;
    const struct
    {
        std::string name;
        Size onScreen;
    } fixed[] = {
        { Pictures::faderHandleVertical, { 38, 18 } }, // the fader draws its handle 38 x 18
        { Pictures::feedbackArrows, { arrows.w, arrows.h } },
        { Pictures::feedbackArrowsNarrow, { arrowsNarrow.w, arrowsNarrow.h } },
        { Pictures::adsrHandle, { 14, 14 } }, // 14 x 14 squares on the curve
        { Pictures::adsrHandleActive, { 14, 14 } },
        { Pictures::ledGreen, { 4, 4 } }, // the meter's LED size
        { Pictures::ledOff, { 4, 4 } },
        { Pictures::presetLeftDefault, { preset, preset } },
        { Pictures::presetRightDisabled, { preset, preset } },
        { Pictures::background, { wide.contentWidth, wide.contentHeight } },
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
    // Wide LFO page: each routing knob sits centred over its mod-wheel check box.
    const int knobs[] = { 20, 22, 24, 26 };
    for (int knob : knobs)
    {
        const auto k = boundsOf (wide, knob), box = boundsOf (wide, knob + 1);
        EXPECT_EQ (k.x + k.w / 2, box.x + box.w / 2) << "row " << knob;
        EXPECT_EQ (k.w, k.h);
    }

    // The delay's title plate frames the tempo knob evenly.
    const auto plate = boundsOf (wide, 33), tempo = boundsOf (wide, Rows::delayTempo);
    EXPECT_EQ (tempo.x - plate.x, plate.x + plate.w - (tempo.x + tempo.w));
    EXPECT_EQ (plate.y + plate.h - (tempo.y + tempo.h), tempo.y - plate.y);

    // Narrow master page: the output knob shares its centre line with the glide and
    // pitch-bend knobs.
    const auto output = boundsOf (narrow, 52), glide = boundsOf (narrow, 50), bend = boundsOf (narrow, 51);
    EXPECT_EQ (output.y + output.h / 2, glide.y + glide.h / 2);
    EXPECT_EQ (output.y + output.h / 2, bend.y + bend.h / 2);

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

    // Each list, with the control that begins to the right of its button and the one below it.
    const struct
    {
        const EditorLayouts::Layout& layout;
        int row, rightNeighbour, lowerNeighbour;
    } lists[] = {
        { narrow, Rows::lfoLength, 31, EditorControls::none },
        { wide, Rows::lfoLength, 31, Rows::lfoSync },
        { narrow, Rows::delayLength, 41, Rows::delayTempo },
        { wide, Rows::delayLength, Rows::delaySwap, Rows::delaySync },
    };
    const int count = 6, gapX = 5, gapY = 25;
    for (const auto& l : lists)
    {
        SCOPED_TRACE (testing::Message() << l.layout.name << " row " << l.row);
        const auto& p = placement (l.layout, l.row);
        const bool opensLeft = p.opensLeft == 1;
        const int perLine = p.stacked ? p.lineCount : count / p.lineCount;
        const int lines = p.stacked ? count / p.lineCount : p.lineCount;
        const int width = perLine * (item.width + gapX) - gapX + 30;
        const int height = lines * (item.height + gapY) + 20;
        const int x = opensLeft ? p.rect.x - width + 1 : p.rect.x + 23;
        const int y = p.rect.y - 8;
        EXPECT_GE (x, 0);
        EXPECT_LE (x + width, l.layout.contentWidth);
        EXPECT_GE (y, 0);
        EXPECT_LE (y + height, l.layout.contentHeight);
        // The button on the page keeps clear of its neighbours.
        EXPECT_LE (p.rect.x + item.width, boundsOf (l.layout, l.rightNeighbour).x);
        const int below = l.lowerNeighbour == EditorControls::none ? l.layout.contentHeight : boundsOf (l.layout, l.lowerNeighbour).y;
        EXPECT_LE (p.rect.y + item.height, below);
    }
    // A pop-up opening to the right starts 23 pixels right of the button, its arrow at its edge.
    EXPECT_LE (item.width, 23);
}

TEST (ArtworkFit, TabsTitleAndPresetBarKeepToTheirCorners)
{
    // Narrow layout: four tabs side by side, left of the preset bar and above every control.
    int firstControlY = narrow.contentHeight;
    for (int row = 1; row <= EditorControls::controlCount; ++row)
        if (EditorControls::control (row).widget != EditorControls::Widget::checkbox)
            firstControlY = std::min (firstControlY, boundsOf (narrow, row).y);
    for (int state = 0; state < 3; ++state)
    {
        int right = EditorLayouts::tabBarX - EditorLayouts::tabGap;
        for (int tab = 0; tab < 4; ++tab)
        {
            const auto t = shown (AssetCatalogue::tabPictureName (tab, state));
            right += EditorLayouts::tabGap + t.width;
            EXPECT_LE (EditorLayouts::tabBarY + t.height, firstControlY);
        }
        EXPECT_LE (right, narrow.contentWidth - EditorLayouts::presetBarFromRight);
    }

    // Wide layout: the title in the top-right corner stays right of the delay's plate and
    // above the feedback arrows.
    const auto title = shown (Pictures::title);
    const auto delayPlate = boundsOf (wide, 33);
    EXPECT_GE (wide.contentWidth - title.width, delayPlate.x + delayPlate.w + 1);
    EXPECT_LE (title.height, EditorLayouts::wideFeedbackArrows.y);

    // The preset bar lies on its ground.
    for (const char* name : { Pictures::presetBarUpperRight, Pictures::presetBarLowerRight })
    {
        SCOPED_TRACE (name);
        EXPECT_GE (shown (name).width, EditorLayouts::presetBarFromRight);
        EXPECT_GE (shown (name).height, EditorLayouts::presetBarHeight);
    }
}
} // namespace
