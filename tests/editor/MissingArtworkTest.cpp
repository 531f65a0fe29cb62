// The instrument's editor when its asset archive is missing or damaged: it says once, over
// the preset bar, that the artwork could not be read and where it looked; every control
// can still be reached and read in its plain drawing; and a render of it is left for
// people to look at.

#include "editor/DelayKnob.h"
#include "editor/TavokAudioProcessorEditor.h"
#include "engine/dsp/ParameterTable.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/editor/EditorTestSupport.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/MVCheckbox.h"

namespace
{
using namespace editortest;
using EditorControls::Page;
using EditorControls::Widget;
namespace Rows = EditorControls::Rows;

class ArtworkState : public EditorOnArchive
{
};

TEST_P (ArtworkState, TheEditorSaysOnceWhenItsArtworkCouldNotBeRead)
{
    TavokAudioProcessorEditor editor (processor);
    auto& line = editor.getArtworkFailureLine();
    auto& bar = editor.getPresetController()->getView().presetBar;
    EXPECT_EQ (editor.getArchiveFile(), product.getArchiveFile());

    if (GetParam() == Archive::built)
    {
        EXPECT_EQ (editor.getAssetArchive().getUnreadableCount(), 0) << "the built archive holds everything asked for";
        EXPECT_FALSE (line.isVisible());
        return;
    }

    // Over the preset bar, in both layouts, on two lines: what went wrong, then the file.
    for (const auto& size : { juce::Point<int> (570, 177), juce::Point<int> (1024, 335) })
    {
        editor.setSize (size.x, size.y);
        ASSERT_TRUE (line.isVisible());
        EXPECT_EQ (line.getParentComponent(), bar.getParentComponent());
        EXPECT_EQ (line.getBounds(), bar.getBounds());
        EXPECT_TRUE (line.getText().startsWith ("The artwork could not be read:\n/")) << line.getText();
        EXPECT_TRUE (line.getText().endsWith ("/appdata/Assets.mva")) << line.getText();
    }

    // Given the room, it names the whole path.
    const auto barBounds = line.getBounds();
    line.setBounds (barBounds.withWidth (2000));
    EXPECT_EQ (line.getText(), "The artwork could not be read: " + product.getArchiveFile().getFullPathName());
    line.setBounds (barBounds);

    // Once: a click on it hides it, and no later layout brings it back.
    line.mouseDown (widgettest::mouseAt (line, 5, 5));
    editor.setSize (570, 177);
    editor.setSize (1024, 335);
    EXPECT_FALSE (line.isVisible());
    EXPECT_EQ (editor.getContent().getComponentAt (bar.getBounds().getCentre()), &bar) << "the bar is back";
}

// With its artwork the editor draws pictures; without it every control keeps a size, can
// be clicked, and shows what it is and what it holds.
TEST_P (ArtworkState, EveryControlCanBeReachedAndRead)
{
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true);
    editor.timerCallback();
    const bool plain = GetParam() != Archive::built;

