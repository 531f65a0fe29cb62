/*
 * Tests the preset library over a temporary folder tree. It covers scanning factory banks and the
 * user bank into indexed records, selecting and stepping through presets, and saving, replacing
 * and deleting user presets. It also covers the name rules for saving, rescans that track the
 * current preset by its file, and the session record that brings a preset back. The current preset
 * is state shared by all these calls, and several tests check that a refused or failed call leaves
 * it exactly as it was. Snapshots of the tree before and after show that nothing was written.
 */
#include "presets/PresetLibrary.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

namespace
{
// Names joined with "|", so that a failure shows them.
juce::String namesIn (const PresetLibrary& library, int bank)
{
    juce::StringArray names;

    // An out-of-range bank gives an empty string, because getPresetsInBank then answers empty.
    for (const auto& record : library.getPresetsInBank (bank))
        names.add (record.name);

    return names.joinIntoString ("|");
}

juce::String bankNames (const PresetLibrary& library)
{
    juce::StringArray names;

    for (const auto& bank : library.getBanks())
        names.add (bank.name);

    return names.joinIntoString ("|");
}

void addPreset (const juce::File& folder, const juce::String& fileName, float value = 0.5f)
{
    // Each file's state is built from value, which lets firstValueOf later tell which write a file
    // holds.
    PresetTestFolder::write (folder.getChildFile (fileName + ".tavokpreset"), makePresetFile (value));
}

float firstValueOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    // Skips the header and reads the state's first value, the one makePresetFile and makeState set
    // from their argument.
    return valueInState (static_cast<const char*> (bytes.getData()) + PresetFileFormat::headerSize, 0);
}
}

TEST (PresetLibrary, WithoutAProductFolderHoldsAnEmptyUserBank)
{
    PresetTestFolder folder;
    ASSERT_FALSE (folder.product.exists());
    auto library = makeTestLibrary();

    ASSERT_EQ (library->getBanks().size(), 1);
    EXPECT_TRUE (library->getBanks()[0].user);
    EXPECT_EQ (library->getBanks()[0].name, "User Presets");
    EXPECT_EQ (library->getUserBankIndex(), 0);
    EXPECT_FALSE (library->getCurrentPreset().valid);
    EXPECT_EQ (library->getCurrentPreset().name, "missing preset");
    // With nothing selected, the current preset is invalid under "missing preset", and no step is
    // possible.
    EXPECT_FALSE (library->hasNextPreset());

    EXPECT_FALSE (library->selectPreset ("LEAD", "ASIAN LEAD"));
    EXPECT_FALSE (library->getCurrentPreset().valid);
    // A failed selectPreset still takes the name that was asked for, left invalid, so the name
    // shows what was not found.
    EXPECT_EQ (library->getCurrentPreset().name, "ASIAN LEAD");
    EXPECT_FALSE (folder.product.exists()); // scanning creates nothing
}

