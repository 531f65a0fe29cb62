// The control and layout tables hold what the editor builds: these checks catch a row
// typed wrongly before any widget exists.

#include "tests/editor/EditorTestSupport.h"

#include "engine/dsp/ParameterTable.h"

#include <map>

namespace
{
using EditorControls::Widget;

TEST (LayoutTables, EveryParameterHasExactlyOneControl)
{
    std::map<int, int> controlsOf;
    for (const auto& c : EditorControls::controls)
    {
        if (c.widget == Widget::envelope)
            for (int i : EditorControls::envelopeIndices)
                ++controlsOf[i];
        else if (c.widget != Widget::plate)
            ++controlsOf[c.index];
        if (c.widget == Widget::xyPad)
            ++controlsOf[c.indexY];
    }

    for (int i = 0; i < (int) parameterCount; ++i)
    {
        EXPECT_EQ (controlsOf[i], 1) << parameterTable[i].name;
        EXPECT_NE (EditorControls::rowOfParameter (i), EditorControls::none) << i;
    }
    EXPECT_EQ (controlsOf.size(), (size_t) parameterCount) << "no control names another index";
}

TEST (LayoutTables, ControlCountsByWidget)
{
    std::map<Widget, int> count;
    for (const auto& c : EditorControls::controls)
        ++count[c.widget];

    EXPECT_EQ (count[Widget::knob], 14);
    EXPECT_EQ (count[Widget::resizeableKnob] + count[Widget::knob2], 8);
    EXPECT_EQ (count[Widget::knob2], 1);
    EXPECT_EQ (count[Widget::checkbox], 13);
    EXPECT_EQ (count[Widget::slider], 7);
    EXPECT_EQ (count[Widget::xyPad], 3);
    EXPECT_EQ (count[Widget::envelope], 1);
    EXPECT_EQ (count[Widget::noteList], 2);
    EXPECT_EQ (count[Widget::delayKnob], 1);
    EXPECT_EQ (count[Widget::plate], 4);
}

TEST (LayoutTables, EveryControlLiesInsideItsContentArea)
{
    for (const auto* layout : EditorLayouts::layouts)
    {
        SCOPED_TRACE (layout->name);
        // The narrow layout's panels end one pixel below its 177-pixel content area, where
        // the content area clips them.
        const int overhang = layout == &EditorLayouts::narrow ? 1 : 0;
        const juce::Rectangle<int> content (layout->contentWidth, layout->contentHeight + overhang);
        for (int row = 1; row <= EditorControls::controlCount; ++row)
        {
            EXPECT_EQ (EditorLayouts::placement (*layout, row).row, row);
            EXPECT_TRUE (content.contains (editortest::tableBounds (*layout, row))) << "row " << row;
        }
        EXPECT_TRUE (content.contains (editortest::toRectangle (layout->meters)));
    }

    // The wide EQ plate frames the MID knob (856, 157, 32 x 32) by 7 pixels.
    EXPECT_EQ (editortest::tableBounds (EditorLayouts::wide, EditorControls::Rows::eqPlate),
               juce::Rectangle<int> (849, 150, 46, 46));
    EXPECT_EQ (&EditorLayouts::forWidth (1001), &EditorLayouts::wide);
    EXPECT_EQ (&EditorLayouts::forWidth (1000), &EditorLayouts::narrow);
}
} // namespace