    for (const auto& size : { juce::Point<int> (1024, 335), juce::Point<int> (570, 177) })
    {
        editor.setSize (size.x, size.y);
        const bool wide = editor.isWide();
        editor.getArtworkFailureLine().setVisible (false); // it covers only the preset bar

        for (int tab = 0; tab < (wide ? 1 : EditorControls::pageCount); ++tab)
        {
            editor.getTabs().selectTab (tab);
            for (const auto& c : EditorControls::controls)
            {
                if (c.widget == Widget::plate || (! wide && (int) c.page != tab))
                    continue;
                SCOPED_TRACE (testing::Message() << (wide ? "wide" : "narrow") << ", row " << c.row);

                auto& control = editor.getControl (c.row);
                ASSERT_FALSE (control.getBounds().isEmpty());
                EXPECT_TRUE (editor.getContent().getBounds().contains (centreIn (editor, control)));
                auto* hit = editor.getComponentAt (centreIn (editor, control));
                EXPECT_TRUE (hit == &control || control.isParentOf (hit)) << "reached";

                // A check box's face lies clear of its label.
                if (c.widget == Widget::checkbox && plain)
                {
                    auto& box = static_cast<LumoraCheckbox&> (control);
                    const auto face = box.getSwitch().getPlainFaceArea() + box.getPosition().toFloat();
                    const auto label = box.getLabelBounds (box.getBounds().toFloat() * 2.0f, box.getPosition().toFloat() * 2.0f) / 2.0f;
                    EXPECT_FALSE (face.intersects (label)) << box.label << ": " << face.toString() << " / " << label.toString();
                }
            }

            // The tabs name their pages.
            if (! wide)
            {
                auto& button = *editor.getTabs().getButton (tab);
                EXPECT_EQ (editor.getComponentAt (centreIn (editor, button)), &button);
                EXPECT_TRUE (button.getPlainText().isNotEmpty());
            }
        }

        // The preset arrows: arrows, not black squares.
        auto& bar = editor.getPresetController()->getView().presetBar;
        for (auto* arrow : { &bar.getPreviousButton(), &bar.getNextButton() })
        {
            const auto image = widgettest::paintToImage (*arrow);
            int drawn = 0, black = 0;
            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                {
                    const auto pixel = image.getPixelAt (x, y);
                    drawn += pixel.getAlpha() > 0 ? 1 : 0;
                    black += pixel == juce::Colours::black ? 1 : 0;
                }
            EXPECT_GT (drawn, 20);
            EXPECT_LT (drawn, image.getWidth() * image.getHeight() / 3);
            EXPECT_EQ (black, 0);
        }
    }

    // The tempo on the delay's knob: light on the plain (dark) knob, dark on its picture.
    auto& tempo = static_cast<DelayKnob&> (editor.getWidget (Rows::delayTempo));
    ASSERT_TRUE (tempo.isEnabled());
    const auto image = widgettest::paintToImage (tempo);
    int light = 0, dark = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            light += pixel.getAlpha() == 0xff && pixel.getBrightness() > 0.85f ? 1 : 0;
            dark += pixel.getAlpha() > 0x80 && pixel.getBrightness() < 0.5f ? 1 : 0;
        }
    EXPECT_GT (plain ? light : dark, 10) << "the number's pixels";
    EXPECT_GT (plain ? dark : light, 4 * (plain ? light : dark)) << "on a face of the other kind";
}

INSTANTIATE_TEST_SUITE_P (Artwork, ArtworkState, EditorOnArchive::everyArchive(), EditorOnArchive::nameOf);

// What a user sees when the archive is missing: the wide layout with the line over the
// preset bar, and the narrow LFO page with its note-length pop-up open.
TEST_F (GuiTest, RendersTheEditorWithoutItsArtwork)
{
    TestProductFolder product (Archive::missing);
    TavokAudioProcessor processor;
    TavokAudioProcessorEditor editor (processor);
    editor.setVisible (true);
    processor.getParameters()[paramLfoHostSync]->setValueNotifyingHost (1.0f);
    editor.timerCallback();

    const juce::File folder (TAVOK_EDITOR_RENDERS_DIR);
    folder.createDirectory();
    const auto save = [&] (const juce::String& name) {
        const auto file = folder.getChildFile (name);
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (editor.createComponentSnapshot (editor.getLocalBounds(), true, 2.0f), out));
    };

    save ("no-artwork-wide.png");

    editor.setSize (570, 177);
    editor.getTabs().selectTab ((int) Page::lfoFilter);
    auto& list = static_cast<LumoraPopupList&> (editor.getWidget (Rows::lfoLength));
    Mouse (editor).click (centreIn (editor, list.getButton()));
    ASSERT_EQ (list.getParentComponent(), &editor.getPage (Page::lfoFilter));
    save ("no-artwork-narrow-lfo-filter.png");
}
} // namespace
