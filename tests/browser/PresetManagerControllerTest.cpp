#include "presets/browser/JucePresetFileChooser.h"
#include "tests/browser/BrowserTestSupport.h"

#include <fnmatch.h>
#include <sys/stat.h>

using namespace browsertest;

namespace
{
// Two factory banks of two presets each and one user preset, each with its own values.
class ControllerTest : public BrowserFixture
{
protected:
    void SetUp() override
    {
        addPreset (folder.factory ("01_LEAD"), "001_ONE", distinctValues (0.00f));
        addPreset (folder.factory ("01_LEAD"), "002_TWO", distinctValues (0.01f));
        addPreset (folder.factory ("02_BASS"), "001_THREE", distinctValues (0.02f));
        addPreset (folder.factory ("02_BASS"), "002_FOUR", distinctValues (0.03f));
        addPreset (folder.user(), "Mine", distinctValues (0.04f));
    }

    // Loads a preset as clicks on its bank's row and its own row do.
    void choose (int bank, int index)
    {
        chooseBank (bank);
        choosePreset (index);
    }

    juce::String failure() { return view().getFailureLine().isVisible() ? view().getFailureLine().getText() : juce::String(); }
};

juce::File importFile (const juce::File& base, const juce::String& name, const juce::MemoryBlock& bytes)
{
    const auto file = base.getChildFile ("elsewhere").getChildFile (name);
    PresetTestFolder::write (file, bytes);
    return file;
}
} // namespace

TEST_F (ControllerTest, LoadingAPresetSetsEveryParameterFromItsFile)
{
    build();
    const auto& parameters = processor->getParameters();
    ASSERT_EQ (parameters.size(), 55);

    EXPECT_TRUE (controller->loadPreset (1, 1));
    expectParameters (*processor, distinctValues (0.03f));

    // Loading reads into the processor only: the library's current preset stays.
    EXPECT_EQ (library->getCurrentPreset().name, "missing preset");

    // Through the list, the row's preset becomes the current one and the bar shows it.
    choose (0, 1);
    expectParameters (*processor, distinctValues (0.01f));
    EXPECT_EQ (library->getCurrentPreset().name, "TWO");
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "TWO");
    EXPECT_EQ (rows (view().getPresetList()), "ONE|TWO*");
}

TEST_F (ControllerTest, NextAndPreviousStepAcrossBanksAndLoad)
{
    build();
    choose (0, 0);

    bar().showNextPreset();
    expectParameters (*processor, distinctValues (0.01f));
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "TWO");
    EXPECT_EQ (rows (view().getPresetList()), "ONE|TWO*"); // the marked row follows within a bank

    bar().showNextPreset(); // into the next bank: its list is shown with the preset marked
    expectParameters (*processor, distinctValues (0.02f));
    EXPECT_EQ (view().getShownBank(), 1);
    EXPECT_EQ (rows (view().getPresetList()), "THREE*|FOUR");
    EXPECT_EQ (rows (view().getBankList()), "LEAD|BASS*|User Presets");

    bar().showNextPreset();
    bar().showNextPreset();
    EXPECT_EQ (library->getCurrentPreset().name, "Mine");
    expectParameters (*processor, distinctValues (0.04f));
    EXPECT_FALSE (bar().hasNextPreset());
    EXPECT_FALSE (view().presetBar.getNextButton().isButtonEnabled());

    bar().showPreviousPreset();
    bar().showPreviousPreset();
    bar().showPreviousPreset();
    EXPECT_EQ (library->getCurrentPreset().name, "TWO");
    expectParameters (*processor, distinctValues (0.01f));
    EXPECT_EQ (rows (view().getPresetList()), "ONE|TWO*");
}

