/*
 * Checks how the processor uses its preset library: on construction it scans a temporary product
 * folder set up by PresetTestFolder, names the start-up preset without applying its values, cleans
 * imported values, and stores the current preset as a record after the parameter values in host
 * sessions. Most tests create the JUCE initialiser and then the folder before any processor,
 * because the folder redirects TAVOK_DATA_DIR and the processor's scan must see only the files the
 * test wrote. The last test checks SessionPreset's byte format on its own, with no processor.
 */
#include "presets/PresetLibrary.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace
{
// Compares each value to its default exactly and prints the parameter name (up to 64 characters)
// on failure. Tests use it to show that a preset was named but its values were never applied.
void expectAllDefaults (TavokAudioProcessor& processor)
{
    for (auto* parameter : processor.getParameters())
        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue()) << parameter->getName (64);
}
}

TEST (ProcessorPresetLibrary, SelectsTheInitialPresetByNameWithoutLoadingIt)
{
    juce::ScopedJuceInitialiser_GUI juce;
    PresetTestFolder folder;
    // The two banks hold files with the same name but different values (0.9 and 0.1). The
    // expectations below show that the first bank wins and that neither file's values reach the
    // parameters.
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("001_ASIAN LEAD.tavokpreset"), makePresetFile (0.9f));
    PresetTestFolder::write (folder.factory ("02_BASS").getChildFile ("001_ASIAN LEAD.tavokpreset"), makePresetFile (0.1f));

    TavokAudioProcessor processor;
    auto* library = processor.getPresetLibrary();
    ASSERT_NE (library, nullptr);

    const auto current = library->getCurrentPreset();
    EXPECT_TRUE (current.valid);
    EXPECT_EQ (current.name, "ASIAN LEAD");
    EXPECT_EQ (current.bank, 0);
    EXPECT_EQ (library->getBanks()[current.bank].name, "LEAD");
    // The two factory banks take indices 0 and 1, so the user bank comes after them at 2.
    EXPECT_EQ (library->getUserBankIndex(), 2);
    expectAllDefaults (processor);
}

TEST (ProcessorPresetLibrary, WithoutFactoryPresetsTheInitialPresetIsAMissingName)
{
    juce::ScopedJuceInitialiser_GUI juce;
    PresetTestFolder folder;
    // Taken before the processor exists, so any folder or file that the scan or the destructor
    // creates, even an empty user folder, makes the final comparison fail.
    const auto before = PresetTestFolder::snapshot (folder.base);

    {
        TavokAudioProcessor processor;
        const auto current = processor.getPresetLibrary()->getCurrentPreset();
        EXPECT_FALSE (current.valid);
        EXPECT_EQ (current.name, "ASIAN LEAD");
        // No folder exists here, yet one bank is still listed.
        EXPECT_EQ (processor.getPresetLibrary()->getBanks().size(), 1);
        expectAllDefaults (processor);
    }

    // Neither the scan nor the destruction wrote or deleted anything.
    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
}

TEST (ProcessorPresetLibrary, DestroyingTheProcessorLeavesEveryPresetFile)
{
    juce::ScopedJuceInitialiser_GUI juce;
    PresetTestFolder folder;
    PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("001_ASIAN LEAD.tavokpreset"), makePresetFile (0.9f));
    PresetTestFolder::write (folder.user().getChildFile ("Mine.tavokpreset"), makePresetFile (0.3f));
    const auto before = PresetTestFolder::snapshot (folder.base);

    // Held by unique_ptr so destruction happens at a known point, before the final snapshot.
    auto processor = std::make_unique<TavokAudioProcessor>();
    // With one factory bank at index 0, bank 1 is the user bank, holding only Mine.
    ASSERT_EQ (processor->getPresetLibrary()->getPresetsInBank (1).size(), 1);
    processor.reset();

    EXPECT_EQ (PresetTestFolder::snapshot (folder.base), before);
}

