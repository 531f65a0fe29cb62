// Renders the preset browser in each of its states, in the wide and the narrow editor
// layout, into PNGs for people to look at:
//
//   tavok_browser_renders <output folder> <asset archive> <factory preset tree>
//
// The browser is built as the editor builds it (controller, view, bar style from the
// asset archive) over a temporary product folder holding the factory presets and a few
// user presets, inside a stand-in for the editor that draws its background picture.
#include "presets/PresetLibrary.h"
#include "presets/browser/PresetManagerController.h"
#include "tests/presets/PresetTestFolder.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <iostream>

namespace
{
namespace Pictures = AssetCatalogue::Pictures;

// Where the editor places things in one layout. bar and view are in the content area's
// coordinates, and barBackground names the picture drawn under the bar.
struct Layout
{
    const char* name;
    int width, height; // the editor's content area
    juce::Rectangle<int> bar, view;
    const char* barBackground;
};

// The bar's y decides where its ground is drawn: wide's 303 puts it at the bottom edge, narrow's 0
// at the top, as paint checks.
const Layout wide { "wide", 1024, 335, { 739, 303, 282, 32 }, { 702, 5, 322, 325 }, Pictures::presetBarLowerRight };
const Layout narrow { "narrow", 570, 177, { 285, 0, 282, 32 }, { 248, 5, 322, 167 }, Pictures::presetBarUpperRight };

// Stands in for the editor: its background picture, the preset bar's ground, and the
// browser's children. Also the preset manager's provider, with a sound of its own.
class EditorStandIn : public juce::Component,
                      public PresetManagerController::PresetDataProvider
{
public:
    // Pictures are loaded from the archive by name. paint checks the title and the bar ground for
    // validity before drawing them.
    EditorStandIn (AssetArchive& archive, const Layout& l)
        : layout (l),
          background (loadImageFromArchive (archive, Pictures::background)),
          barGround (loadImageFromArchive (archive, layout.barBackground)),
          title (loadImageFromArchive (archive, Pictures::title))
    {
        setSize (layout.width, layout.height);
        // The provider's sound starts as makeState (0.5f), so a save has a state to write before
        // any preset is loaded.
        state = makeState (0.5f);
    }

    void paint (juce::Graphics& g) override
    {
        const auto w = (float) getWidth(), h = (float) getHeight();
        // A dark fill first, so any area the background picture leaves transparent does not come
        // out transparent in the PNG.
        g.fillAll (juce::Colour (0xff202020));
        g.drawImage (background, { 0.0f, 0.0f, w, h }, juce::RectanglePlacement::stretchToFit);

        // The title is drawn only in the wide layout (1024 passes the 1000 test, 570 does not), at
        // half its pixel size from the top-left corner.
        if (layout.width > 1000 && title.isValid())
            g.drawImage (title, { 0.0f, 0.0f, title.getWidth() / 2.0f, title.getHeight() / 2.0f },
                         juce::RectanglePlacement::stretchToFit);

        if (barGround.isValid())
        {
            // Half size, flush with the right edge. y is 0 when the bar is at the top (narrow) and
            // h - bh otherwise, so in the wide layout the ground ends on the bottom edge.
            const auto bw = barGround.getWidth() / 2.0f, bh = barGround.getHeight() / 2.0f;
            g.drawImage (barGround, { w - bw, layout.bar.getY() == 0 ? 0.0f : h - bh, bw, bh },
                         juce::RectanglePlacement::stretchToFit);
        }
    }

    // Each get hands out a new block built from the held state, and each set replaces that state,
    // so a preset load followed by a save goes through this one block.
    std::unique_ptr<juce::MemoryBlock> getPresetState() override { return std::make_unique<juce::MemoryBlock> (state); }
    void setPresetState (const void* data, int size) override { state = juce::MemoryBlock (data, (size_t) size); }
    juce::Component* getBrowserParent() override { return this; }
    juce::AudioProcessorEditor* getOwningEditor() override { return nullptr; }

private:
    const Layout& layout;
    juce::Image background, barGround, title;
    juce::MemoryBlock state;
};

// Answers nothing: the renders never open a file chooser.
struct NoChooser : PresetFileChooser
{
    // The callbacks are dropped, so an import or export request simply goes unanswered.
    void chooseFileToImport (Callback) override {}
    void chooseExportTarget (Callback) override {}
};

PresetBarStyle makeBarStyle (AssetArchive& archive)
{
    const auto picture = [&archive] (const char* name) { return loadImageFromArchive (archive, name); };
    // Mono semi-bold font at 14, two colours, then the left and right arrow pictures, each in its
    // default, pressed and disabled form.
    return PresetBarStyle (loadFontFromArchive (archive, AssetCatalogue::Fonts::monoSemiBold), 14.0f, {},
                           juce::Colour (0xff4a4a4a), juce::Colour (0xff804a4a), picture (Pictures::presetLeftDefault),
                           picture (Pictures::presetLeftMouseDown), picture (Pictures::presetLeftDisabled),
                           picture (Pictures::presetRightDefault), picture (Pictures::presetRightMouseDown),
                           picture (Pictures::presetRightDisabled), { 40.0f, 40.0f });
}

juce::MouseEvent mouseAt (juce::Component& c, int x, int y)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> at ((float) x, (float) y);
    // The component is both the event and the originator, the down position equals the current
    // one, and the click count is 1.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), at, {},
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &c, &c, now, at, now, 1, false);
}

