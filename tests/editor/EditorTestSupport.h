#pragma once

#include "editor/CataloguePictureSizes.h"
#include "editor/InstrumentBackground.h"
#include "editor/LayoutTables.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace editortest
{
// JUCE's GUI side without a display: components paint into images.
class GuiTest : public ::testing::Test
{
    juce::ScopedJuceInitialiser_GUI gui;
};

// What a product folder holds where the asset archive belongs.
enum class Archive
{
    built,   // the archive the build drew
    missing, // nothing
    garbage  // 4 KB of random bytes, as a damaged file might hold
};

inline const char* describe (Archive archive)
{
    return archive == Archive::built ? "built archive" : archive == Archive::missing ? "no archive"
                                                                                     : "garbage archive";
}

// A product folder of the test's own, holding the factory presets and an asset archive (the
// one the build drew, none or a damaged one), named by TAVOK_DATA_DIR while it lives:
// where an editor finds its pictures and fonts, and a processor its presets.
class TestProductFolder
{
public:
    explicit TestProductFolder (Archive archive = Archive::built)
    {
        const auto file = folder.folder.getChildFile ("appdata/Assets.mva");
        file.getParentDirectory().createDirectory();
        if (archive == Archive::built)
            EXPECT_TRUE (juce::File (TAVOK_BUILT_ARCHIVE).copyFileTo (file)) << TAVOK_BUILT_ARCHIVE;
        if (archive == Archive::garbage)
        {
            juce::MemoryBlock bytes (4096);
            juce::Random (22).fillBitsRandomly (bytes.getData(), bytes.getSize());
            EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        }

        const juce::File factory (TAVOK_FACTORY_PRESETS);
        EXPECT_TRUE (factory.copyDirectoryTo (folder.folder.getChildFile (factory.getFileName()))) << TAVOK_FACTORY_PRESETS;
        environment.set ("TAVOK_DATA_DIR", folder.folder.getFullPathName().toRawUTF8());
    }

    juce::File getArchiveFile() const { return folder.folder.getChildFile ("appdata/Assets.mva"); }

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

// A processor whose product folder holds the archive a test is run with: the built one,
// none, or a damaged one (the tests' names end in built_archive, no_archive,
// garbage_archive).
class EditorOnArchive : public GuiTest,
                        public ::testing::WithParamInterface<Archive>
{
public:
    static auto everyArchive() { return ::testing::Values (Archive::built, Archive::missing, Archive::garbage); }
    static std::string nameOf (const ::testing::TestParamInfo<Archive>& info)
    {
        return juce::String (describe (info.param)).replace (" ", "_").toStdString();
    }

protected:
    TestProductFolder product { GetParam() };
    TavokAudioProcessor processor;
};

// Presses, drags and releases the mouse in a component tree as JUCE delivers it: to the
// deepest component under the point that takes clicks, in its own coordinates.
class Mouse
{
public:
    explicit Mouse (juce::Component& rootComponent) : root (rootComponent) {}

    void press (juce::Point<int> at)
    {
        target = root.getComponentAt (at);
        ASSERT_NE (target, nullptr);
        downAt = target->getLocalPoint (&root, at);
        target->mouseDown (widgettest::mouseAt (*target, downAt.x, downAt.y, {}, downAt));
    }

    void drag (juce::Point<int> at)
    {
        const auto p = target->getLocalPoint (&root, at);
        target->mouseDrag (widgettest::mouseAt (*target, p.x, p.y, {}, downAt));
    }

    void release (juce::Point<int> at)
    {
        const auto p = target->getLocalPoint (&root, at);
        target->mouseUp (widgettest::mouseAt (*target, p.x, p.y, {}, downAt));
    }

    void click (juce::Point<int> at)
    {
        press (at);
        release (at);
    }

    juce::Component* target = nullptr;

private:
    juce::Component& root;
    juce::Point<int> downAt;
};

// The centre of a component, in the coordinates of one of its ancestors.
inline juce::Point<int> centreIn (juce::Component& ancestor, juce::Component& c)
{
    return ancestor.getLocalArea (&c, c.getLocalBounds()).getCentre();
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