// Preset files travel between users: whatever values a file holds, the parameters end up
// with usable ones.
TEST (ProcessorPresetLibrary, ImportedPresetValuesAreMadeSafe)
{
    juce::ScopedJuceInitialiser_GUI juce;
    PresetTestFolder folder;
    TavokAudioProcessor processor;
    auto& library = *processor.getPresetLibrary();

    // Slots 0 to 5 each hold a different kind of bad value. Non-finite values must fall back to
    // the default, out-of-range values must clamp (-0.5 to 0, 1.5 to 1), and the denormal need
    // only end up non-negative. The remaining 49 slots keep 0.25.
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    std::vector<float> values (55, 0.25f);
    values[0] = nan;
    values[1] = infinity;
    values[2] = -infinity;
    values[3] = -0.5f;
    values[4] = 1.5f;
    values[5] = std::numeric_limits<float>::denorm_min();
    const auto state = makeState (values);

    auto withHeader = state;
    library.addPresetHeader (withHeader);

    // Runs the same checks on a headed file and on a bare 220-byte block (55 values × 4 bytes), so
    // both forms that parsePresetData accepts are cleaned the same way.
    for (const auto& file : { withHeader, state })
    {
        const auto payload = library.parsePresetData (file.getData(), (int) file.getSize());
        ASSERT_NE (payload, nullptr);
        processor.readParameterState (payload->getData(), (int) payload->getSize(), true);

        const auto& parameters = processor.getParameters();

        for (int i : { 0, 1, 2 })
            EXPECT_EQ (parameters[i]->getValue(), parameters[i]->getDefaultValue()) << i;

        EXPECT_EQ (parameters[3]->getValue(), 0.0f);
        EXPECT_EQ (parameters[4]->getValue(), 1.0f);
        EXPECT_GE (parameters[5]->getValue(), 0.0f);

        for (int i = 6; i < 55; ++i)
            EXPECT_EQ (parameters[i]->getValue(), 0.25f) << i;
    }
}

//==============================================================================
namespace
{
// Keeps parameter order, so comparing two vectors compares every parameter at the same index.
std::vector<float> valuesOf (TavokAudioProcessor& processor)
{
    std::vector<float> values;

    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());

    return values;
}

// Sets parameter i to (2i+1)/128, for example 1/128 for i=0 and 109/128 for i=54. These are exact
// in float, all different and inside 0..1, so a lost or swapped value shows in an exact
// comparison.
void setDistinctValues (TavokAudioProcessor& processor)
{
    for (int i = 0; i < processor.getParameters().size(); ++i)
        processor.getParameters()[i]->setValueNotifyingHost ((float) (2 * i + 1) / 128.0f);
}

// A product folder with the start-up preset, a pad bank and a user preset.
struct SessionFolder
{
    // Members are built in declaration order, so the JUCE initialiser and the redirected folder
    // exist before these writes. With no 02 bank here, LEAD is bank 0 and PAD is bank 1.
    SessionFolder()
    {
        PresetTestFolder::write (folder.factory ("01_LEAD").getChildFile ("001_ASIAN LEAD.tavokpreset"), makePresetFile (0.9f));
        PresetTestFolder::write (folder.factory ("03_PAD").getChildFile ("002_GLASS PAD.tavokpreset"), makePresetFile (0.2f));
    }

    juce::ScopedJuceInitialiser_GUI juce;
    PresetTestFolder folder;
};
}

// The saved state is the 220-byte parameter block followed by a preset record. Each block below
// restores a differently shaped session into a fresh processor.
TEST (ProcessorPresetLibrary, HostStateNamesTheCurrentPresetAfterTheValues)
{
    SessionFolder session;
    juce::MemoryBlock saved;
    std::vector<float> values;

    {
        TavokAudioProcessor processor;
        ASSERT_TRUE (processor.getPresetLibrary()->selectPreset ("PAD", "GLASS PAD"));
        // GLASS PAD's values (0.2) are overwritten, so the restored values must come from the
        // session, not from reloading the named preset.
        setDistinctValues (processor); // edited after it was loaded
        values = valuesOf (processor);
        processor.getStateInformation (saved);
    }

    // A new processor, as a host restoring its session makes one.
    {
        TavokAudioProcessor processor;
        processor.setStateInformation (saved.getData(), (int) saved.getSize());
        EXPECT_EQ (valuesOf (processor), values);
        const auto current = processor.getPresetLibrary()->getCurrentPreset();
        EXPECT_TRUE (current.valid);
        EXPECT_EQ (current.name, "GLASS PAD");
        EXPECT_EQ (current.bank, 1);
    }

    // A bare state block, as older sessions hold: every value, and the preset named at
    // start stays.
    {
        TavokAudioProcessor processor;
        // Only the 220-byte parameter block is passed, leaving out the preset record.
        processor.setStateInformation (saved.getData(), 220);
        EXPECT_EQ (valuesOf (processor), values);
        EXPECT_EQ (processor.getPresetLibrary()->getCurrentPreset().name, "ASIAN LEAD");
        EXPECT_TRUE (processor.getPresetLibrary()->getCurrentPreset().valid);
    }

    // A session naming a preset that is gone: its name, as a preset that was not found.
    {
        // The same values with a new record naming a preset that does not exist in the folder.
        auto gone = juce::MemoryBlock (saved.getData(), 220);
        SessionPreset { "PAD", "GONE PAD", true }.appendTo (gone);
        TavokAudioProcessor processor;
        processor.setStateInformation (gone.getData(), (int) gone.getSize());
        EXPECT_EQ (valuesOf (processor), values);
        EXPECT_FALSE (processor.getPresetLibrary()->getCurrentPreset().valid);
        EXPECT_EQ (processor.getPresetLibrary()->getCurrentPreset().name, "GONE PAD");
    }
}

