/*
 * Checks the factory presets that the build produces. Installed into a temporary product folder,
 * they must scan as prefixed, non-empty banks of distinct 220-byte sounds with every value in
 * 0..1. Every preset must play a chord and a phrase with finite, audible output below full scale.
 * The preset named at first start must equal the processor's defaults. InstalledFactoryPresets
 * copies the built tree in before each library is made, and play drives a processor with timed
 * note events and measures what comes out.
 */
#include "presets/PresetLibrary.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
// The factory tree as the build made it, installed into a temporary product folder.
struct InstalledFactoryPresets
{
    InstalledFactoryPresets()
    {
        const juce::File built (TAVOK_FACTORY_PRESET_TREE);
        EXPECT_TRUE (built.isDirectory()) << built.getFullPathName();
        // The folder member is constructed before this body runs, so its product path is usable as
        // the copy's destination.
        built.copyDirectoryTo (folder.product.getChildFile ("Factory Presets"));
    }

    PresetTestFolder folder;
};

struct Level
{
    // Largest absolute sample over both channels and every block.
    float peak = 0.0f;
    // Turns false for good once any sample is NaN or infinite.
    bool finite = true;
};

// Plays the events (note, velocity 0 for a release, time in seconds) through the
// processor in 512-sample blocks at 44.1 kHz for the given seconds.
Level play (TavokAudioProcessor& processor, const std::vector<std::tuple<int, int, double>>& events, double seconds)
{
    constexpr double rate = 44100.0;
    constexpr int blockSize = 512;
    // Whole blocks are processed until the total is passed. For example, 1.1 s is 48510 samples,
    // which runs 95 blocks, 48640 samples, slightly more than asked.
    const auto total = (int64_t) (seconds * rate);
    juce::AudioBuffer<float> buffer (2, blockSize);
    Level level;

    for (int64_t start = 0; start < total; start += blockSize)
    {
        juce::MidiBuffer midi;

        // Every block scans the whole event list and takes only the events whose sample falls
        // inside it. A release at 0.8 s is sample 35280; it lands in the block starting at 34816,
        // at offset 464. Events timed past the last block are never sent.
        for (const auto& [note, velocity, time] : events)
        {
            const auto at = (int64_t) (time * rate);

            if (at >= start && at < start + blockSize)
                midi.addEvent (velocity > 0 ? juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity)
                                            : juce::MidiMessage::noteOff (1, note),
                               (int) (at - start));
        }

        // Cleared before each call, so the buffer starts each block as silence and only what
        // processBlock produces is measured.
        buffer.clear();
        processor.processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                const auto sample = buffer.getSample (channel, i);
                level.finite = level.finite && std::isfinite (sample);
                level.peak = std::max (level.peak, std::abs (sample));
            }
        }
    }

    return level;
}
}

TEST (FactoryPresets, InstallAsBanksThatTheLibraryLoads)
{
    InstalledFactoryPresets installed;
    const auto library = makeTestLibrary();

    const auto banks = library->getBanks();
    ASSERT_GE (banks.size(), 6); // five factory banks at least, then the user bank
    EXPECT_EQ (library->getUserBankIndex(), banks.size() - 1);

    // The sound named at first start must be found under exactly that bank and preset name.
    EXPECT_TRUE (library->selectPreset ("LEAD", "ASIAN LEAD"));

    std::set<juce::String> bankNames;
    std::set<std::vector<uint8_t>> sounds;
    int count = 0;

    for (const auto& bank : banks)
    {
        if (bank.user)
            continue;

        // Each factory bank folder carries an ordering prefix, its display name is unique, and it
        // holds at least one preset.
        EXPECT_TRUE (bank.folder.contains ("_")) << bank.folder;
        EXPECT_TRUE (bankNames.insert (bank.name).second) << bank.name;
        EXPECT_FALSE (bank.presets.isEmpty()) << bank.name;

        for (const auto& record : bank.presets)
        {
            ++count;
            // Files are numbered by position, so the preset at index 6 must sit in a file starting
            // "007_".
            EXPECT_TRUE (juce::File (record.path).getFileName().startsWith (juce::String (record.index + 1).paddedLeft ('0', 3) + "_"))
                << record.path;

            const auto payload = library->loadPresetData (record.bank, record.index);
            ASSERT_NE (payload, nullptr) << record.name;
            ASSERT_EQ (payload->getSize(), 220u) << record.name;

            const auto* bytes = static_cast<const uint8_t*> (payload->getData());
            // The set holds whole 220-byte payloads, so two presets with the very same sound are
            // caught.
            EXPECT_TRUE (sounds.insert ({ bytes, bytes + 220 }).second) << record.name << " repeats another preset";

            // Each of the 55 values read from the state must lie in the normalised range 0..1.
            for (size_t i = 0; i < 55; ++i)
            {
                const auto value = valueInState (bytes, i);
                EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << record.name << " parameter " << i;
            }
        }
    }

    EXPECT_GE (count, 30);
}

