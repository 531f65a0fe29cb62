#include "tests/browser/BrowserTestSupport.h"
#include "tests/toolkit/ImageTestSupport.h"

using namespace browsertest;

namespace
{
class ViewTest : public BrowserFixture
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 14; ++i)
            addPreset (folder.factory ("01_LEAD"), juce::String::formatted ("%03d_LEAD %d", i + 1, i + 1), distinctValues (0.0f));

        addPreset (folder.factory ("02_BASS"), "001_ROUND", distinctValues (0.01f));
        addPreset (folder.user(), "Alpha", distinctValues (0.02f));
        addPreset (folder.user(), "Beta", distinctValues (0.03f));
        addPreset (folder.user(), "Gamma", distinctValues (0.04f));
    }

    int user() const { return library->getUserBankIndex(); }

    void chooseUser (int index)
    {
        chooseBank (user());
        choosePreset (index);
    }

    juce::String failure() { return view().getFailureLine().isVisible() ? view().getFailureLine().getText() : juce::String(); }

    bool isChild (juce::Component& c, juce::Component& parent) { return c.getParentComponent() == &parent; }

    // The preset list's row that reads name.
    PMList::Item& row (const juce::String& name)
    {
        auto& list = view().getPresetList();

        for (int i = 0; i < list.getNumItems(); ++i)
            if (list.getItem (i)->getName() == name)
                return *list.getItem (i);

        ADD_FAILURE() << "no row " << name;
        return *list.getItem (0);
    }

    juce::MemoryBlock fileBytes (const juce::String& name)
    {
        juce::MemoryBlock bytes;
        folder.user().getChildFile (name + ".tavokpreset").loadFileAsData (bytes);
        return bytes;
    }
};
} // namespace

TEST_F (ViewTest, OpensOverTheEditorAndClosesOnAPressOutside)
{
    build();
    auto& editor = provider->editor;
    EXPECT_FALSE (view().isOpen());
    EXPECT_FALSE (isChild (view().getBackground(), editor));

    click (view().presetBar);
    EXPECT_TRUE (view().isOpen());
    // Background and view lie above everything, the view above the background.
    const auto count = editor.getNumChildComponents();
    EXPECT_EQ (editor.getChildComponent (count - 1), &view());
    EXPECT_EQ (editor.getChildComponent (count - 2), &view().getBackground());
    EXPECT_EQ (view().getBackground().getBounds(), editor.getLocalBounds());

    view().getBackground().mouseDown (widgettest::mouseAt (view().getBackground(), 5, 5));
    EXPECT_FALSE (view().isOpen());
    EXPECT_FALSE (isChild (view().getBackground(), editor));
    EXPECT_TRUE (isChild (view().presetBar, editor)); // the bar stays
}

TEST_F (ViewTest, ClosingWithADialogueOpenReleasesItsStateAndShowsNoDialogueAgain)
{
    build();
    chooseUser (0);
    bar().openBrowser();

    panel().saveAsClicked();
    EXPECT_TRUE (view().getSaveAsDialogue().holdsState());
    EXPECT_TRUE (isChild (view().getSaveAsDialogue(), view()));
    view().backgroundClicked();
    EXPECT_FALSE (view().getSaveAsDialogue().holdsState());
    EXPECT_FALSE (isChild (view().getSaveAsDialogue(), view()));

    bar().openBrowser();
    EXPECT_EQ (view().getNumChildComponents(), 4); // two lists, the panel, the (hidden) failure line
    view().getPresetList().itemDeleteRequested (1);
    EXPECT_TRUE (isChild (view().getDeleteDialogue(), view()));
    view().backgroundClicked();
    EXPECT_FALSE (isChild (view().getDeleteDialogue(), view()));
    EXPECT_TRUE (folder.user().getChildFile ("Beta.tavokpreset").existsAsFile());
}

TEST_F (ViewTest, TheEditorClosingWithTheBrowserAndADialogueOpenReleasesEverything)
{
    build();
    chooseUser (1);
    bar().openBrowser();
    panel().saveAsClicked();
    view().getSaveAsDialogue().getNameInput().setText ("Half typed", false);

    // ASan and JUCE's leak detector watch this: the controller goes while everything is
    // shown, and the editor is left with nothing of the browser.
    controller.reset();
    EXPECT_EQ (provider->editor.getNumChildComponents(), 0);

    build();
    chooseUser (0);
    bar().openBrowser();
    view().getPresetList().itemDeleteRequested (0);
    controller.reset();
    EXPECT_EQ (provider->editor.getNumChildComponents(), 0);
    EXPECT_TRUE (folder.user().getChildFile ("Alpha.tavokpreset").existsAsFile());
}