// The host thread restores a session and then saves one before the message thread has run. This
// checks that the save still carries the restored record even though the library has not taken it
// yet.
TEST (ProcessorPresetLibrary, ASessionRestoredOffTheMessageThreadIsNamedUntilTheLibraryTakesIt)
{
    SessionFolder session;
    TavokAudioProcessor processor;
    juce::MemoryBlock state;
    processor.writeParameterState (state, false);
    SessionPreset { "PAD", "GLASS PAD", true }.appendTo (state);

    // Hosts may restore and save sessions on threads of their own; the library lives on
    // the message thread, which takes the restored preset when it next runs.
    juce::MemoryBlock savedMeanwhile;
    std::thread host ([&] {
        processor.setStateInformation (state.getData(), (int) state.getSize());
        processor.getStateInformation (savedMeanwhile);
    });
    host.join();

    // The message thread never ran between the restore and here, so the library still shows the
    // start-up preset.
    EXPECT_EQ (processor.getPresetLibrary()->getCurrentPreset().name, "ASIAN LEAD");
    // Guards the pointer offset and size subtraction below, which assume a record follows the 220
    // bytes.
    ASSERT_GT (savedMeanwhile.getSize(), 220u);
    EXPECT_EQ (SessionPreset::readFrom (static_cast<const char*> (savedMeanwhile.getData()) + 220, savedMeanwhile.getSize() - 220),
               (SessionPreset { "PAD", "GLASS PAD", true }));
}

TEST (ProcessorPresetLibrary, TheStoredPresetIsReadOnlyWhenWhole)
{
    juce::MemoryBlock whole;
    // The name mixes a two-byte UTF-8 sequence, spaces and a dot, so non-ASCII names must survive
    // the round trip.
    const SessionPreset preset { "PAD", juce::String (juce::CharPointer_UTF8 ("\xc3\x9c"
                                                                              "ber Pad 2.0")),
                                 true };
    preset.appendTo (whole);
    const auto* bytes = static_cast<const uint8_t*> (whole.getData());

    EXPECT_EQ (SessionPreset::readFrom (bytes, whole.getSize()), preset);

    auto extra = whole;
    extra.append ("more", 4);
    EXPECT_EQ (SessionPreset::readFrom (extra.getData(), extra.getSize()), preset); // later bytes are ignored

    // Every strict prefix, including an empty one, is rejected, so a cut-off session never yields
    // a partial name.
    for (size_t cut = 0; cut < whole.getSize(); ++cut)
        EXPECT_FALSE (SessionPreset::readFrom (bytes, cut).has_value()) << cut;

    const auto changed = [&whole] (size_t at, uint8_t value) {
        auto copy = whole;
        static_cast<uint8_t*> (copy.getData())[at] = value;
        return SessionPreset::readFrom (copy.getData(), copy.getSize());
    };

    // Offsets 0, 4 and 9 fall in the tag, the format number and the bank name, so each kind of
    // corruption is rejected on its own.
    EXPECT_FALSE (changed (0, 'X').has_value());  // another tag
    EXPECT_FALSE (changed (4, 2).has_value());    // a format this reader does not know
    EXPECT_FALSE (changed (9, 0xc0).has_value()); // "PAD" with a byte that is no UTF-8
    EXPECT_FALSE (changed (9, 0).has_value());    // a NUL inside a name
    // A null pointer with a nonzero size must give no record.
    EXPECT_FALSE (SessionPreset::readFrom (nullptr, 10).has_value());

    // An imported preset is not listed.
    juce::MemoryBlock imported;
    // An imported preset has no bank, and its empty bank must round-trip as empty.
    SessionPreset { {}, "My Sound", false }.appendTo (imported);
    EXPECT_EQ (SessionPreset::readFrom (imported.getData(), imported.getSize()), (SessionPreset { {}, "My Sound", false }));
}