TEST (PresetLibrary, ScanListsBanksAndValidPresetsInOrder)
{
    PresetTestFolder folder;
    // Created out of order: the listing, not the file system, decides the order.
    addPreset (folder.factory ("02_BASS"), "002_SUB");
    addPreset (folder.factory ("02_BASS"), "001_ROUND");
    addPreset (folder.factory ("01_LEAD"), "01_Pad");
    // A 100-byte file is not preset data, so it is left out of the bank.
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("02_Broken.tavokpreset"), juce::MemoryBlock (100, true));
    addPreset (folder.factory ("01_LEAD"), "03_Pad");
    addPreset (folder.factory ("01_LEAD"), "04_ASIAN LEAD");
    // Preset content under another extension is not listed.
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("05_Notes.txt"), makePresetFile (0.5f));
    folder.factory ("03_EMPTY").createDirectory();
    // A folder without a prefix still becomes a bank, shown as "Unknown name".
    folder.factory ("NOPREFIX").createDirectory();
    // A preset lying directly in the factory folder belongs to no bank and is ignored.
    PresetTestFolder::write (folder.product.getChildFile ("Factory Presets/stray.tavokpreset"), makePresetFile (0.5f));
    addPreset (folder.user(), "01_Bass");
    addPreset (folder.user(), "Take 2.5");
    auto library = makeTestLibrary();

    // Banks follow the upper-case folder order, digits before letters, so NOPREFIX is last among
    // the factory banks. The empty bank keeps its place, and the user bank follows all of them at
    // index 4.
    EXPECT_EQ (bankNames (*library), juce::String ("LEAD|BASS|EMPTY|Unknown name|User Presets"));
    EXPECT_EQ (library->getUserBankIndex(), 4);
    EXPECT_EQ (namesIn (*library, 0), juce::String ("Pad|Pad|ASIAN LEAD"));
    EXPECT_EQ (namesIn (*library, 1), juce::String ("ROUND|SUB"));
    EXPECT_EQ (namesIn (*library, 2), "");
    // User presets keep the full file name, prefix included.
    EXPECT_EQ (namesIn (*library, 4), juce::String ("01_Bass|Take 2.5"));

    const auto banks = library->getBanks();

    for (int b = 0; b < banks.size(); ++b)
    {
        // A reference into the list itself: juce::Array's [] gives a copy.
        const auto& bank = banks.getReference (b);
        // Each bank and record carries its own position, its bank and its user flag, matching
        // where it sits in the lists.
        EXPECT_EQ (bank.index, b);

        for (int i = 0; i < bank.presets.size(); ++i)
        {
            const auto& record = bank.presets.getReference (i);
            EXPECT_TRUE (record.valid);
            EXPECT_EQ (record.index, i); // the broken file takes no index
            EXPECT_EQ (record.bank, b);
            EXPECT_EQ (record.user, bank.user);
        }
    }

    EXPECT_TRUE (library->getPresetsInBank (0)[2].path.endsWith ("04_ASIAN LEAD.tavokpreset"));

    // The first of two equal names is the one found.
    EXPECT_TRUE (library->selectPreset ("LEAD", "Pad"));
    EXPECT_EQ (library->getCurrentPreset().index, 0);
    // No name equals "pad" exactly, so the match ignores case and the first record found wins.
    EXPECT_EQ (library->findPreset ("pad", 0).index, 0);

    EXPECT_TRUE (library->selectPreset ("LEAD", "ASIAN LEAD"));
    EXPECT_TRUE (library->getCurrentPreset().valid);
    EXPECT_EQ (library->getCurrentPreset().index, 2);
    EXPECT_FALSE (library->selectPreset ("lead", "ASIAN LEAD")); // names match exactly
    EXPECT_EQ (library->getCurrentPreset().name, "ASIAN LEAD");
    // The failed selection keeps the preset name but drops validity.
    EXPECT_FALSE (library->getCurrentPreset().valid);

    // Out-of-range lookups answer empty and change nothing.
    EXPECT_TRUE (library->getPresetsInBank (9).isEmpty());
    EXPECT_EQ (library->getPresetName (0, 3), "");
    EXPECT_FALSE (library->findPreset ("Pad", -1).valid);
    EXPECT_EQ (library->readPresetFile (0, -1), nullptr);
    // BASS holds only two presets, so index 2 is out of range.
    EXPECT_FALSE (library->selectPresetAt (1, 2));

    const auto payload = library->loadPresetData (1, 0);
    ASSERT_NE (payload, nullptr);
    // loadPresetData hands back the state without its header, equal to the block the file was made
    // from.
    EXPECT_EQ (*payload, makeState (0.5f));
}

