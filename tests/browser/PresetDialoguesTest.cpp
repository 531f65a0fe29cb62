/*
 * Tests the save-as and delete dialogues through BrowserFixture, over one factory preset and two
 * user presets. A test types by setting the name box's text without notification and then calling
 * the dialogue's text-changed callback itself. It reads what the dialogue offers with offer(),
 * which folds the visibility of Save and Overwrite and the enabled state of Save into one string.
 * Names are checked against the library's own isValidPresetName and findPreset, then saved and
 * loaded back; other tests cover Escape and Cancel, and the narrow layout's bounds and pixels.
 */
#include "tests/browser/BrowserTestSupport.h"

using namespace browsertest;

namespace
{
class DialoguesTest : public BrowserFixture
{
protected:
    // These are added before build(), which scans the folders as they stand; each preset gets its
    // own values, and the two user files are what the file counts below expect.
    void SetUp() override
    {
        addPreset (folder.factory ("01_LEAD"), "001_ASIAN LEAD", distinctValues (0.0f));
        addPreset (folder.user(), "My Bass", distinctValues (0.01f));
        addPreset (folder.user(), "Pad", distinctValues (0.02f));
    }

    // Opens the dialogue as the panel's button would; the second test relies on the view keeping
    // one dialogue object, so a reference taken earlier stays usable across openings.
    PMSaveAs& openSaveAs()
    {
        panel().saveAsClicked();
        return view().getSaveAsDialogue();
    }

    // setText is told not to notify, and the callback is made here once, which is where the
    // dialogue judges the name.
    static void type (PMSaveAs& dialogue, const juce::String& text)
    {
        dialogue.getNameInput().setText (text, false);
        dialogue.textEditorTextChanged (dialogue.getNameInput());
    }

    // Empty unless the failure line is visible, so text left on a hidden line is not read.
    juce::String failure() { return view().getFailureLine().isVisible() ? view().getFailureLine().getText() : juce::String(); }

    // "save", "save disabled" or "overwrite": what the dialogue offers.
    static std::string offer (PMSaveAs& dialogue)
    {
        const auto save = dialogue.getSaveButton().isVisible(), overwrite = dialogue.getOverwriteButton().isVisible();

        // Both shown or both hidden gets its own answer, so a check against any expected offer
        // fails plainly.
        if (save == overwrite)
            return "both or neither";

        if (overwrite)
            return "overwrite";

        return dialogue.getSaveButton().isButtonEnabled() ? "save" : "save disabled";
    }
};
} // namespace

TEST_F (DialoguesTest, SaveAsOffersExactlyWhatTheLibraryCanSave)
{
    build();
    auto& dialogue = openSaveAs();

    struct Case
    {
        juce::String name;
        const char* offered;
    };

    // Names that differ only in letter case are the same preset to the library, hence overwrite;
    // 128 letters pass and 129 do not.
    const Case cases[] = {
        { "", "save disabled" },
        { "A", "save disabled" },
        { "Ab", "save" },
        { "My Bass", "overwrite" },
        { "MY BASS", "overwrite" }, // the same preset to the library
        { "my bass", "overwrite" },
        { "pad", "overwrite" },
        { "My Bass 2", "save" },
        { "ASIAN LEAD", "save" }, // a factory name is free in the user bank
        { "../Factory Presets/01_LEAD/001_ASIAN LEAD", "save disabled" },
        { "sub/name", "save disabled" },
        { "back\\slash", "save disabled" },
        { "..", "save disabled" },
        { " Leading", "save disabled" },
        { "Trailing ", "save disabled" },
        { "Dot.", "save disabled" },
        { "CON", "save disabled" },
        { "lpt1", "save disabled" },
        { juce::String ("tab\there"), "save disabled" },
        { "Bass: Deep", "save disabled" },
        { "Star*", "save disabled" },
        { "What?", "save disabled" },
        { "\"Quoted\"", "save disabled" },
        { "<Lead>", "save disabled" },
        { "Pipe|Dream", "save disabled" },
        { "Take 2.5", "save" },
        { juce::String (juce::CharPointer_UTF8 ("\xc3\x9c"
                                                "ber")),
          "save" },
        { juce::String::repeatedString ("a", 128), "save" },
        { juce::String::repeatedString ("a", 129), "save disabled" },
    };

    for (const auto& c : cases)
    {
        type (dialogue, c.name);
        EXPECT_EQ (offer (dialogue), c.offered) << c.name;
        // Save must be offered exactly when the library accepts the name, the name has two
        // characters or more and no user preset has that name, which ties the dialogue to the
        // library's rules.
        EXPECT_EQ (offer (dialogue) == "save", library->isValidPresetName (c.name) && c.name.length() >= 2
                                                   && ! library->findPreset (c.name, library->getUserBankIndex()).valid)
            << c.name;
    }

    // Return does nothing while Save is disabled; the dialogue stays with its state.
    type (dialogue, "A");
    // Neither Return nor a click on the disabled Save saves: the dialogue keeps its state block,
    // and the user folder still holds only the two files from SetUp.
    dialogue.textEditorReturnKeyPressed (dialogue.getNameInput());
    click (dialogue.getSaveButton());
    EXPECT_TRUE (dialogue.holdsState());
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 2);
}