TEST_F (ControllerTest, AStepToAPresetThatCannotBeLoadedChangesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void (const juce::File&)> spoil;
    };

    const Case cases[] = {
        { "missing", [] (const juce::File& f) { f.deleteFile(); } },
        { "damaged", [] (const juce::File& f) { f.replaceWithData ("not a preset", 12); } },
        { "a folder now", [] (const juce::File& f) {
             f.deleteFile();
             f.createDirectory();
         } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        build();
        choose (0, 1); // TWO, the last of its bank
        const auto before = parameterValues (*processor);
        c.spoil (folder.factory ("02_BASS").getChildFile ("001_THREE.tavokpreset"));

        bar().showNextPreset();
        EXPECT_EQ (parameterValues (*processor), before);
        EXPECT_EQ (library->getCurrentPreset().name, "TWO");
        EXPECT_EQ (library->getCurrentPreset().bank, 0);
        EXPECT_EQ (view().presetBar.getCurrentPreset().name, "TWO");
        EXPECT_EQ (view().getShownBank(), 0);
        EXPECT_EQ (rows (view().getPresetList()), "ONE|TWO*");

        // The same from the other side.
        choose (1, 1);
        bar().showPreviousPreset();
        EXPECT_EQ (library->getCurrentPreset().name, "FOUR");
        expectParameters (*processor, distinctValues (0.03f));

        // A row whose file cannot be loaded changes nothing: the current preset keeps the
        // mark, and the browser says so.
        choosePreset (0);
        EXPECT_EQ (library->getCurrentPreset().name, "FOUR");
        expectParameters (*processor, distinctValues (0.03f));
        EXPECT_EQ (failure(), "Could not load \"THREE\".");
        EXPECT_EQ (rows (view().getPresetList()), "THREE|FOUR*");

        TearDown();
        folder.factory ("02_BASS").getChildFile ("001_THREE.tavokpreset").deleteRecursively();
        addPreset (folder.factory ("02_BASS"), "001_THREE", distinctValues (0.02f));
    }
}

TEST_F (ControllerTest, StepsPassOverEmptyBanksAndArrowsOnlyOfferStepsThatMove)
{
    folder.factory ("03_EMPTY").createDirectory();
    addPreset (folder.factory ("04_LAST"), "001_FIVE", distinctValues (0.05f));
    folder.factory ("05_EMPTY").createDirectory();
    folder.user().deleteRecursively();
    build();       // LEAD, BASS, EMPTY, LAST, EMPTY, User Presets (empty)
    choose (1, 1); // FOUR, followed by an empty bank
    ASSERT_TRUE (view().presetBar.getNextButton().isButtonEnabled());

    bar().showNextPreset();
    EXPECT_EQ (library->getCurrentPreset().name, "FIVE");
    expectParameters (*processor, distinctValues (0.05f));
    EXPECT_EQ (view().getShownBank(), 3);
    EXPECT_EQ (rows (view().getPresetList()), "FIVE*");

    // Only empty banks follow: no step, and the arrow says so.
    EXPECT_FALSE (bar().hasNextPreset());
    EXPECT_FALSE (view().presetBar.getNextButton().isButtonEnabled());
    const auto reads = provider->statesRead;
    bar().showNextPreset();
    EXPECT_EQ (provider->statesRead, reads);
    EXPECT_EQ (library->getCurrentPreset().name, "FIVE");

    // Back over the empty bank.
    EXPECT_TRUE (view().presetBar.getPreviousButton().isButtonEnabled());
    bar().showPreviousPreset();
    EXPECT_EQ (library->getCurrentPreset().name, "FOUR");
    expectParameters (*processor, distinctValues (0.03f));
    EXPECT_EQ (rows (view().getPresetList()), "THREE|FOUR*");

    // The first preset of all: no previous one.
    choose (0, 0);
    EXPECT_FALSE (view().presetBar.getPreviousButton().isButtonEnabled());
    EXPECT_TRUE (view().presetBar.getNextButton().isButtonEnabled());
}