bool writePng (const juce::Image& image, const juce::File& output)
{
    // The PNG goes to a temporary file beside the output and replaces it only once the whole write
    // has succeeded, so a failed write leaves any earlier render in place.
    juce::TemporaryFile result (output);

    {
        // The stream lives in its own block, so it is closed before the temporary file is moved
        // over the target.
        juce::FileOutputStream stream (result.getFile());

        if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
            return false;
    }

    return result.overwriteTargetFileWithTemporary();
}

juce::Image snapshot (juce::Component& c, float scale)
{
    // The image size is the component's size times scale, rounded, and the transform scales the
    // painting to match: 1024x335 at scale 2 gives 2048x670.
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) c.getWidth() * scale),
                       juce::roundToInt ((float) c.getHeight() * scale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    c.paintEntireComponent (g, true);
    return image;
}

// The browser as the editor builds it, in one layout, over the product folder.
struct Scene
{
    // Members are built in declaration order, library then editor then controller, so both
    // pointers the controller takes are valid. They are destroyed in reverse.
    Scene (AssetArchive& archive, const Layout& layout)
        : library (makeTestLibrary()),
          editor (archive, layout),
          controller (library.get(), &editor, makeBarStyle (archive), std::make_unique<NoChooser>())
    {
        // Every scene starts with ASIAN LEAD in the LEAD bank as the current preset, before the
        // first refresh.
        library->selectPreset ("LEAD", "ASIAN LEAD");
        auto& view = controller.getView();
        editor.addAndMakeVisible (view.presetBar);
        // The bar goes behind the editor's other children, so anything else the editor holds draws
        // over it where they overlap.
        view.presetBar.toBack();
        view.presetBar.setBounds (layout.bar);
        view.setBounds (layout.view);
        // The refresh runs only after the bar and the view have their bounds.
        controller.refreshPresetView();
    }

    PresetManagerView& view() { return controller.getView(); }

    std::unique_ptr<PresetLibrary> library;
    EditorStandIn editor;
    PresetManagerController controller;
};

using Setup = std::function<void (PresetManagerView&, PresetLibrary&)>;

// ok turns false at the first failed write and stays false. The remaining renders are still
// written, and run reports the failure at the end.
class Renderer
{
public:
    Renderer (AssetArchive& a, juce::File out) : archive (a), folder (std::move (out)) {}

    // One state of the browser in one layout, the whole editor: the setup runs on a fresh
    // browser.
    void render (const Layout& layout, const juce::String& state, const Setup& setup)
    {
        // A fresh scene for each call, so no state carries over between renders. Files are named
        // like wide-open.png.
        Scene scene (archive, layout);
        setup (scene.view(), *scene.library);
        write (snapshot (scene.editor, 1.0f), juce::String (layout.name) + "-" + state + ".png");
    }