TEST (PresetLibrary, StepsThroughPresetsAcrossBanks)
{
    PresetTestFolder folder;
    addPreset (folder.factory ("01_A"), "1_a1");
    addPreset (folder.factory ("01_A"), "2_a2");
    folder.factory ("02_B").createDirectory();
    addPreset (folder.factory ("03_C"), "1_c1");
    auto library = makeTestLibrary(); // banks A, B (empty), C, User Presets (empty)

    const auto name = [&] { return library->getCurrentPreset().name; };

    // Invalid current preset: no step either way, and the name stays.
    EXPECT_FALSE (library->hasNextPreset());
    // A step that cannot be taken returns a record named "error" and leaves the current preset as
    // it was.
    EXPECT_EQ (library->selectNextPreset().name, "error");
    EXPECT_FALSE (library->selectNextPreset().valid);
    EXPECT_EQ (library->selectPreviousPreset().name, "error");
    EXPECT_EQ (name(), "missing preset");

    ASSERT_TRUE (library->selectPresetAt (0, 0));
    EXPECT_FALSE (library->hasPreviousPreset());
    EXPECT_EQ (library->selectPreviousPreset().name, "error");
    EXPECT_EQ (library->selectNextPreset().name, "a2");

    // The end of a bank followed by an empty bank: the step passes over it.
    EXPECT_TRUE (library->hasNextPreset());
    EXPECT_EQ (library->selectNextPreset().name, "c1");
    EXPECT_EQ (library->getCurrentPreset().bank, 2);

    // The last factory preset before an empty user bank: no next preset.
    EXPECT_FALSE (library->hasNextPreset());
    EXPECT_EQ (library->selectNextPreset().name, "error");
    EXPECT_EQ (name(), "c1");

    // Back from the first preset of a bank whose previous bank is empty: over it too.
    EXPECT_TRUE (library->hasPreviousPreset());
    EXPECT_EQ (library->selectPreviousPreset().name, "a2");
    ASSERT_TRUE (library->selectPresetAt (2, 0));

    // Once the user bank holds a preset, it follows the last factory preset.
    auto state = makeState (0.1f);
    // The save makes Mine current, so the factory preset is selected again before stepping.
    ASSERT_TRUE (library->savePreset (state, "Mine", 3));
    ASSERT_TRUE (library->selectPresetAt (2, 0));
    EXPECT_TRUE (library->hasNextPreset());
    const auto next = library->selectNextPreset();
    EXPECT_EQ (next.name, "Mine");
    EXPECT_EQ (next.bank, 3);
    EXPECT_FALSE (library->hasNextPreset());
    EXPECT_EQ (library->selectPreviousPreset().name, "c1");

    // An imported file becomes an invalid current preset under its own name.
    library->setCurrentPresetName ("My Sound.tavokpreset");
    EXPECT_FALSE (library->getCurrentPreset().valid);
    // The extension is dropped from the shown name.
    EXPECT_EQ (name(), "My Sound");
    EXPECT_FALSE (library->hasNextPreset());
}

TEST (PresetLibrary, FindingAStepSelectsNothingAndNamesWhereTheStepGoes)
{
    PresetTestFolder folder;
    addPreset (folder.factory ("01_A"), "1_a1");
    addPreset (folder.factory ("01_A"), "2_a2");
    folder.factory ("02_B").createDirectory();
    addPreset (folder.factory ("03_C"), "1_c1");
    addPreset (folder.user(), "Mine");
    auto library = makeTestLibrary(); // banks A, B (empty), C, User Presets

    // Compares only the fields that a step decides.
    const auto same = [] (const PresetRecord& a, const PresetRecord& b) {
        return a.valid == b.valid && a.name == b.name && a.bank == b.bank && a.index == b.index;
    };

    // From nowhere (the invalid start), then from each preset in turn.
    const std::pair<int, int> starts[] = { { -1, -1 }, { 0, 0 }, { 0, 1 }, { 2, 0 }, { 3, 0 } };

    // The start at -1 works only because it comes first. The library starts with no valid preset,
    // and the failed step leaves it so for the second direction.
    for (const auto& [bank, index] : starts)
    {
        for (const bool forward : { true, false })
        {
            SCOPED_TRACE (juce::String (bank) + "/" + juce::String (index) + (forward ? " next" : " previous"));

            // The select call in the previous round moved the current preset, so each round
            // selects its start again.
            if (bank >= 0)
            {
                ASSERT_TRUE (library->selectPresetAt (bank, index));
            }

            const auto before = library->getCurrentPreset();
            // A find call must leave the current preset untouched and match what the select call
            // then returns, including the "error" record at either end.
            const auto found = forward ? library->findNextPreset() : library->findPreviousPreset();
            EXPECT_TRUE (same (library->getCurrentPreset(), before));

            const auto selected = forward ? library->selectNextPreset() : library->selectPreviousPreset();
            EXPECT_TRUE (same (found, selected)) << found.name << " / " << selected.name;
        }
    }
}