// A host saves its session with a preset current and restores it into a new processor.
TEST_F (ControllerTest, ARestoredSessionNamesItsPresetInTheBar)
{
    addPreset (folder.factory ("03_PAD"), "001_WARM PAD", distinctValues (0.05f));
    addPreset (folder.factory ("03_PAD"), "002_GLASS PAD", distinctValues (0.06f));
    juce::MemoryBlock saved;
    const auto values = distinctValues (0.09f);

    {
        TavokAudioProcessor first;
        ASSERT_TRUE (first.getPresetLibrary()->selectPreset ("PAD", "GLASS PAD"));
        first.readParameterState (makeState (values).getData(), 220, true);
        first.getStateInformation (saved);
    }

    const auto barAfterRestoring = [] (const juce::MemoryBlock& state, juce::String& rowsShown) {
        TavokAudioProcessor restored;
        restored.setStateInformation (state.getData(), (int) state.getSize());
        expectParameters (restored, distinctValues (0.09f));

        FakeDataProvider dataProvider (restored);
        PresetManagerController browser (restored.getPresetLibrary(), &dataProvider, PresetBarStyle(),
                                         std::make_unique<ScriptedChooser>());
        browser.refreshPresetView();
        rowsShown = rows (browser.getView().getPresetList());
        return browser.getView().presetBar.getCurrentPreset();
    };

    juce::String rowsShown;
    const auto shown = barAfterRestoring (saved, rowsShown);
    EXPECT_EQ (shown.name, "GLASS PAD");
    EXPECT_TRUE (shown.valid);
    EXPECT_EQ (rowsShown, "WARM PAD|GLASS PAD*");

    // The preset is gone by now: its name, as the bar shows a preset that was not found.
    auto gone = juce::MemoryBlock (saved.getData(), 220);
    SessionPreset { "PAD", "GONE PAD", true }.appendTo (gone);
    const auto missing = barAfterRestoring (gone, rowsShown);
    EXPECT_EQ (missing.name, "GONE PAD");
    EXPECT_FALSE (missing.valid);
}

//==============================================================================
TEST_F (ControllerTest, ImportsOnlyPresetData)
{
    const auto values = distinctValues (0.07f);
    auto foreign = makePresetFileOf (values);
    PresetFileFormat::writeWord (static_cast<uint8_t*> (foreign.getData()) + 4, 0x4F746872); // another product

    struct Case
    {
        juce::String fileName;
        juce::MemoryBlock bytes;
        bool imported;
        juce::String shownName;
    };

    const Case cases[] = {
        { "Bare.tavokpreset", makeState (values), true, "Bare" },
        { "Whole.tavokpreset", makePresetFileOf (values), true, "Whole" },
        { "Foo.bar.tavokpreset", makePresetFileOf (values), true, "Foo.bar" },
        { "Take 2.5.TAVOKPRESET", makePresetFileOf (values), true, "Take 2.5" },
        { "01_Prefix.tavokpreset", makePresetFileOf (values), true, "01_Prefix" },
        { "Foreign.tavokpreset", foreign, false, {} },
        { "Short.tavokpreset", juce::MemoryBlock (makePresetFileOf (values).getData(), 16), false, {} },
        { "Bare219.tavokpreset", juce::MemoryBlock (makeState (values).getData(), 219), false, {} },
        { "Huge.tavokpreset", juce::MemoryBlock (PresetFileFormat::maxFileSize + 1, true), false, {} },
        { "Empty.tavokpreset", juce::MemoryBlock(), false, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fileName);
        build();
        choose (2, 0); // a user preset is shown and marked
        const auto before = parameterValues (*processor);
        const auto file = importFile (folder.base, c.fileName, c.bytes);

        panel().importClicked();
        ASSERT_TRUE (chooser->answer (file));

        if (c.imported)
        {
            expectParameters (*processor, values);
            EXPECT_FALSE (library->getCurrentPreset().valid);
            EXPECT_EQ (library->getCurrentPreset().name, c.shownName);
            EXPECT_EQ (view().presetBar.getCurrentPreset().name, c.shownName);
            EXPECT_EQ (rows (view().getPresetList()), "Mine"); // no row stays marked
            EXPECT_FALSE (view().getPanel().getSaveButton().isButtonEnabled());
            EXPECT_FALSE (view().presetBar.getPreviousButton().isButtonEnabled());
            EXPECT_FALSE (view().presetBar.getNextButton().isButtonEnabled());
            EXPECT_EQ (failure(), "");
        }
        else
        {
            EXPECT_EQ (parameterValues (*processor), before);
            EXPECT_EQ (library->getCurrentPreset().name, "Mine");
            EXPECT_TRUE (library->getCurrentPreset().valid);
            EXPECT_EQ (rows (view().getPresetList()), "Mine*");
            EXPECT_TRUE (failure().contains (c.fileName)) << failure();
        }

        // The imported file is not copied anywhere; the banks stay.
        EXPECT_EQ (library->getPresetsInBank (2).size(), 1);
        TearDown();
    }
}

