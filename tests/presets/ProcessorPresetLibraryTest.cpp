#include "presets/PresetLibrary.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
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
    EXPECT_EQ (library->getUserBankIndex(), 2);
    expectAllDefaults (processor);
}

TEST (ProcessorPresetLibrary, WithoutFactoryPresetsTheInitialPresetIsAMissingName)
{
    juce::ScopedJuceInitialiser_GUI juce;
    PresetTestFolder folder;
    const auto before = PresetTestFolder::snapshot (folder.base);

    {
        TavokAudioProcessor processor;
        const auto current = processor.getPresetLibrary()->getCurrentPreset();
        EXPECT_FALSE (current.valid);
        EXPECT_EQ (current.name, "ASIAN LEAD");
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

    auto processor = std::make_unique<TavokAudioProcessor>();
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