TEST (PresetLibrary, SavesOverwritesAndDeletesUserPresets)
{
    PresetTestFolder folder;
    addPreset (folder.factory ("01_LEAD"), "001_ONE");
    auto library = makeTestLibrary();
    const auto user = library->getUserBankIndex();
    ASSERT_EQ (user, 1);

    // Only the user bank takes saves; a refused save leaves the block alone.
    const auto before = PresetTestFolder::snapshot (folder.base);

    // Bank -1, the factory bank 0, and bank 2 beyond the user bank are each refused.
    for (auto bank : { -1, 0, 2 })
    {
        auto state = makeState (0.2f);
        EXPECT_FALSE (library->savePreset (state, "Refused", bank)) << bank;
        // A refused save leaves the caller's block at 220 bytes, with no header added.
        EXPECT_EQ (state.getSize(), 220u);
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);

    // The first save creates the folder; the saved preset becomes current.
    auto state = makeState (0.2f);
    ASSERT_TRUE (library->savePreset (state, "Take 2.5", user));
    // A successful save puts the 16-byte header in front of the caller's block, and the file holds
    // exactly that block.
    EXPECT_EQ (state.getSize(), 236u);
    EXPECT_EQ (library->getCurrentPreset().name, "Take 2.5");
    EXPECT_TRUE (library->getCurrentPreset().valid);
    EXPECT_TRUE (library->getCurrentPreset().user);

    const auto file = folder.user().getChildFile ("Take 2.5.tavokpreset");
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    EXPECT_EQ (written, state);

    for (auto name : { "Alpha", "Beta", "Keep" })
    {
        auto block = makeState (0.3f);
        ASSERT_TRUE (library->savePreset (block, name, user));
    }

    // The user bank is listed in name order, not the order of saving.
    EXPECT_EQ (namesIn (*library, user), juce::String ("Alpha|Beta|Keep|Take 2.5"));

    // Saving under an existing name replaces that file.
    auto replacement = makeState (0.9f);
    ASSERT_TRUE (library->savePreset (replacement, "Keep", user));
    EXPECT_EQ (namesIn (*library, user), juce::String ("Alpha|Beta|Keep|Take 2.5"));
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("Keep.tavokpreset")), 0.9f);
    // Replacing keeps the same record, so the current preset stays at index 2.
    EXPECT_EQ (library->getCurrentPreset().index, 2);

    // Deleting the current preset leaves it invalid under its name; later ones move up.
    ASSERT_TRUE (library->selectPresetAt (user, 1));
    EXPECT_TRUE (library->deletePresetFile (user, 1));
    EXPECT_FALSE (folder.user().getChildFile ("Beta.tavokpreset").exists());
    EXPECT_FALSE (library->getCurrentPreset().valid);
    EXPECT_EQ (library->getCurrentPreset().name, "Beta");
    EXPECT_EQ (namesIn (*library, user), juce::String ("Alpha|Keep|Take 2.5"));
    // After Beta goes, Take 2.5 moves from index 3 to 2, and its record's index follows.
    EXPECT_EQ (library->getPresetsInBank (user)[2].index, 2);

    // Factory presets and missing records are never deleted.
    EXPECT_FALSE (library->deletePresetFile (0, 0));
    EXPECT_TRUE (folder.factory ("01_LEAD").getChildFile ("001_ONE.tavokpreset").exists());
    // Index 7 is past the end of the user bank.
    EXPECT_FALSE (library->deletePresetFile (user, 7));
}

TEST (PresetLibrary, NamesThatDifferOnlyInCaseAreOnePreset)
{
    PresetTestFolder folder;
    addPreset (folder.user(), "Lead 1", 0.1f);
    addPreset (folder.user(), "Pad", 0.2f);
    addPreset (folder.user(), "PAD", 0.3f); // two files made outside the instrument
    auto library = makeTestLibrary();
    const auto user = library->getUserBankIndex();

    // Lookups prefer the exact name.
    EXPECT_EQ (library->findPreset ("PAD", user).name, "PAD");
    EXPECT_EQ (library->findPreset ("Pad", user).name, "Pad");
    EXPECT_EQ (library->findPreset ("pad", user).name, "PAD"); // the first ignoring case
    EXPECT_EQ (library->findPreset ("LEAD 1", user).name, "Lead 1");

    auto state = makeState (0.7f);
    // A name that matches an existing one ignoring case writes into that file and keeps its
    // spelling. So there are still three files, and the current preset is named "Lead 1".
    ASSERT_TRUE (library->savePreset (state, "LEAD 1", user));
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 3);
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("Lead 1.tavokpreset")), 0.7f);
    EXPECT_EQ (library->getCurrentPreset().name, "Lead 1");
    EXPECT_TRUE (library->getCurrentPreset().valid);

    auto exact = makeState (0.8f);
    // With two case variants present, only the exact match is replaced, and PAD keeps its 0.3.
    ASSERT_TRUE (library->savePreset (exact, "Pad", user));
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("Pad.tavokpreset")), 0.8f);
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("PAD.tavokpreset")), 0.3f);
}