TEST_F (ControllerTest, ImportRefusesAPipeWithoutWaitingForIt)
{
    build();
    const auto pipe = folder.base.getChildFile ("pipe.tavokpreset");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto before = parameterValues (*processor);

    panel().importClicked();
    ASSERT_TRUE (chooser->answer (pipe)); // would block for ever if the pipe were opened for reading

    EXPECT_EQ (parameterValues (*processor), before);
    EXPECT_EQ (failure(), "\"pipe.tavokpreset\" could not be read as a preset file.");
}

TEST_F (ControllerTest, CancellingEitherChooserChangesAndWritesNothing)
{
    build();
    choose (0, 0);
    const auto before = parameterValues (*processor);
    const auto files = PresetTestFolder::snapshot (folder.base);

    panel().importClicked();
    ASSERT_TRUE (chooser->answer ({}));
    panel().exportClicked();
    ASSERT_TRUE (chooser->answer ({}));

    EXPECT_EQ (parameterValues (*processor), before);
    EXPECT_EQ (library->getCurrentPreset().name, "ONE");
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), files);
    EXPECT_EQ (failure(), "");
}

//==============================================================================
TEST_F (ControllerTest, ExportWritesTheHeaderAndTheStateBlock)
{
    build();
    choose (1, 0);
    const auto target = folder.base.getChildFile ("out").getChildFile ("Sound.tavokpreset");
    target.getParentDirectory().createDirectory();

    panel().exportClicked();
    ASSERT_TRUE (chooser->answer (target));

    juce::MemoryBlock bytes;
    ASSERT_TRUE (target.loadFileAsData (bytes));
    ASSERT_EQ (bytes.getSize(), 236u);
    const auto* data = static_cast<const uint8_t*> (bytes.getData());
    EXPECT_EQ (PresetFileFormat::readWord (data), 0x4D6F7276u);
    EXPECT_EQ (PresetFileFormat::readWord (data + 4), 0x5665766Fu);
    EXPECT_EQ (PresetFileFormat::readWord (data + 8), 0x01000000u);
    EXPECT_EQ (PresetFileFormat::readWord (data + 12), 236u);

    for (size_t i = 0; i < 55; ++i)
        EXPECT_EQ (valueInState (data + 16, i), distinctValues (0.02f)[i]);

    // Neither the library nor the current preset changed; nothing else was left behind.
    EXPECT_EQ (library->getCurrentPreset().name, "THREE");
    EXPECT_EQ (target.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 1);
    EXPECT_EQ (failure(), "");
}