    // The preset bar in several states, at twice the size, one above the other.
    void renderBarStates (const std::vector<std::pair<juce::String, Setup>>& states)
    {
        // wide.bar {739, 303, 282, 32} widened by 6 each side starts at x 733, then is cut at the
        // right edge 1024 and the bottom 335, giving 291x32 pixels.
        const auto area = wide.bar.expanded (6, 0).withBottom (wide.height).withRight (wide.width);
        // At scale 2 each bar is 582x64, so a row is 74 high and the sheet is 842 pixels wide.
        const int labelWidth = 260, scale = 2, rowHeight = area.getHeight() * scale + 10;
        juce::Image sheet (juce::Image::ARGB, labelWidth + area.getWidth() * scale, rowHeight * (int) states.size(), true);
        juce::Graphics g (sheet);
        g.fillAll (juce::Colour (0xff303030));

        for (size_t i = 0; i < states.size(); ++i)
        {
            Scene scene (archive, wide);
            states[i].second (scene.view(), *scene.library);
            const auto y = (int) i * rowHeight;
            // The whole editor is painted at twice its size, then only the bar area, scaled the
            // same way, is kept.
            const auto bar = snapshot (scene.editor, (float) scale)
                                 .getClippedImage (area * scale);
            // Drawn 5 pixels into its 74-pixel row, which leaves 5 pixels above and below the
            // 64-pixel bar.
            g.drawImageAt (bar, labelWidth, y + 5);
            g.setColour (juce::Colours::white);
            g.setFont (15.0f);
            g.drawText (states[i].first, 10, y, labelWidth - 20, rowHeight, juce::Justification::centredLeft, true);
        }

        write (sheet, "bar-states@2x.png");
    }

    bool ok = true;

private:
    void write (const juce::Image& image, const juce::String& name)
    {
        if (! writePng (image, folder.getChildFile (name)))
        {
            std::cerr << "tavok_browser_renders: could not write " << name << "\n";
            ok = false;
        }
    }

    AssetArchive& archive;
    juce::File folder;
};

// Chooses every bank with a matching name by its index. A name with no match does nothing.
void chooseBank (PresetManagerView& view, const juce::String& bankName, PresetLibrary& library)
{
    for (const auto& bank : library.getBanks())
        if (bank.name == bankName)
            view.getBankList().itemChosen (bank.index);
}

