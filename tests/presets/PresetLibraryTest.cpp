#include "presets/PresetLibrary.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

namespace
{
// Names joined with "|", so that a failure shows them.
juce::String namesIn (const PresetLibrary& library, int bank)
{
    juce::StringArray names;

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
    PresetTestFolder::write (folder.getChildFile (fileName + ".tavokpreset"), makePresetFile (value));
}

float firstValueOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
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
    EXPECT_FALSE (library->hasNextPreset());

    EXPECT_FALSE (library->selectPreset ("LEAD", "ASIAN LEAD"));
    EXPECT_FALSE (library->getCurrentPreset().valid);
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
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("02_Broken.tavokpreset"), juce::MemoryBlock (100, true));
    addPreset (folder.factory ("01_LEAD"), "03_Pad");
    addPreset (folder.factory ("01_LEAD"), "04_ASIAN LEAD");
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("05_Notes.txt"), makePresetFile (0.5f));
    folder.factory ("03_EMPTY").createDirectory();
    folder.factory ("NOPREFIX").createDirectory();
    PresetTestFolder::write (folder.product.getChildFile ("Factory Presets/stray.tavokpreset"), makePresetFile (0.5f));
    addPreset (folder.user(), "01_Bass");
    addPreset (folder.user(), "Take 2.5");
    auto library = makeTestLibrary();

    EXPECT_EQ (bankNames (*library), juce::String ("LEAD|BASS|EMPTY|Unknown name|User Presets"));
    EXPECT_EQ (library->getUserBankIndex(), 4);
    EXPECT_EQ (namesIn (*library, 0), juce::String ("Pad|Pad|ASIAN LEAD"));
    EXPECT_EQ (namesIn (*library, 1), juce::String ("ROUND|SUB"));
    EXPECT_EQ (namesIn (*library, 2), "");
    EXPECT_EQ (namesIn (*library, 4), juce::String ("01_Bass|Take 2.5"));

    const auto banks = library->getBanks();

    for (int b = 0; b < banks.size(); ++b)
    {
        // A reference into the list itself: juce::Array's [] gives a copy.
        const auto& bank = banks.getReference (b);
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
    EXPECT_EQ (library->findPreset ("pad", 0).index, 0);

    EXPECT_TRUE (library->selectPreset ("LEAD", "ASIAN LEAD"));
    EXPECT_TRUE (library->getCurrentPreset().valid);
    EXPECT_EQ (library->getCurrentPreset().index, 2);
    EXPECT_FALSE (library->selectPreset ("lead", "ASIAN LEAD")); // names match exactly
    EXPECT_EQ (library->getCurrentPreset().name, "ASIAN LEAD");
    EXPECT_FALSE (library->getCurrentPreset().valid);

    // Out-of-range lookups answer empty and change nothing.
    EXPECT_TRUE (library->getPresetsInBank (9).isEmpty());
    EXPECT_EQ (library->getPresetName (0, 3), "");
    EXPECT_FALSE (library->findPreset ("Pad", -1).valid);
    EXPECT_EQ (library->readPresetFile (0, -1), nullptr);
    EXPECT_FALSE (library->selectPresetAt (1, 2));

    const auto payload = library->loadPresetData (1, 0);
    ASSERT_NE (payload, nullptr);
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
    EXPECT_EQ (library->selectNextPreset().name, "error");
    EXPECT_FALSE (library->selectNextPreset().valid);
    EXPECT_EQ (library->selectPreviousPreset().name, "error");
    EXPECT_EQ (name(), "missing preset");

    ASSERT_TRUE (library->selectPresetAt (0, 0));
    EXPECT_EQ (library->selectPreviousPreset().name, "error");
    EXPECT_EQ (library->selectNextPreset().name, "a2");

    // The end of a bank followed by an empty bank that is not the last: a step is
    // offered but goes nowhere.
    EXPECT_TRUE (library->hasNextPreset());
    EXPECT_EQ (library->selectNextPreset().name, "a2");
    EXPECT_EQ (name(), "a2");

    // The end of the next-to-last bank before an empty user bank: no next preset.
    ASSERT_TRUE (library->selectPresetAt (2, 0));
    EXPECT_FALSE (library->hasNextPreset());
    EXPECT_EQ (library->selectNextPreset().name, "error");
    EXPECT_EQ (name(), "c1");

    // Back from the first preset of a bank whose previous bank is empty: unchanged.
    EXPECT_EQ (library->selectPreviousPreset().name, "c1");

    // Once the user bank holds a preset, it follows the last factory preset.
    auto state = makeState (0.1f);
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

    const auto same = [] (const PresetRecord& a, const PresetRecord& b) {
        return a.valid == b.valid && a.name == b.name && a.bank == b.bank && a.index == b.index;
    };

    // From nowhere (the invalid start), then from each preset in turn.
    const std::pair<int, int> starts[] = { { -1, -1 }, { 0, 0 }, { 0, 1 }, { 2, 0 }, { 3, 0 } };

    for (const auto& [bank, index] : starts)
    {
        for (const bool forward : { true, false })
        {
            SCOPED_TRACE (juce::String (bank) + "/" + juce::String (index) + (forward ? " next" : " previous"));

            if (bank >= 0)
            {
                ASSERT_TRUE (library->selectPresetAt (bank, index));
            }

            const auto before = library->getCurrentPreset();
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

    for (auto bank : { -1, 0, 2 })
    {
        auto state = makeState (0.2f);
        EXPECT_FALSE (library->savePreset (state, "Refused", bank)) << bank;
        EXPECT_EQ (state.getSize(), 220u);
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);

    // The first save creates the folder; the saved preset becomes current.
    auto state = makeState (0.2f);
    ASSERT_TRUE (library->savePreset (state, "Take 2.5", user));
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

    EXPECT_EQ (namesIn (*library, user), juce::String ("Alpha|Beta|Keep|Take 2.5"));

    // Saving under an existing name replaces that file.
    auto replacement = makeState (0.9f);
    ASSERT_TRUE (library->savePreset (replacement, "Keep", user));
    EXPECT_EQ (namesIn (*library, user), juce::String ("Alpha|Beta|Keep|Take 2.5"));
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("Keep.tavokpreset")), 0.9f);
    EXPECT_EQ (library->getCurrentPreset().index, 2);

    // Deleting the current preset leaves it invalid under its name; later ones move up.
    ASSERT_TRUE (library->selectPresetAt (user, 1));
    EXPECT_TRUE (library->deletePresetFile (user, 1));
    EXPECT_FALSE (folder.user().getChildFile ("Beta.tavokpreset").exists());
    EXPECT_FALSE (library->getCurrentPreset().valid);
    EXPECT_EQ (library->getCurrentPreset().name, "Beta");
    EXPECT_EQ (namesIn (*library, user), juce::String ("Alpha|Keep|Take 2.5"));
    EXPECT_EQ (library->getPresetsInBank (user)[2].index, 2);

    // Factory presets and missing records are never deleted.
    EXPECT_FALSE (library->deletePresetFile (0, 0));
    EXPECT_TRUE (folder.factory ("01_LEAD").getChildFile ("001_ONE.tavokpreset").exists());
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
    ASSERT_TRUE (library->savePreset (state, "LEAD 1", user));
    EXPECT_EQ (folder.user().getNumberOfChildFiles (juce::File::findFiles), 3);
    EXPECT_FLOAT_EQ (firstValueOf (folder.user().getChildFile ("Lead 1.tavokpreset")), 0.7f);
    EXPECT_EQ (library->getCurrentPreset().name, "Lead 1");
    EXPECT_TRUE (library->getCurrentPreset().valid);

    auto exact = makeState (0.8f);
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
    const auto before = PresetTestFolder::snapshot (folder.base);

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
        EXPECT_FALSE (library->savePreset (state, name, user)) << name;
        EXPECT_EQ (state.getSize(), 220u);
        EXPECT_EQ (library->getCurrentPreset().name, "Mine");
        EXPECT_TRUE (library->getCurrentPreset().valid);
    }

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);

    // The limits themselves are names.
    for (const auto& name : { juce::String::repeatedString ("a", 128), juce::String ("COM10"), juce::String ("CONSOLE"), juce::String ("~Pad"),
                              juce::String ("Mine 2.0"), juce::String (juce::CharPointer_UTF8 ("\xc3\x9c"
                                                                                               "ber")) })
    {
        auto state = makeState (0.9f);
        EXPECT_TRUE (library->savePreset (state, name, user)) << name;
        EXPECT_TRUE (juce::File (folder.user().getFullPathName() + "/" + name + ".tavokpreset").existsAsFile()) << name;
    }
}

TEST (PresetLibrary, AFailedSaveReportsFalseAndKeepsTheCurrentPreset)
{
    PresetTestFolder folder;
    PresetTestFolder::write (folder.product.getChildFile ("User Presets"), juce::MemoryBlock (10, true));
    auto library = makeTestLibrary();

    auto state = makeState (0.5f);
    testing::internal::CaptureStdout();
    EXPECT_FALSE (library->savePreset (state, "Anything", library->getUserBankIndex()));
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Invalid path (pathname is file)\n");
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

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
    EXPECT_EQ (library->getCurrentPreset().name, "Keep");
    EXPECT_EQ (namesIn (*library, user), juce::String ("Keep"));
}