TEST (PresetLibrary, HostileNamesWriteAndDeleteNothing)
{
    PresetTestFolder folder;
    addPreset (folder.factory ("01_LEAD"), "001_ASIAN LEAD", 0.4f);
    addPreset (folder.user(), "Mine", 0.6f);
    PresetTestFolder::write (folder.base.getChildFile ("outside.tavokpreset"), makePresetFile (0.5f));
    auto library = makeTestLibrary();
    const auto user = library->getUserBankIndex();
    ASSERT_TRUE (library->selectPresetAt (user, 0));
    // Mine is selected first, so each refused save can be seen to leave the current preset alone.
    const auto before = PresetTestFolder::snapshot (folder.base);

    // Covers separators and parent steps, spaces and dots at either end, and device names with or
    // without an extension. Also covers names too long in characters or bytes, control characters,
    // characters refused on Windows, and bytes that are not UTF-8.
    const juce::String names[] = {
        "../Factory Presets/01_LEAD/001_ASIAN LEAD",
        "../../outside",
        folder.base.getChildFile ("outside").getFullPathName(),
        "sub/name",
        "back\\slash",
        "..",
        ".",
        "",
        " Mine",
        "Mine ",
        "Mine.",
        ".Mine",
        "CON",
        "con",
        "Prn",
        "aux.txt",
        "NUL",
        "COM1",
        "lpt9",
        "Com3.preset",
        "CON .x",
        // Windows opens these as devices too, so they would be written and never listed there.
        "COM0",
        "lpt0",
        juce::String (juce::CharPointer_UTF8 ("COM\xc2\xb9")),
        juce::String (juce::CharPointer_UTF8 ("lpt\xc2\xb3.x")),
        "CONIN$",
        "conout$.txt",
        // Within 128 characters but not within a file name's 255 bytes with the extension
        // and the temporary file's name.
        juce::String::repeatedString (juce::CharPointer_UTF8 ("\xe6\x97\xa5"), 80),
        juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\x9c"), 120),
        juce::String ("tab\there"),
        juce::String ("line\nbreak"),
        juce::String ("bell") + juce::String::charToString (7),
        juce::String ("del") + juce::String::charToString (0x7f),
        juce::String ("c1") + juce::String::charToString (0x85),
        juce::String::repeatedString ("a", 129),
        // Names that could not travel to Windows.
        "Bass: Deep",
        "Star*",
        "What?",
        "\"Quoted\"",
        "<Lead>",
        "Left > Right",
        "Pipe|Dream",
        // Bytes that are not UTF-8, held as they are by the string: a lead byte without
        // its continuation, overlong forms of "A", "/" and NUL, a surrogate, a code point
        // beyond U+10FFFF, a stray continuation byte.
        juce::String::fromUTF8 ("N\xc0N", 3),
        juce::String::fromUTF8 ("\xc1\x81", 2),
        juce::String::fromUTF8 ("a\xe0\x80\xaf"
                                "b",
                                5),
        juce::String::fromUTF8 ("x\xc0\x80y", 4),
        juce::String::fromUTF8 ("\xed\xa0\x80", 3),
        juce::String::fromUTF8 ("\xf4\x90\x80\x80", 4),
        juce::String::fromUTF8 ("Caf\x80", 4),
    };

    for (const auto& name : names)
    {
        auto state = makeState (0.9f);
        // Each save must fail before the header is added, keeping the block at 220 bytes.
        EXPECT_FALSE (library->savePreset (state, name, user)) << name;
        EXPECT_EQ (state.getSize(), 220u);
        EXPECT_EQ (library->getCurrentPreset().name, "Mine");
        EXPECT_TRUE (library->getCurrentPreset().valid);
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);

    // The limits themselves are names.
    for (const auto& name : { juce::String::repeatedString ("a", 128), juce::String ("COM10"), juce::String ("CONSOLE"), juce::String ("~Pad"),
                              juce::String::repeatedString (juce::CharPointer_UTF8 ("\xe6\x97\xa5"), 78),
                              juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\x9c"), 117),
                              juce::String ("Mine 2.0"), juce::String (juce::CharPointer_UTF8 ("\xc3\x9c"
                                                                                               "ber")) })
    {
        // 78 three-byte characters and 117 two-byte ones each make 234 bytes, within the 235-byte
        // limit; the 80 and 120 in the list above make 240. COM10 and CONSOLE only begin like
        // device names.
        auto state = makeState (0.9f);
        EXPECT_TRUE (library->savePreset (state, name, user)) << name;
        // The file is checked by joining the name onto the user folder's path, so it must exist
        // under exactly that name.
        EXPECT_TRUE (juce::File (folder.user().getFullPathName() + "/" + name + ".tavokpreset").existsAsFile()) << name;
    }
}