TEST_F (ControllerTest, AnExportedFileAlwaysEndsInThePresetExtension)
{
    build();
    const auto out = folder.base.getChildFile ("out");
    out.createDirectory();
    PresetTestFolder::write (out.getChildFile ("Taken.tavokpreset"), makePresetFileOf (distinctValues (0.09f)));
    PresetTestFolder::write (out.getChildFile ("Replace.tavokpreset"), makePresetFileOf (distinctValues (0.09f)));

    const auto exportTo = [this] (const juce::File& chosen) {
        panel().exportClicked();
        ASSERT_TRUE (chooser->answer (chosen));
    };

    exportTo (out.getChildFile ("Plain")); // typed without the extension
    EXPECT_TRUE (out.getChildFile ("Plain.tavokpreset").existsAsFile());
    EXPECT_FALSE (out.getChildFile ("Plain").exists());

    exportTo (out.getChildFile ("Take 2.5")); // a dot is not an extension
    EXPECT_TRUE (out.getChildFile ("Take 2.5.tavokpreset").existsAsFile());

    exportTo (out.getChildFile ("Upper.TAVOKPRESET")); // the extension in another case is kept
    EXPECT_TRUE (out.getChildFile ("Upper.TAVOKPRESET").existsAsFile());
    EXPECT_FALSE (out.getChildFile ("Upper.TAVOKPRESET.tavokpreset").exists());

    // Chosen with its extension, after the dialogue's warning: replaced.
    exportTo (out.getChildFile ("Replace.tavokpreset"));
    EXPECT_EQ (out.getChildFile ("Replace.tavokpreset").getSize(), 236);
    juce::MemoryBlock replaced;
    out.getChildFile ("Replace.tavokpreset").loadFileAsData (replaced);
    EXPECT_EQ (replaced, makePresetFileOf (parameterValues (*processor)));

    // Typed without it, where the completed name exists: the dialogue never warned about
    // that file, so it stays and the browser says why.
    const auto taken = PresetTestFolder::snapshot (out);
    exportTo (out.getChildFile ("Taken"));
    EXPECT_EQ (PresetTestFolder::snapshot (out), taken);
    EXPECT_EQ (failure(), "\"Taken.tavokpreset\" exists: choose it to replace it.");

    // The library finds exported files in any letter case.
    EXPECT_TRUE (out.getChildFile ("Upper.TAVOKPRESET").moveFileTo (folder.user().getChildFile ("Upper.TAVOKPRESET")));
    const auto rescanned = makeTestLibrary();
    EXPECT_TRUE (rescanned->findPreset ("Upper", rescanned->getUserBankIndex()).valid);
}

TEST_F (ControllerTest, AnExportThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    build();
    const auto out = folder.base.getChildFile ("out");
    PresetTestFolder::write (out.getChildFile ("Keep.tavokpreset"), juce::MemoryBlock ("old bytes", 9));
    const auto before = PresetTestFolder::snapshot (out);

    {
        ScopedFileSizeLimit limit (100); // less than a preset file
        panel().exportClicked();
        ASSERT_TRUE (chooser->answer (out.getChildFile ("Keep.tavokpreset")));
    }

    EXPECT_EQ (PresetTestFolder::snapshot (out), before); // old file whole, no temporary left
    EXPECT_EQ (failure(), "Could not write \"Keep.tavokpreset\".");

    // A folder in the way, and a folder that does not exist.
    for (const auto& target : { out.getChildFile ("Folder.tavokpreset"), out.getChildFile ("gone/x.tavokpreset") })
    {
        out.getChildFile ("Folder.tavokpreset").createDirectory();
        panel().exportClicked();
        ASSERT_TRUE (chooser->answer (target));
        EXPECT_TRUE (failure().startsWith ("Could not write")) << target.getFullPathName();
    }
}

TEST_F (ControllerTest, AChooserStillOpenWhenTheEditorClosesTakesItsBlockWithIt)
{
    build();
    panel().exportClicked(); // the chooser holds the file's bytes
    panel().importClicked();
    ASSERT_EQ (chooser->requests.size(), 2u);

    // The editor closes first (ASan and the leak detector watch what goes with it).
    const auto files = PresetTestFolder::snapshot (folder.base);
    controller.reset();
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), files);
}

//==============================================================================
TEST_F (ControllerTest, DeletingAFactoryPresetTouchesNothing)
{
    build();
    choose (0, 0);
    const auto files = PresetTestFolder::snapshot (folder.base);

    controller->deletePreset (0, 0);
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), files);
    EXPECT_EQ (rows (view().getPresetList()), "ONE*|TWO");
    EXPECT_EQ (failure(), "Could not delete \"ONE\".");
}