TEST_F (ViewTest, ChoosingABankShowsItsPresetsWithTheCurrentOneMarked)
{
    build();
    chooseUser (1);
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta*|Gamma");

    chooseBank (0);
    EXPECT_EQ (view().getPresetList().getNumItems(), 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_FALSE (view().getPresetList().getItem (i)->isSelected());
    EXPECT_FALSE (view().getPresetList().getItem (0)->hasTrash()); // factory presets cannot be deleted

    chooseBank (user());
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta*|Gamma");
    EXPECT_TRUE (view().getPresetList().getItem (0)->hasTrash());
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Beta"); // choosing a bank loads nothing
}

TEST_F (ViewTest, ScrollPositionsFollowTheirRules)
{
    build();
    chooseBank (0); // 14 rows in a 234-pixel list: it scrolls
    auto& presets = view().getPresetViewport();
    presets.setViewPosition (0, 60);
    ASSERT_EQ (presets.getViewPositionY(), 60);

    // Loading a preset of the shown bank keeps the position; another bank starts at the top.
    choosePreset (12);
    EXPECT_EQ (presets.getViewPositionY(), 60);
    view().selectBank (0);
    EXPECT_EQ (presets.getViewPositionY(), 60);
    chooseBank (1);
    EXPECT_EQ (presets.getViewPositionY(), 0);

    // A resize scrolls to the top.
    presets.setViewPosition (0, 40);
    presets.setSize (presets.getWidth(), presets.getHeight() - 1);
    EXPECT_EQ (presets.getViewPositionY(), 0);
}

TEST_F (ViewTest, ChoosingABankNeverScrollsTheBankList)
{
    for (int i = 3; i <= 8; ++i)
        folder.factory (juce::String::formatted ("%02d_MORE %d", i, i)).createDirectory();

    build (true); // nine banks in a 76-pixel list
    auto& banks = view().getBankViewport();
    ASSERT_EQ (view().getBankList().getHeight(), 9 * 24);
    banks.setViewPosition (0, 30);
    chooseBank (4);
    EXPECT_EQ (banks.getViewPositionY(), 30);
    EXPECT_EQ (view().getShownBank(), 4);
}

TEST_F (ViewTest, ABankShownWithoutTheUsersChoiceIsBroughtIntoViewWithItsPreset)
{
    for (int i = 3; i <= 8; ++i)
        folder.factory (juce::String::formatted ("%02d_MORE %d", i, i)).createDirectory();

    build (true); // nine banks in a 76-pixel list
    auto& banks = view().getBankViewport();
    auto& presets = view().getPresetViewport();
    const auto rowIsShown = [] (PMScrollableList& list, int row) {
        return row * 24 >= list.getViewPositionY() && (row + 1) * 24 <= list.getViewPositionY() + list.getMaximumVisibleHeight();
    };

    // The editor refreshes the browser on a user preset: its bank, the last, is in view.
    ASSERT_TRUE (library->selectPresetAt (user(), 2));
    controller->refreshPresetView();
    EXPECT_TRUE (rowIsShown (banks, user()));
    EXPECT_TRUE (rowIsShown (presets, 2));

    // Back from the first preset of BASS to the last of LEAD, the fourteenth row.
    chooseBank (1);
    choosePreset (0);
    bar().showPreviousPreset();
    ASSERT_EQ (library->getCurrentPreset().name, "LEAD 14");
    EXPECT_TRUE (rowIsShown (banks, 0));
    EXPECT_TRUE (rowIsShown (presets, 13));
}

TEST_F (ViewTest, WithoutAValidPresetTheListIsEmptyUntilABankIsShown)
{
    build();
    // The library's current preset is "missing preset": nothing to show yet.
    PresetManagerView fresh (library.get(), &provider->editor, controller.get(), PresetBarStyle());
    EXPECT_EQ (fresh.getShownBank(), -1);
    EXPECT_EQ (fresh.getPresetList().getNumItems(), 0);
    EXPECT_EQ (fresh.presetBar.getCurrentPreset().name, "missing preset");
    EXPECT_FALSE (fresh.presetBar.getPreviousButton().isButtonEnabled());
}

//==============================================================================
TEST_F (ViewTest, SaveWritesOverTheCurrentUserPresetAtOnce)
{
    build();
    chooseUser (1);
    EXPECT_TRUE (view().getPanel().getSaveButton().isButtonEnabled());
    processor->getParameters()[3]->setValueNotifyingHost (0.875f);

    panel().saveClicked();
    EXPECT_EQ (fileBytes ("Beta"), makePresetFileOf (parameterValues (*processor)));
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Beta");
    EXPECT_EQ (failure(), "");

    // Not offered for factory presets or without a valid preset.
    chooseBank (1);
    choosePreset (0);
    EXPECT_FALSE (view().getPanel().getSaveButton().isButtonEnabled());
}

TEST_F (ViewTest, ASaveThatFailsIsShownAndLeavesTheFileAsItWas)
{
    build();
    chooseUser (1);
    const auto before = PresetTestFolder::snapshot (folder.base);

    {
        ScopedFileSizeLimit limit (100);
        panel().saveClicked();
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
    EXPECT_EQ (failure(), "Could not save \"Beta\".");

    // The next action takes the line away.
    choosePreset (0);
    EXPECT_EQ (failure(), "");
}

TEST_F (ViewTest, SaveAsWritesANewPresetAndShowsIt)
{
    build();
    chooseBank (0);
    choosePreset (2); // LEAD 3, a factory preset
    bar().openBrowser();

    panel().saveAsClicked();
    auto& dialogue = view().getSaveAsDialogue();
    EXPECT_EQ (dialogue.getNameInput().getText(), "LEAD 3");
    EXPECT_TRUE (dialogue.getSaveButton().isVisible());
    EXPECT_TRUE (dialogue.getSaveButton().isButtonEnabled());

    dialogue.getNameInput().setText ("Delta", false);
    dialogue.textEditorTextChanged (dialogue.getNameInput());
    click (dialogue.getSaveButton());

    EXPECT_FALSE (view().getChildren().contains (&dialogue));
    EXPECT_FALSE (dialogue.holdsState());
    EXPECT_EQ (fileBytes ("Delta"), makePresetFileOf (distinctValues (0.0f)));
    EXPECT_EQ (view().getShownBank(), user());
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta|Delta*|Gamma");
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Delta");
    EXPECT_TRUE (view().getPanel().getSaveButton().isButtonEnabled());
}

TEST_F (ViewTest, OverwriteSavesIntoTheExistingPresetWhateverTheCase)
{
    build();
    chooseUser (2); // Gamma
    processor->getParameters()[0]->setValueNotifyingHost (0.25f);

    panel().saveAsClicked();
    auto& dialogue = view().getSaveAsDialogue();
    EXPECT_TRUE (dialogue.getOverwriteButton().isVisible()); // its own name: Overwrite
    EXPECT_FALSE (dialogue.getSaveButton().isVisible());

    dialogue.getNameInput().setText ("ALPHA", false);
    dialogue.textEditorTextChanged (dialogue.getNameInput());
    EXPECT_TRUE (dialogue.getOverwriteButton().isVisible());

    // Return does not overwrite; the button does.
    dialogue.textEditorReturnKeyPressed (dialogue.getNameInput());
    EXPECT_TRUE (dialogue.holdsState());
    click (dialogue.getOverwriteButton());

    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 3);
    EXPECT_EQ (fileBytes ("Alpha"), makePresetFileOf (parameterValues (*processor)));
    EXPECT_EQ (rows (view().getPresetList()), "Alpha*|Beta|Gamma");
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Alpha");
}

TEST_F (ViewTest, ASaveAsThatFailsIsShownAndWritesNothing)
{
    build();
    chooseUser (0);
    const auto before = PresetTestFolder::snapshot (folder.base);
    panel().saveAsClicked();
    auto& dialogue = view().getSaveAsDialogue();
    dialogue.getNameInput().setText ("Never", false);
    dialogue.textEditorTextChanged (dialogue.getNameInput());

    {
        ScopedFileSizeLimit limit (100);
        dialogue.textEditorReturnKeyPressed (dialogue.getNameInput());
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
    EXPECT_EQ (failure(), "Could not save \"Never\".");
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Alpha");
    EXPECT_FALSE (dialogue.holdsState());
}

TEST_F (ViewTest, DeletingAsksFirstAndThenRemovesTheFile)
{
    build();
    chooseUser (1);
    bar().openBrowser();
    auto& dialogue = view().getDeleteDialogue();

    click (view().getPresetList().getItem (1)->getTrashButton());
    EXPECT_TRUE (view().getChildren().contains (&dialogue));
    EXPECT_EQ (dialogue.getTitleLabel().getText(), "Delete preset?");
    EXPECT_EQ (dialogue.getTextLabel().getText(), "Beta");
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta*|Gamma"); // asking selects nothing

    click (dialogue.getCancelButton());
    EXPECT_FALSE (view().getChildren().contains (&dialogue));
    EXPECT_TRUE (folder.user().getChildFile ("Beta.tavokpreset").existsAsFile());

    click (view().getPresetList().getItem (1)->getTrashButton());
    click (dialogue.getDeleteButton());
    EXPECT_FALSE (view().getChildren().contains (&dialogue));
    EXPECT_FALSE (folder.user().getChildFile ("Beta.tavokpreset").exists());
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Gamma");

    // The deleted preset was the current one: its name stays, in the invalid colour, with
    // both arrows and Save disabled.
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Beta");
    EXPECT_FALSE (view().presetBar.getCurrentPreset().valid);
    EXPECT_FALSE (view().presetBar.getPreviousButton().isButtonEnabled());
    EXPECT_FALSE (view().presetBar.getNextButton().isButtonEnabled());
    EXPECT_FALSE (view().getPanel().getSaveButton().isButtonEnabled());
}

TEST_F (ViewTest, ADeletionThatFailsIsShownAndTheListStays)
{
    build();
    chooseUser (0);
    // After the scan, something else puts a folder where the preset file was.
    const auto file = folder.user().getChildFile ("Gamma.tavokpreset");
    file.deleteFile();
    file.getChildFile ("inside").create();

    view().getPresetList().itemDeleteRequested (2);
    click (view().getDeleteDialogue().getDeleteButton());
    EXPECT_TRUE (file.getChildFile ("inside").existsAsFile());
    EXPECT_EQ (rows (view().getPresetList()), "Alpha*|Beta|Gamma");
    EXPECT_EQ (failure(), "Could not delete \"Gamma\".");
}

//==============================================================================
// Another instance of the instrument shares the user folder.
TEST_F (ViewTest, ARowLoadsAndDeletesThePresetItShowsAfterAnotherInstanceSaved)
{
    build();
    chooseUser (1); // Beta
    bar().openBrowser();
    addPreset (folder.user(), "Aardvark", distinctValues (0.05f)); // saved by the other instance
    panel().saveClicked();                                         // the library rescans the bank
    EXPECT_EQ (rows (view().getPresetList()), "Aardvark|Alpha|Beta*|Gamma");

    click (row ("Gamma"));
    expectParameters (*processor, distinctValues (0.04f));
    EXPECT_EQ (library->getCurrentPreset().name, "Gamma");
    EXPECT_EQ (view().presetBar.getCurrentPreset().name, "Gamma");
    EXPECT_EQ (rows (view().getPresetList()), "Aardvark|Alpha|Beta|Gamma*");

    click (row ("Alpha").getTrashButton());
    EXPECT_EQ (view().getDeleteDialogue().getTextLabel().getText(), "Alpha");
    click (view().getDeleteDialogue().getDeleteButton());
    EXPECT_FALSE (folder.user().getChildFile ("Alpha.tavokpreset").exists());
    EXPECT_TRUE (folder.user().getChildFile ("Beta.tavokpreset").existsAsFile());
    EXPECT_EQ (rows (view().getPresetList()), "Aardvark|Beta|Gamma*");
}

TEST_F (ViewTest, PresetsSavedElsewhereAreSeenBeforeAnythingIsWritten)
{
    build();
    chooseBank (0);
    choosePreset (2); // LEAD 3, a factory preset
    const auto delta = makePresetFileOf (distinctValues (0.06f));
    PresetTestFolder::write (folder.user().getChildFile ("Delta.tavokpreset"), delta);

    // Opening the browser rescans the user bank.
    bar().openBrowser();
    chooseBank (user());
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta|Delta|Gamma");

    // Written after the browser opened: the save-as dialogue rescans as it opens, and asks
    // the disk as the name is typed.
    const auto epsilon = makePresetFileOf (distinctValues (0.07f));
    PresetTestFolder::write (folder.user().getChildFile ("Epsilon.tavokpreset"), epsilon);
    panel().saveAsClicked();
    auto& dialogue = view().getSaveAsDialogue();
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta|Delta|Epsilon|Gamma");

    for (const auto* name : { "Delta", "epsilon" })
    {
        dialogue.getNameInput().setText (name, false);
        dialogue.textEditorTextChanged (dialogue.getNameInput());
        EXPECT_TRUE (dialogue.getOverwriteButton().isVisible()) << name;
        dialogue.textEditorReturnKeyPressed (dialogue.getNameInput());
        EXPECT_TRUE (dialogue.holdsState());
    }

    // Appearing between the last keystroke and Return: Return turns Save into Overwrite
    // and writes nothing.
    dialogue.getNameInput().setText ("Zeta", false);
    dialogue.textEditorTextChanged (dialogue.getNameInput());
    ASSERT_TRUE (dialogue.getSaveButton().isButtonEnabled());
    const auto zeta = makePresetFileOf (distinctValues (0.08f));
    PresetTestFolder::write (folder.user().getChildFile ("zeta.tavokpreset"), zeta);
    dialogue.textEditorReturnKeyPressed (dialogue.getNameInput());
    EXPECT_TRUE (dialogue.holdsState());
    EXPECT_TRUE (dialogue.getOverwriteButton().isVisible());

    EXPECT_EQ (fileBytes ("Delta"), delta);
    EXPECT_EQ (fileBytes ("Epsilon"), epsilon);
    EXPECT_EQ (fileBytes ("zeta"), zeta);

    // Overwrite replaces them.
    dialogue.getNameInput().setText ("Delta", false);
    dialogue.textEditorTextChanged (dialogue.getNameInput());
    click (dialogue.getOverwriteButton());
    EXPECT_EQ (fileBytes ("Delta"), makePresetFileOf (distinctValues (0.0f)));
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta|Delta*|Epsilon|Gamma|zeta");
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 6);
}

TEST_F (ViewTest, TheMarkedRowIsTheCurrentPresetAndAClickOnItLoadsItAgain)
{
    build();
    chooseUser (0); // Alpha
    bar().openBrowser();

    // Next within the bank marks the preset stepped to, so the one left can be clicked.
    bar().showNextPreset();
    EXPECT_EQ (rows (view().getPresetList()), "Alpha|Beta*|Gamma");
    click (row ("Alpha"));
    EXPECT_EQ (library->getCurrentPreset().name, "Alpha");
    EXPECT_EQ (rows (view().getPresetList()), "Alpha*|Beta|Gamma");

    // After edits, a click on the marked row brings the stored sound back.
    processor->getParameters()[5]->setValueNotifyingHost (0.9f);
    click (row ("Alpha"));
    expectParameters (*processor, distinctValues (0.02f));
    EXPECT_EQ (rows (view().getPresetList()), "Alpha*|Beta|Gamma");

    // A row that cannot be loaded leaves the mark on the current preset.
    folder.user().getChildFile ("Gamma.tavokpreset").deleteFile();
    click (row ("Gamma"));
    EXPECT_EQ (failure(), "Could not load \"Gamma\".");
    EXPECT_EQ (rows (view().getPresetList()), "Alpha*|Beta|Gamma");
    expectParameters (*processor, distinctValues (0.02f));
}

//==============================================================================
TEST_F (ViewTest, PaintsTheFrameBandListBoxesAndBackgroundWhereTheyBelong)
{
    for (const bool narrow : { false, true })
    {
        SCOPED_TRACE (narrow ? "narrow" : "wide");
        build (narrow);
        const auto h = narrow ? 167 : 325;
        view().setBounds (0, 0, 322, h);
        const auto image = widgettest::paintToImage (view());

        // The header band (12, 12, 298, 40), square at the bottom.
        EXPECT_EQ (image.getPixelAt (20, 30), juce::Colour (0xff141414));
        EXPECT_EQ (image.getPixelAt (12, 51), juce::Colour (0xff141414));
        EXPECT_EQ (image.getPixelAt (309, 51), juce::Colour (0xff141414));
        // The list boxes (19, 70, 126, h - 91) and (152, 70, 150, h - 91), one pixel above
        // the lists; between them the frame's inside.
        EXPECT_EQ (image.getPixelAt (19 + 63, 70), juce::Colour (0xff2b2b2b));
        EXPECT_EQ (image.getPixelAt (152 + 75, 70), juce::Colour (0xff2b2b2b));
        EXPECT_EQ (image.getPixelAt (148, 100), juce::Colour (0xff202020));
        EXPECT_EQ (image.getPixelAt (152 + 75, h - 22), juce::Colour (0xff2b2b2b));
        EXPECT_EQ (image.getPixelAt (152 + 75, h - 20), juce::Colour (0xff202020));

        // The lists' rows: a marked row is 0xff555555 across its 24 pixels.
        chooseUser (1);
        view().setBounds (0, 0, 322, h);
        const auto rowsImage = widgettest::paintToImage (view());
        EXPECT_EQ (rowsImage.getPixelAt (152 + 40, 71 + 24 + 1), juce::Colour (0xff555555));
        EXPECT_EQ (rowsImage.getPixelAt (152 + 40, 71 + 48 - 1), juce::Colour (0xff555555));

        // The background dims the whole editor at opacity 0.6.
        view().getBackground().setSize (10, 10);
        const auto dim = widgettest::paintToImage (view().getBackground());
        EXPECT_EQ (dim.getPixelAt (5, 5).getARGB(), 0x99000000u);
        TearDown();
    }
}