TEST (PresetLibrary, AFailedSaveReportsFalseAndKeepsTheCurrentPreset)
{
    PresetTestFolder folder;
    // A 10-byte file stands where the user folder belongs, so the save cannot create it.
    PresetTestFolder::write (folder.product.getChildFile ("User Presets"), juce::MemoryBlock (10, true));
    auto library = makeTestLibrary();

    auto state = makeState (0.5f);
    testing::internal::CaptureStdout();
    EXPECT_FALSE (library->savePreset (state, "Anything", library->getUserBankIndex()));
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Invalid path (pathname is file)\n");
    // A failed save does not rename the current preset to the name it was given.
    EXPECT_EQ (library->getCurrentPreset().name, "missing preset");
}

TEST (PresetLibrary, ASaveThatCouldNotWriteIsNotReportedAsDone)
{
    PresetTestFolder folder;
    addPreset (folder.user(), "Keep", 0.25f);
    auto library = makeTestLibrary();
    const auto user = library->getUserBankIndex();
    ASSERT_TRUE (library->selectPresetAt (user, 0));
    const auto before = PresetTestFolder::snapshot (folder.base);

    {
        ScopedFileSizeLimit limit (100); // less than a preset file
        auto over = makeState (0.75f);
        EXPECT_FALSE (library->savePreset (over, "Keep", user)); // a record named Keep exists all the same
        auto fresh = makeState (0.75f);
        EXPECT_FALSE (library->savePreset (fresh, "Fresh", user));
    }

    // Neither save changed anything on disk or in the list. No record for Fresh was added, and
    // Keep stays current.
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
    EXPECT_EQ (library->getCurrentPreset().name, "Keep");
    EXPECT_EQ (namesIn (*library, user), juce::String ("Keep"));
}