TEST (PresetManagerController, WithoutFactoryPresetsShowsTheUserBankAndTheNameAskedFor)
{
    juce::ScopedJuceInitialiser_GUI gui;
    PresetTestFolder folder;
    TavokAudioProcessor processor; // asks for LEAD / ASIAN LEAD, which is not there
    FakeDataProvider provider (processor);
    auto* library = processor.getPresetLibrary();

    PresetManagerController controller (library, &provider, PresetBarStyle(), std::make_unique<ScriptedChooser>());
    controller.refreshPresetView();

    auto& view = controller.getView();
    EXPECT_EQ (view.getShownBank(), 0);
    EXPECT_EQ (view.getBankList().getNumItems(), 1);
    EXPECT_TRUE (view.getBankList().getItem (0)->isSelected());
    EXPECT_EQ (view.getPresetList().getNumItems(), 0);
    EXPECT_EQ (view.presetBar.getCurrentPreset().name, "ASIAN LEAD");
    EXPECT_FALSE (view.presetBar.getCurrentPreset().valid);
}

TEST (JucePresetFileChooser, TheImportFilterTakesTheExtensionInAnyLetterCase)
{
    const juce::StringArray presets { "A.tavokpreset", "B.TAVOKPRESET", "c.TavokPreset", "Take 2.5.tavokPreset" };
    const juce::StringArray others { "notes.txt", "A.tavokpreset.txt", "tavokpreset", "A.tavokpresets" };

    // JUCE's own dialogue matches its wildcard ignoring case.
    const auto own = JucePresetFileChooser::makeFilter ("tavokpreset", false);
    EXPECT_EQ (own, "*.tavokpreset");
    const juce::WildcardFileFilter filter (own, {}, {});

    // zenity and kdialog take shell patterns, which keep letter case.
    const auto system = JucePresetFileChooser::makeFilter ("tavokpreset", true);

    for (const auto& name : presets)
    {
        EXPECT_TRUE (filter.isFileSuitable (juce::File ("/tmp").getChildFile (name))) << name;
        EXPECT_EQ (fnmatch (system.toRawUTF8(), name.toRawUTF8(), 0), 0) << system << " " << name;
    }

    for (const auto& name : others)
    {
        EXPECT_FALSE (filter.isFileSuitable (juce::File ("/tmp").getChildFile (name))) << name;
        EXPECT_NE (fnmatch (system.toRawUTF8(), name.toRawUTF8(), 0), 0) << system << " " << name;
    }
}

TEST (JucePresetFileChooser, ChoosersStartWhereTheUsersFilesAreNotInTheWorkingFolder)
{
    ScopedTemporaryFolder temporary;
    const auto home = temporary.folder.getChildFile ("home"), working = temporary.folder.getChildFile ("working");
    home.createDirectory();
    working.createDirectory();
    ScopedEnvironment environment;
    environment.set ("HOME", home.getFullPathName().toRawUTF8());
    const auto previousWorkingFolder = juce::File::getCurrentWorkingDirectory();
    working.setAsCurrentWorkingDirectory();

    // At first in the user's home folder (documents on Windows), not where the host runs.
    EXPECT_EQ (JucePresetFileChooser::getStartingFolder(), home);

    // Then where the last file was chosen, for every chooser of the process.
    const auto presets = temporary.folder.getChildFile ("shared presets");
    presets.createDirectory();
    JucePresetFileChooser::rememberChoice (presets.getChildFile ("Friend.tavokpreset"));
    EXPECT_EQ (JucePresetFileChooser::getStartingFolder(), presets);
    JucePresetFileChooser::rememberChoice ({}); // a cancelled chooser changes nothing
    EXPECT_EQ (JucePresetFileChooser::getStartingFolder(), presets);

    // A folder that is gone since is not offered.
    presets.deleteRecursively();
    EXPECT_EQ (JucePresetFileChooser::getStartingFolder(), home);

    previousWorkingFolder.setAsCurrentWorkingDirectory();
}