// Every factory sound, loaded as the browser loads it, plays a held chord and a short
// phrase: the output is finite, audible and below full scale.
TEST (FactoryPresets, EveryPresetPlaysCleanly)
{
    juce::ScopedJuceInitialiser_GUI juce;
    InstalledFactoryPresets installed;
    const auto library = makeTestLibrary();

    const std::vector<std::tuple<int, int, double>> chord = {
        { 48, 100, 0.1 },
        { 55, 100, 0.1 },
        { 60, 100, 0.1 },
        { 64, 100, 0.1 },
        { 48, 0, 0.8 },
        { 55, 0, 0.8 },
        { 60, 0, 0.8 },
        { 64, 0, 0.8 },
    };

    std::vector<std::tuple<int, int, double>> phrase;
    const int melody[] = { 60, 62, 64, 67, 64, 72 };

    // Notes start 0.12 s apart from 0.05 s on, and even positions are accented at velocity 110
    // against 85. The last release, at 0.79 s, falls inside the one second played.
    for (int i = 0; i < 6; ++i)
    {
        // Each note overlaps the next a little, so that legato presets glide.
        phrase.push_back ({ melody[i], i % 2 == 0 ? 110 : 85, 0.05 + 0.12 * i });
        phrase.push_back ({ melody[i], 0, 0.05 + 0.12 * i + 0.14 });
    }

    for (const auto& bank : library->getBanks())
    {
        for (const auto& record : bank.presets)
        {
            // Names the bank and preset in every failure, so a bad sound can be found among all
            // the presets.
            SCOPED_TRACE ((bank.name + " / " + record.name).toStdString());
            const auto payload = library->loadPresetData (record.bank, record.index);
            ASSERT_NE (payload, nullptr);

            // A new processor per preset means nothing from the previous sound carries over. The
            // chord and the phrase then share it, so the phrase starts over whatever the chord
            // left ringing.
            TavokAudioProcessor processor;
            processor.prepareToPlay (44100.0, 512);
            processor.readParameterState (payload->getData(), (int) payload->getSize(), true);

            const auto chordLevel = play (processor, chord, 1.1);
            const auto phraseLevel = play (processor, phrase, 1.0);

            for (const auto& level : { chordLevel, phraseLevel })
            {
                EXPECT_TRUE (level.finite);
                EXPECT_GT (level.peak, 0.01f); // louder than -40 dBFS
                EXPECT_LT (level.peak, 1.0f);  // below 0 dBFS
            }
        }
    }
}

// The preset bar names "ASIAN LEAD" at first start while every parameter holds its
// default, so that preset must hold exactly the defaults: loading it changes nothing.
TEST (FactoryPresets, TheSoundNamedAtStartIsTheSoundThatPlays)
{
    juce::ScopedJuceInitialiser_GUI juce;
    InstalledFactoryPresets installed;
    TavokAudioProcessor processor;
    const auto* library = processor.getPresetLibrary();
    const auto current = library->getCurrentPreset();
    ASSERT_TRUE (current.valid);
    ASSERT_EQ (current.name, "ASIAN LEAD");

    // Every parameter's value is taken before loading, so the check after it compares against the
    // processor itself, not a table of defaults.
    std::vector<float> before;
    for (auto* parameter : processor.getParameters())
        before.push_back (parameter->getValue());

    const auto payload = library->loadPresetData (current.bank, current.index);
    ASSERT_NE (payload, nullptr);
    processor.readParameterState (payload->getData(), (int) payload->getSize(), true);

    // Floats are compared exactly: loading this preset must not move any parameter at all.
    for (int i = 0; i < processor.getParameters().size(); ++i)
        EXPECT_EQ (processor.getParameters()[i]->getValue(), before[(size_t) i]) << processor.getParameters()[i]->getName (64);
}