TEST (PresetLibrary, TheNameCheckSaysWhyAndCountsWhatTheFileSystemCounts)
{
    PresetTestFolder folder;
    auto library = makeTestLibrary();
    using Problem = PresetNameRule::NameProblem;
    const auto kanji = juce::String (juce::CharPointer_UTF8 ("\xe6\x97\xa5"));     // 3 bytes
    const auto smile = juce::String (juce::CharPointer_UTF8 ("\xf0\x9f\x98\x80")); // 4 bytes

    struct Case
    {
        juce::String name;
        Problem problem;
        // The offending character for unusableCharacter; 0 for every other problem.
        int32_t character;
        // The number of characters to remove for the name to fit, not bytes. For example, 79
        // three-byte characters take 237 bytes, 2 over 235, but dropping one leaves 234, so excess
        // is 1. 130 letters are 2 over the 128-character cap.
        size_t excess;
    };

    // A name may take 235 bytes: with "." and the extension, and "." + "-99.tmp" around it
    // for the temporary file, 255.
    const Case cases[] = {
        { "", Problem::empty, 0, 0 },
        { " Pad", Problem::spaceAtEdge, 0, 0 },
        { "Pad.", Problem::dotAtEdge, 0, 0 },
        { "..", Problem::dotAtEdge, 0, 0 },
        { "a/b", Problem::unusableCharacter, '/', 0 },
        { "Star*", Problem::unusableCharacter, '*', 0 },
        { juce::String ("tab\there"), Problem::unusableCharacter, '\t', 0 },
        { "COM1", Problem::deviceName, 0, 0 },
        { "aux.mid", Problem::deviceName, 0, 0 },
        { juce::String::repeatedString ("a", 128), Problem::none, 0, 0 },
        { juce::String::repeatedString ("a", 130), Problem::tooLong, 0, 2 },
        { juce::String::repeatedString (kanji, 78), Problem::none, 0, 0 },
        { juce::String::repeatedString (kanji, 79), Problem::tooLong, 0, 1 },
        { juce::String::repeatedString (kanji, 80), Problem::tooLong, 0, 2 },
        { juce::String::repeatedString (smile, 58), Problem::none, 0, 0 },
        { juce::String::repeatedString (smile, 59), Problem::tooLong, 0, 1 },
        { "x" + juce::String::repeatedString (kanji, 78), Problem::none, 0, 0 },
        { "xy" + juce::String::repeatedString (kanji, 78), Problem::tooLong, 0, 1 },
    };

    // Spaces or dots at an edge, separators, control characters and device names before an
    // extension each get their own problem. ".." counts as dots at the edge, not as empty, and
    // isValidPresetName answers true exactly when the check finds no problem. The 235 bytes plus
    // ".tavokpreset" (12) plus "." and "-99.tmp" (8) make 255.
    for (const auto& c : cases)
    {
        const auto check = library->checkPresetName (c.name);
        EXPECT_EQ (check.problem, c.problem) << c.name;
        EXPECT_EQ (check.character, c.character) << c.name;
        EXPECT_EQ (check.excess, c.excess) << c.name;
        EXPECT_EQ (library->isValidPresetName (c.name), c.problem == Problem::none) << c.name;
    }
}

TEST (PresetLibrary, TheCurrentPresetFollowsItsFileThroughRescansAndIsDroppedWhenItGoes)
{
    PresetTestFolder folder;
    addPreset (folder.user(), "Beta", 0.2f);
    addPreset (folder.user(), "Gamma", 0.3f);
    auto library = makeTestLibrary();
    const auto user = library->getUserBankIndex();
    ASSERT_TRUE (library->selectPresetAt (user, 0)); // Beta
    const auto scans = library->getRescanCount();

    // Another instance saves a preset that lists before it.
    addPreset (folder.user(), "Alpha", 0.1f);
    ASSERT_TRUE (library->rescanBank (user));
    // The count grows with each rescan.
    EXPECT_GT (library->getRescanCount(), scans);
    EXPECT_EQ (library->getCurrentPreset().name, "Beta");
    // The current preset follows its file, not its row: Alpha now lists first, so Beta moves from
    // index 0 to 1.
    EXPECT_EQ (library->getCurrentPreset().index, 1);
    EXPECT_EQ (library->findPresetFile (user, folder.user().getChildFile ("Gamma.tavokpreset").getFullPathName()), 2);

    // ... and deletes it: its name stays, but it no longer stands for a row.
    folder.user().getChildFile ("Beta.tavokpreset").deleteFile();
    ASSERT_TRUE (library->rescanBank (user));
    EXPECT_FALSE (library->getCurrentPreset().valid);
    EXPECT_EQ (library->getCurrentPreset().name, "Beta");
    EXPECT_EQ (library->findPresetFile (user, folder.user().getChildFile ("Beta.tavokpreset").getFullPathName()), -1);
    // An invalid current preset has no neighbours to step to in either direction.
    EXPECT_FALSE (library->hasNextPreset());
    EXPECT_FALSE (library->hasPreviousPreset());
}