// Every name the dialogue offers Save for saves, is listed and loads back; every name it
// refuses says why, on the line under the box.
TEST_F (DialoguesTest, EveryNameOfferedSavesAndEveryRefusedOneSaysWhy)
{
    build();
    auto& dialogue = view().getSaveAsDialogue();
    const auto user = library->getUserBankIndex();
    const auto utf8 = [] (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); };
    const auto kanji = utf8 ("\xe6\x97\xa5"), umlaut = utf8 ("\xc3\x9c"), smile = utf8 ("\xf0\x9f\x98\x80");

    struct Case
    {
        juce::String name;
        juce::String reason; // empty: Save is offered
    };

    // A too-long line says how many characters to take off, for example 129 letters against the
    // 128 allowed gives 1; the allowed count differs by character, 128 for a letter but 78, 117
    // and 58 for the others.
    const Case cases[] = {
        { "", "Type a name for the preset." },
        { "A", "A name needs two characters or more." },
        { " Lead", "A name cannot begin or end with a space." },
        { "Lead.", "A name cannot begin or end with a dot." },
        { "..", "A name cannot begin or end with a dot." },
        { "sub/name", "A name cannot hold \"/\"." },
        { "back\\slash", "A name cannot hold \"\\\"." },
        { "Bass: Deep", "A name cannot hold \":\"." },
        { "Pipe|Dream", "A name cannot hold \"|\"." },
        { juce::String ("tab\there"), "A name cannot hold tabs or other control characters." },
        { "CON", "\"CON\" is kept by Windows for a device." },
        { "lpt0", "\"lpt0\" is kept by Windows for a device." },
        { "COM0.mid", "\"COM0\" is kept by Windows for a device." },
        { utf8 ("COM\xc2\xb9"), utf8 ("\"COM\xc2\xb9\" is kept by Windows for a device.") },
        { utf8 ("LPT\xc2\xb3"), utf8 ("\"LPT\xc2\xb3\" is kept by Windows for a device.") },
        { "CONIN$", "\"CONIN$\" is kept by Windows for a device." },
        { "conout$ .x", "\"conout$\" is kept by Windows for a device." },
        { juce::String::repeatedString ("a", 129), "Too long: take off 1 character." },
        { juce::String::repeatedString (kanji, 80), "Too long: take off 2 characters." },
        { juce::String::repeatedString (umlaut, 120), "Too long: take off 3 characters." },
        { juce::String::repeatedString (smile, 59), "Too long: take off 1 character." },
        { "Ab", "" },
        { "COM10", "" },
        { "Console", "" },
        { "Take 2.5", "" },
        { "~Pad", "" },
        { juce::String::repeatedString ("a", 128), "" },
        { juce::String::repeatedString (kanji, 78), "" },
        { juce::String::repeatedString (umlaut, 117), "" },
        { juce::String::repeatedString (smile, 58), "" },
    };

    // Raised by 1/64 for each case, which is exactly representable, so the equality after loading
    // holds; 30 cases reach 30/64, within the parameter's 0 to 1 range, and each saved preset
    // holds a sound that no earlier one had.
    float value = 0.0f;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // The dialogue takes the sound as it opens.
        value += 1.0f / 64.0f;
        processor->getParameters()[0]->setValueNotifyingHost (value);
        // Closing first makes each case open afresh, whether the case before saved or was left
        // open after a refusal.
        view().closeSaveAs();
        openSaveAs();
        type (dialogue, c.name);
        EXPECT_EQ (dialogue.getReason(), c.reason);

        if (c.reason.isNotEmpty())
        {
            EXPECT_EQ (offer (dialogue), "save disabled");
            continue;
        }

        ASSERT_EQ (offer (dialogue), "save");
        click (dialogue.getSaveButton());
        EXPECT_EQ (failure(), "");

        const auto saved = library->findPreset (c.name, user);
        ASSERT_TRUE (saved.valid);
        EXPECT_EQ (saved.name, c.name);
        // The saved preset is listed and marked as the current row.
        EXPECT_EQ (rows (view().getPresetList()).contains (c.name + "*"), true);

        // Parameter 0 is reset, so only loading the saved preset can bring its value back.
        processor->getParameters()[0]->setValueNotifyingHost (0.0f);
        choosePreset (saved.index);
        EXPECT_EQ (processor->getParameters()[0]->getValue(), value);
    }
}

