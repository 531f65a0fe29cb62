/*
 * Checks how the processor passes host MIDI on: which messages reach the engine and on what engine
 * frame, which controllers set a mapped parameter and notify the host, and how malformed or short
 * messages are handled. The fixture registers a ChangeCounter as the processor's listener, so
 * parameter changes made from MIDI can be counted. parameterValues snapshots every parameter
 * before and after a block for comparison.
 */
#include "tests/processor/ProcessorHarness.h"

#include <gtest/gtest.h>

namespace
{
// Counts the host notifications of parameter changes.
struct ChangeCounter : juce::AudioProcessorListener
{
    // Called for each parameter notification the processor sends, including those from
    // setValueNotifyingHost.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        changes.push_back ({ index, value });
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::vector<std::pair<int, float>> changes;
};

struct ProcessorMidi : ::testing::Test
{
    ProcessorMidi() { processor.addListener (&counter); }
    // The counter is destroyed before the processor, so it is removed here first.
    ~ProcessorMidi() override { processor.removeListener (&counter); }

    std::vector<float> parameterValues() const
    {
        std::vector<float> values;
        for (auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());
        return values;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    TestProcessor processor;
    RecordingEngine& engine = *processor.engine;
    ChangeCounter counter;
};
}

TEST_F (ProcessorMidi, MessagesReachTheEngineAtTwiceTheirSamplePositionUnderTheHostsLock)
{
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (3, 61, (juce::uint8) 90), 10);
    const juce::uint8 programChange[] = { 0xc2, 0x05 };
    midi.addEvent (programChange, 2, 11);
    midi.addEvent (juce::MidiMessage (0xf8), 12);                        // one byte: not for the engine
    midi.addEvent (juce::MidiMessage::createSysExMessage ("ab", 2), 13); // system exclusive: neither
    midi.addEvent (juce::MidiMessage::noteOff (3, 61), 30);

    runBlock (processor, 64, midi);

    ASSERT_EQ (engine.midi.size(), 3u);
    EXPECT_EQ (engine.midi[0].status, 0x92);
    EXPECT_EQ (engine.midi[0].data1, 61);
    EXPECT_EQ (engine.midi[0].data2, 90);
    // Sample position 10 becomes engine frame 20 at twice the rate.
    EXPECT_EQ (engine.midi[0].frameOffset, 20);
    EXPECT_EQ (engine.midi[1].status, 0xc2);
    // The two-byte program change arrives with its missing second data byte set to 0.
    EXPECT_EQ (engine.midi[1].data2, 0);
    EXPECT_EQ (engine.midi[2].frameOffset, 60);

    for (const auto& message : engine.midi)
        EXPECT_TRUE (message.alreadyLocked);

    // The program change reaches the engine as a message but produces no event; only the note on
    // and the note off do.
    ASSERT_EQ (engine.performed.size(), 2u);
    EXPECT_EQ (engine.performed[0].frame, 20);
    EXPECT_EQ (engine.performed[1].frame, 60);
}

TEST_F (ProcessorMidi, ControllersSetTheirMappedParameterAndTheEngineKeepsPedalAndWheel)
{
    struct Case
    {
        int cc, value, parameter;
        SynthEventType engineEvent;
        bool engineHears;
    };
    const Case cases[] = {
        { 7, 127, 0, {}, false },
        { 7, 0, 0, {}, false },
        { 10, 64, 1, {}, false },
        { 63, 1, 54, {}, false },
        { 64, 127, -1, SynthEventType::sustain, true },
        { 1, 100, -1, SynthEventType::modWheel, true },
        { 9, 127, -1, {}, false },
        { 0, 127, -1, {}, false },
        { 64 + 36, 127, -1, {}, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.cc);
        const auto before = parameterValues();
        counter.changes.clear();
        engine.clear();

        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (5, c.cc, c.value), 3);
        runBlock (processor, 8, midi);

        auto expected = before;
        if (c.parameter >= 0)
        {
            // A controller value maps linearly to 0 to 1 by dividing by 127: 64 gives about 0.504,
            // and 127 gives 1.
            expected[(size_t) c.parameter] = (float) c.value / 127.0f;
            // Exactly one host notification, for the mapped parameter.
            ASSERT_EQ (counter.changes.size(), 1u);
            EXPECT_EQ (counter.changes[0].first, c.parameter);
        }
        else
        {
            EXPECT_TRUE (counter.changes.empty());
        }

        EXPECT_EQ (parameterValues(), expected);
        ASSERT_EQ (engine.midi.size(), 1u); // every controller reaches the engine
        ASSERT_EQ (engine.performed.size(), c.engineHears ? 1u : 0u);

        if (c.engineHears)
        {
            EXPECT_EQ (engine.performed[0].type, c.engineEvent);
            // Sample position 3, doubled to engine frame 6.
            EXPECT_EQ (engine.performed[0].frame, 6);
            // The engine's value is the same value / 127 as a float, widened to double.
            EXPECT_DOUBLE_EQ (engine.performed[0].value, (double) ((float) c.value / 127.0f));
        }
    }

    MidiCcMap map;
    map.build();
    // parameterForCc covers controller numbers 0 to 127, and defaultCcs has 55 entries, as many as
    // there are parameters.
    EXPECT_EQ (map.parameterForCc.size(), 128u);
    EXPECT_EQ (map.defaultCcs.size(), 55u);
    // Numbers outside 0 to 127 map to no parameter.
    for (int outside : { -1, 128, 255 })
        EXPECT_EQ (map.parameterFor (outside), -1);
}

TEST_F (ProcessorMidi, BytesThatAreNotMidiDataReachNeitherTheMapNorTheEngine)
{
    const auto before = parameterValues();
    juce::MidiBuffer midi;
    const juce::uint8 controllerNumber200[] = { 0xb0, 0xc8, 0x40 };
    const juce::uint8 controllerValue200[] = { 0xb0, 0x07, 0xc8 };
    const juce::uint8 noteNumber200[] = { 0x90, 0xc8, 0x40 };
    // Each message has a byte of 0x80 or above where a data byte belongs; none may reach the
    // engine or move a parameter.
    midi.addEvent (controllerNumber200, 3, 0);
    midi.addEvent (controllerValue200, 3, 1);
    midi.addEvent (noteNumber200, 3, 2);

    runBlock (processor, 8, midi);

    EXPECT_TRUE (engine.midi.empty());
    EXPECT_TRUE (engine.performed.empty());
    EXPECT_EQ (parameterValues(), before);
}

TEST_F (ProcessorMidi, ATwoByteControllerIsNotReadPastItsEnd)
{
    // The buffer stores the next event right after the short one; its sample position 127
    // would read as a controller value of 127 past the short message's end.
    juce::MidiBuffer midi;
    const juce::uint8 shortVolume[] = { 0xb0, 0x07 };
    midi.addEvent (shortVolume, 2, 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 127);

    // Set to 0.5 first so the controller's effect shows: reading 0 afterwards proves its missing
    // value counted as 0, not 127.
    processor.getParameters()[0]->setValueNotifyingHost (0.5f);
    runBlock (processor, 256, midi);

    ASSERT_FALSE (engine.midi.empty());
    EXPECT_EQ (engine.midi[0].data2, 0);
    EXPECT_EQ (processor.getParameters()[0]->getValue(), 0.0f);
}