TEST (PresetLibrary, SavingANewPresetNeverWritesOverAFile)
{
    PresetTestFolder folder;
    auto library = makeTestLibrary();
    const auto user = library->getUserBankIndex();

    // Written behind the library's back, after its scan, in another letter case.
    addPreset (folder.user(), "delta", 0.25f);
    // Looks on disk, ignoring case, so it finds a file the scan never saw. With no match it
    // returns a default File.
    EXPECT_EQ (library->findUserPresetFile ("Delta"), folder.user().getChildFile ("delta.tavokpreset"));
    EXPECT_EQ (library->findUserPresetFile ("Epsilon"), juce::File());
    const auto before = PresetTestFolder::snapshot (folder.base);

    auto state = makeState (0.75f);
    // With replacing turned off, a file of the same name in any letter case makes the save fail
    // before anything is written.
    EXPECT_FALSE (library->savePreset (state, "Delta", user, false));
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);

    // Replacing writes into the file that is there, not beside it.
    auto replacing = makeState (0.75f);
    ASSERT_TRUE (library->savePreset (replacing, "Delta", user));
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("delta.tavokpreset")), 0.75f);
    // The current preset takes the file's own spelling, "delta".
    EXPECT_EQ (library->getCurrentPreset().name, "delta");

    // A new name is written as a new file.
    auto fresh = makeState (0.5f);
    ASSERT_TRUE (library->savePreset (fresh, "Epsilon", user, false));
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("Epsilon.tavokpreset")), 0.5f);
    EXPECT_EQ (library->getCurrentPreset().name, "Epsilon");

    // The file level guards the last moment: a target that appeared after the check.
    const auto late = folder.user().getChildFile ("Late.tavokpreset");
    PresetTestFolder::write (late, makePresetFile (0.1f));
    // createFile refuses an existing target even when called directly and leaves that file's
    // content as it was.
    EXPECT_FALSE (PresetFolders::createFile (late, makePresetFile (0.9f)));
    EXPECT_FLOAT_EQ (firstValueOf (late), 0.1f);
    EXPECT_EQ (folder.user().findChildFiles (juce::File::findFiles, false, ".*").size(), 0); // no temporary file left
}

TEST (PresetLibrary, TheSessionPresetNamesTheCurrentPresetAndBringsItBack)
{
    PresetTestFolder folder;
    addPreset (folder.factory ("01_LEAD"), "001_ASIAN LEAD", 0.1f);
    addPreset (folder.factory ("03_PAD"), "002_GLASS PAD", 0.2f);
    addPreset (folder.user(), "Take 2.5", 0.3f);
    auto library = makeTestLibrary();

    ASSERT_TRUE (library->selectPreset ("PAD", "GLASS PAD"));
    // A library preset is recorded by bank and preset name with the flag set. An imported name has
    // no bank and the flag clear.
    EXPECT_EQ (library->getSessionPreset(), (SessionPreset { "PAD", "GLASS PAD", true }));
    library->setCurrentPresetName ("My Sound.tavokpreset");
    EXPECT_EQ (library->getSessionPreset(), (SessionPreset { "", "My Sound", false }));

    struct Case
    {
        SessionPreset stored;
        bool valid;
        juce::String name;
        int bank;
    };

    // Restoring needs the exact bank and preset name. With the flag clear, the name is not looked
    // up at all, so Take 2.5 stays invalid even though the user bank holds it. The banks here are
    // LEAD 0, PAD 1 and User Presets 2.
    const Case cases[] = {
        { { "PAD", "GLASS PAD", true }, true, "GLASS PAD", 1 },
        { { "User Presets", "Take 2.5", true }, true, "Take 2.5", 2 },
        { { "PAD", "GONE PAD", true }, false, "GONE PAD", -1 },   // shown as a preset not found
        { { "pad", "GLASS PAD", true }, false, "GLASS PAD", -1 }, // names match exactly
        { { "", "Take 2.5", false }, false, "Take 2.5", -1 },     // imported: by name alone
    };

    for (const auto& c : cases)
    {
        // Each case starts from the first preset, so one restore's result cannot carry into the
        // next.
        ASSERT_TRUE (library->selectPresetAt (0, 0));
        library->restoreSessionPreset (c.stored);
        const auto current = library->getCurrentPreset();
        EXPECT_EQ (current.valid, c.valid) << c.stored.presetName;
        EXPECT_EQ (current.name, c.name);

        // The bank is checked only where the restore finds a preset.
        if (c.bank >= 0)
        {
            EXPECT_EQ (current.bank, c.bank);
        }
    }
}
