#pragma once

#include "editor/CataloguePictureSizes.h"
#include "editor/InstrumentBackground.h"
#include "editor/LayoutTables.h"
#include "tests/toolkit/ToolkitTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace editortest
{
// JUCE's GUI side without a display: components paint into images.
class GuiTest : public ::testing::Test
{
    juce::ScopedJuceInitialiser_GUI gui;
};

// A product folder of the test's own, holding the asset archive the build drew and the
// factory presets (or neither), named by TAVOK_DATA_DIR while it lives: where an editor
// finds its pictures and fonts, and a processor its presets.
class TestProductFolder
{
public:
    explicit TestProductFolder (bool installed = true)
    {
        if (installed)
        {
            const auto archive = folder.folder.getChildFile ("appdata/Assets.mva");
            archive.getParentDirectory().createDirectory();
            EXPECT_TRUE (juce::File (TAVOK_BUILT_ARCHIVE).copyFileTo (archive)) << TAVOK_BUILT_ARCHIVE;
            const juce::File factory (TAVOK_FACTORY_PRESETS);
            EXPECT_TRUE (factory.copyDirectoryTo (folder.folder.getChildFile (factory.getFileName()))) << TAVOK_FACTORY_PRESETS;
        }
        environment.set ("TAVOK_DATA_DIR", folder.folder.getFullPathName().toRawUTF8());
    }

private:
    ScopedTemporaryFolder folder;
    ScopedEnvironment environment;
};

// Counts the repaints asked of a component and everything inside it: a component passes
// its children's repaints up to its parent, and a cached image hears of every one.
class RepaintCounter : public juce::CachedComponentImage
{
public:
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++count;
        return true;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        ++count;
        areas.add (area);
        return true;
    }
    void releaseResources() override {}

    int count = 0;
    juce::RectangleList<int> areas;
};

// Puts a repaint counter on the component, which owns it from then on.
inline RepaintCounter& countRepaints (juce::Component& component)
{
    auto* counter = new RepaintCounter();
    component.setCachedComponentImage (counter);
    counter->count = 0;
    counter->areas.clear();
    return *counter;
}

inline juce::Rectangle<int> toRectangle (EditorLayouts::Rect r)
{
    return { r.x, r.y, r.w, r.h };
}

// Where a layout puts a row's control, with the pictures the catalogue lists.
inline juce::Rectangle<int> tableBounds (const EditorLayouts::Layout& layout, int row)
{
    return toRectangle (EditorLayouts::boundsOf (layout, row, cataloguePictureSizes()));
}

// The background drawing's geometry as the layout tables place the controls.
inline InstrumentBackgroundGeometry geometryFromTables (const EditorLayouts::Layout& layout, juce::Font captionFont)
{
    namespace Rows = EditorControls::Rows;
    InstrumentBackgroundGeometry g;
    const int wheel[] = { Rows::wheelLp, Rows::wheelHp, Rows::wheelGain, Rows::wheelPitch };
    for (size_t i = 0; i < 4; ++i)
        g.wheelSwitches[i] = tableBounds (layout, wheel[i]);
    g.hpFreq = tableBounds (layout, Rows::hpFreq);
    g.hpReso = tableBounds (layout, Rows::hpReso);
    g.lpFreq = tableBounds (layout, Rows::lpFreq);
    g.lpReso = tableBounds (layout, Rows::lpReso);
    g.lfoPad = tableBounds (layout, Rows::lfoPad);
    g.delaySwap = tableBounds (layout, Rows::delaySwap);
    g.eqLow = tableBounds (layout, Rows::eqLow);
    g.eqMid = tableBounds (layout, Rows::eqMid);
    g.eqHigh = tableBounds (layout, Rows::eqHigh);
    g.captionFont = captionFont;
    return g;
}
} // namespace editortest