int run (const juce::StringArray& args)
{
    // Exit code 2 for a wrong argument count, and 1 for a missing input or a failed write.
    if (args.size() != 3)
    {
        std::cerr << "usage: tavok_browser_renders <output folder> <asset archive> <factory preset tree>\n";
        return 2;
    }

    const juce::File out (args[0]), archiveFile (args[1]), factoryTree (args[2]);

    if (! archiveFile.existsAsFile() || ! factoryTree.isDirectory())
    {
        // Names the archive when it is missing, otherwise the preset tree.
        std::cerr << "tavok_browser_renders: missing " << (archiveFile.existsAsFile() ? factoryTree : archiveFile).getFullPathName() << "\n";
        return 1;
    }

    out.createDirectory();
    PresetTestFolder product;
    // The factory tree goes under "Factory Presets" in a temporary product folder. Four user
    // presets with the same 0.5 sound follow, one with a long name.
    factoryTree.copyDirectoryTo (product.product.getChildFile ("Factory Presets"));

    for (const auto* name : { "Night Drive", "My Bass", "Soft Keys Take 3", "A very long preset name that a producer typed in one go" })
        PresetTestFolder::write (product.user().getChildFile (juce::String (name) + ".tavokpreset"), makePresetFile (0.5f));

    AssetArchive archive (archiveFile);
    Renderer renderer (archive, out);

    // Each layout gets the same ten states, so twenty PNGs come out in all.
    for (const auto* layout : { &wide, &narrow })
    {
        using Library = PresetLibrary;
        const auto open = [] (PresetManagerView& v, Library&) { v.openBrowser(); };
        // A user preset is the current one when the browser opens, as after the editor's
        // refresh.
        const auto openUser = [] (PresetManagerView& v, Library& library) {
            library.selectPreset ("User Presets", "My Bass");
            v.selectBank (library.getUserBankIndex());
            v.openBrowser();
        };

        renderer.render (*layout, "closed", [] (PresetManagerView&, Library&) {});
        renderer.render (*layout, "open", open);
        renderer.render (*layout, "open-user-bank", openUser);
        renderer.render (*layout, "save-as", [&] (PresetManagerView& v, Library& library) {
            open (v, library);
            v.saveAsClicked();
            // The text is set without notification, so validateName is called directly to bring
            // the dialogue up to date with the name.
            v.getSaveAsDialogue().getNameInput().setText ("My Lead 2", false);
            v.getSaveAsDialogue().validateName();
        });
        renderer.render (*layout, "save-as-overwrite", [&] (PresetManagerView& v, Library& library) {
            openUser (v, library);
            // Save-as is opened over the current user preset, "My Bass", with no new name typed.
            v.saveAsClicked();
        });
        renderer.render (*layout, "save-as-refused-name", [&] (PresetManagerView& v, Library& library) {
            open (v, library);
            v.saveAsClicked();
            // A name containing a colon, the case this state is named for.
            v.getSaveAsDialogue().getNameInput().setText ("Bass: Deep", false);
            v.getSaveAsDialogue().validateName();
        });
        renderer.render (*layout, "save-as-name-too-long", [&] (PresetManagerView& v, Library& library) {
            open (v, library);
            v.saveAsClicked();
            v.getSaveAsDialogue().getNameInput().setText (
                juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\x9c"), 120), false);
            v.getSaveAsDialogue().validateName();
        });
        renderer.render (*layout, "delete", [&] (PresetManagerView& v, Library& library) {
            openUser (v, library);
            // Asks to delete row 1 of the list while the user bank is shown.
            v.getPresetList().itemDeleteRequested (1);
        });
        renderer.render (*layout, "failure", [&] (PresetManagerView& v, Library& library) {
            openUser (v, library);
            // A failure message in three parts, with a long file name in the middle.
            v.showFailure ("Could not write \"", "A very long preset name that a producer typed in one go.tavokpreset", "\".");
        });
        renderer.render (*layout, "imported", [&] (PresetManagerView& v, Library& library) {
            openUser (v, library);
            // The current name is set to a file name before showImportedPreset, as for a preset
            // that is not in any bank.
            library.setCurrentPresetName ("Shared by a friend.tavokpreset");
            v.showImportedPreset();
        });
    }

    // Returns a setup that selects a bank by name and then the list row at index, so each bar row
    // shows a chosen preset.
    const auto choose = [] (const juce::String& bankName, int index) {
        return [bankName, index] (PresetManagerView& v, PresetLibrary& library) {
            chooseBank (v, bankName, library);
            v.getPresetList().itemChosen (index);
        };
    };

    renderer.renderBarStates ({
        { "First preset: no previous", choose ("LEAD", 0) },
        { "A preset in the middle", choose ("LEAD", 2) },
        { "Last preset: no next", choose ("User Presets", 3) },
        { "A long name", choose ("User Presets", 0) },
        { "Held down", [] (PresetManagerView& v, PresetLibrary&) { v.presetBar.mouseDown (mouseAt (v.presetBar, 100, 16)); } },
        { "Imported (invalid)", [] (PresetManagerView& v, PresetLibrary& library) {
             library.setCurrentPresetName ("Shared by a friend.tavokpreset");
             v.showImportedPreset();
         } },
    });

    std::cout << "tavok_browser_renders: wrote the renders to " << out.getFullPathName() << "\n";
    return renderer.ok ? 0 : 1;
}
} // namespace

int main (int argc, char* argv[])
{
    // JUCE's GUI stays initialised for the whole run, since every scene builds components, images
    // and fonts.
    juce::ScopedJuceInitialiser_GUI gui;
    juce::StringArray args;

    // argv[0] is skipped, so args holds just the three user arguments.
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    return run (args);
}