TEST_F (DialoguesTest, OpeningShowsTheCurrentNameAndTheRightButton)
{
    build();
    // Bank 1 is the user bank here, the single factory bank being 0.
    chooseBank (1);
    choosePreset (0); // My Bass, a user preset
    // The box starts with the current preset's name; that name is taken in the user bank, hence
    // overwrite, while a factory name is free there, hence save.
    EXPECT_EQ (openSaveAs().getNameInput().getText(), "My Bass");
    EXPECT_EQ (offer (view().getSaveAsDialogue()), "overwrite");
    view().closeSaveAs();

    chooseBank (0);
    choosePreset (0); // ASIAN LEAD, a factory preset
    EXPECT_EQ (offer (openSaveAs()), "save");
}

TEST_F (DialoguesTest, EscapeClosesLikeCancelAndReleasesTheState)
{
    build();
    bar().openBrowser();

    // Escape first, then Cancel; both must release the state block and take the dialogue off the
    // view.
    for (const bool escape : { true, false })
    {
        auto& dialogue = openSaveAs();
        ASSERT_TRUE (dialogue.holdsState());
        ASSERT_TRUE (view().getChildren().contains (&dialogue));

        if (escape)
            dialogue.textEditorEscapeKeyPressed (dialogue.getNameInput());
        else
            click (dialogue.getCancelButton());

        EXPECT_FALSE (dialogue.holdsState());
        EXPECT_FALSE (view().getChildren().contains (&dialogue));
    }

    // Neither way wrote a file: the user folder still holds the two from SetUp.
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 2);
}

TEST_F (DialoguesTest, BothBoxesFitTheNarrowBrowser)
{
    build (true);
    view().setBounds (0, 0, 322, 167);
    auto& saveAs = view().getSaveAsDialogue();
    auto& confirm = view().getDeleteDialogue();
    // Both boxes sit 13 pixels in from each side of the 322 by 167 view: 322 - 26 = 296 and 167 -
    // 26 = 141.
    EXPECT_EQ (saveAs.getBounds(), juce::Rectangle<int> (13, 13, 296, 141));
    EXPECT_EQ (confirm.getBounds(), juce::Rectangle<int> (13, 13, 296, 141));

    // Save-as: the box spans y 42.5 to 120.5; the field lies on its light ground.
    saveAs.open (1, {}, std::make_unique<juce::MemoryBlock>());
    const auto image = widgettest::paintToImage (saveAs);
    // Rows 43 and 119 lie just inside the half-pixel edges and show the box, while rows 41 and 122
    // lie just outside and show the shading over the browser; row 70 falls inside the name field,
    // which spans y 61 to 85.
    EXPECT_EQ (image.getPixelAt (148, 43), juce::Colour (0xff333333));
    EXPECT_EQ (image.getPixelAt (148, 119), juce::Colour (0xff333333));
    EXPECT_EQ (image.getPixelAt (148, 41).getARGB(), 0xaa000000u);
    EXPECT_EQ (image.getPixelAt (148, 122).getARGB(), 0xaa000000u);
    EXPECT_EQ (image.getPixelAt (148, 70), juce::Colour (0xffeeeeee));
    EXPECT_EQ (saveAs.getNameInput().getBounds(), juce::Rectangle<int> (48, 61, 200, 24));
    // Cancel runs from 136 to 184, then an 8-pixel gap, then Save from 192 to 248, ending with the
    // name field's right edge at 48 + 200.
    EXPECT_EQ (saveAs.getSaveButton().getBounds(), juce::Rectangle<int> (192, 89, 56, 24));
    // Overwrite takes Save's place, as only one of them is shown at a time.
    EXPECT_EQ (saveAs.getOverwriteButton().getBounds(), saveAs.getSaveButton().getBounds());
    EXPECT_EQ (saveAs.getCancelButton().getBounds(), juce::Rectangle<int> (136, 89, 48, 24));

    // Delete: the box spans y 10.5 to 130.5.
    const auto box = widgettest::paintToImage (confirm);
    // The same pattern for the taller delete box: inside its edges at rows 11 and 129, shading at
    // rows 9 and 132.
    EXPECT_EQ (box.getPixelAt (148, 11), juce::Colour (0xff333333));
    EXPECT_EQ (box.getPixelAt (148, 129), juce::Colour (0xff333333));
    EXPECT_EQ (box.getPixelAt (148, 132).getARGB(), 0xaa000000u);
    EXPECT_EQ (box.getPixelAt (148, 9).getARGB(), 0xaa000000u);
    // Cancel ends at 205 and Delete starts at 215, 10 pixels apart.
    EXPECT_EQ (confirm.getDeleteButton().getBounds(), juce::Rectangle<int> (215, 96, 48, 24));
    EXPECT_EQ (confirm.getCancelButton().getBounds(), juce::Rectangle<int> (157, 96, 48, 24));
}
