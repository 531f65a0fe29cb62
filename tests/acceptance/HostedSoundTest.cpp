/*
 * Plays each built module through the test host and the renderer and checks what comes out: a
 * clean sine at its pitch across host rates, controller 7 moving the main volume and surviving a
 * saved state, finite output under random block lengths, MIDI floods and automation, and identical
 * output whatever the block size. Each parameterised test loads a fresh instance with loadModule,
 * wraps it in a PluginRenderer, checks isReady before rendering, and reaches parameters through
 * the instrument's own name map. The two helpers build the MIDI input: one held note, and a busy
 * phrase whose controller timing depends on the format.
 */
#include "tests/acceptance/HostedModule.h"
#include "tests/engine/InstrumentHarness.h"

#include <random>
#include <vector>

namespace
{
// Fixture per module; the host is a member, so it outlives every plug-in a test body loads.
struct HostedSound : ::testing::TestWithParam<Module>
{
    PluginHost host;
};

// A note-on at velocity 100 on channel 1 at time zero and its note-off at `seconds`.
juce::MidiMessageSequence heldNote (int note, double seconds)
{
    juce::MidiMessageSequence sequence;
    sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0.0);
    sequence.addEvent (juce::MidiMessage::noteOff (1, note), seconds);
    return sequence;
}

// Notes, pedal, wheel and controllers over two seconds: enough to hear block edges.
// JUCE's VST3 hosting hands controllers and the wheel to the plug-in as parameter changes
// at the start of their block, so for it they come at the very start, where every block
// size starts a block.
juce::MidiMessageSequence busyPhrase (bool controllersAnywhere)
{
    juce::MidiMessageSequence sequence;
    const int notes[] = { 48, 55, 60, 64, 67, 72, 76 };

    for (int i = 0; i < 7; ++i)
    {
        // Seven notes over three channels, started 37.1 ms apart with velocities 60 to 114; for i
        // = 6 that is channel 1, note 76, velocity 114, on at 0.2226 s and off at 1.2186 s.
        sequence.addEvent (juce::MidiMessage::noteOn (1 + i % 3, notes[i], (juce::uint8) (60 + 9 * i)), 0.0371 * i);
        sequence.addEvent (juce::MidiMessage::noteOff (1 + i % 3, notes[i]), 0.9 + 0.0531 * i);
    }

    // Without controllersAnywhere the wheel and CC 1 sit at 0.0, so every block size delivers them
    // at the same sample.
    sequence.addEvent (juce::MidiMessage::pitchWheel (1, 12000), controllersAnywhere ? 0.61 : 0.0);
    sequence.addEvent (juce::MidiMessage::controllerEvent (1, 1, 90), controllersAnywhere ? 0.77 : 0.0);

    if (controllersAnywhere)
    {
        // Pedal down at 0.5 s and up at 1.3 s, so all seven note-offs (0.9 to about 1.22 s) fall
        // while it is held; left out for VST3.
        sequence.addEvent (juce::MidiMessage::controllerEvent (1, 64, 127), 0.5);
        sequence.addEvent (juce::MidiMessage::controllerEvent (1, 64, 0), 1.3);
    }
    // A late note at full velocity on channel 2, at a time that is not a whole number of samples
    // at 48 kHz.
    sequence.addEvent (juce::MidiMessage::noteOn (2, 62, (juce::uint8) 127), 1.4111);
    sequence.addEvent (juce::MidiMessage::noteOff (2, 62), 1.7);
    sequence.sort();
    return sequence;
}
}

TEST_P (HostedSound, ACleanSineSoundsAtItsPitchAtEveryHostRate)
{
    // Up to the highest rates audio interfaces offer.
    for (double rate : { 44100.0, 48000.0, 96000.0, 705600.0, 768000.0 })
    {
        // Tags any failure with the rate being tried.
        SCOPED_TRACE (rate);
        auto plugin = loadModule (host, GetParam(), rate, 512);
        ASSERT_NE (plugin, nullptr);

        PluginRenderer::Settings settings;
        settings.sampleRate = rate;
        PluginRenderer renderer (*plugin, settings);
        ASSERT_TRUE (renderer.isReady()) << renderer.getError();
        // Set after the renderer is built, as normalised values through the host.
        setCleanSine (*plugin);

        // Note 57 is 220 Hz in the note table; the instrument sounds it an octave up.
        const auto audio = renderer.render (heldNote (57, 1.0), (int64_t) (0.6 * rate));
        // The render lasts 0.6 s and the note-off comes at 1.0 s, so the note holds throughout;
        // the first 0.2 s (9600 samples at 48 kHz) is skipped before measuring.
        const int from = (int) (0.2 * rate);
        const std::vector<float> left (audio.getReadPointer (0), audio.getReadPointer (0) + audio.getNumSamples());
        const double measured = measureFrequency (left, (size_t) from, rate);

        // The tolerance is 2e-4 of 440 Hz, 0.088 Hz, at every rate.
        EXPECT_NEAR (measured, 440.0, 440.0 * 2.0e-4);
        // The level check keeps a near-silent output from passing on its pitch alone.
        EXPECT_GT (audio.getRMSLevel (0, from, audio.getNumSamples() - from), 0.1f);
        EXPECT_TRUE (allFinite (audio));
    }
}

TEST_P (HostedSound, Controller7MovesMainVolume)
{
    auto plugin = loadModule (host, GetParam());
    ASSERT_NE (plugin, nullptr);
    PluginRenderer renderer (*plugin, {});
    ASSERT_TRUE (renderer.isReady()) << renderer.getError();
    setCleanSine (*plugin);

    juce::MidiMessageSequence sequence = heldNote (57, 2.0);
    sequence.addEvent (juce::MidiMessage::controllerEvent (1, 7, 127), 0.0);
    sequence.addEvent (juce::MidiMessage::controllerEvent (1, 7, 0), 0.5);
    sequence.sort();

    // With the module loaded at 48 kHz, samples 12000 to 21600 span 0.25 to 0.45 s, before the CC
    // 7 drop at 0.5 s, and 36000 to 48000 span the last quarter second after it.
    const auto audio = renderer.render (sequence, 48000);
    EXPECT_GT (audio.getRMSLevel (0, 12000, 9600), 0.1f);     // before: full volume
    EXPECT_LT (audio.getRMSLevel (0, 36000, 12000), 1.0e-6f); // after: silent

    // The change is the plug-in's own: a session saved now recalls it.
    juce::MemoryBlock state;
    plugin->getStateInformation (state);
    auto recalled = loadModule (host, GetParam());
    ASSERT_NE (recalled, nullptr);
    recalled->setStateInformation (state.getData(), (int) state.getSize());
    // settle prepares the recalled instance and runs a block so the restored value is visible
    // before it is read.
    settle (*recalled);
    EXPECT_EQ (parameterNamed (*recalled, "Main Volume")->getValue(), 0.0f);

    // JUCE's VST3 hosting keeps its own copy of a value and does not take the changes a
    // plug-in reports from its audio thread; the other two hosts show the new value.
    if (GetParam() != Module::vst3)
    {
        EXPECT_EQ (parameterNamed (*plugin, "Main Volume")->getValue(), 0.0f);
    }
}

TEST_P (HostedSound, OutputStaysFiniteUnderRandomBlocksMidiFloodsAndAutomation)
{
    auto plugin = loadModule (host, GetParam());
    ASSERT_NE (plugin, nullptr);
    PluginRenderer renderer (*plugin, {});
    ASSERT_TRUE (renderer.isReady()) << renderer.getError();

    // Fixed seed: a failure repeats with the same blocks, MIDI and automation.
    std::mt19937 random (20261214);
    auto uniform = [&random] (int lo, int hi) { return std::uniform_int_distribution<int> (lo, hi) (random); };
    // The list follows the map's order, so parameters are picked by their sorted names.
    const auto parameters = instrumentParameters (*plugin);
    std::vector<juce::AudioProcessorParameter*> list;
    for (const auto& entry : parameters)
        list.push_back (entry.second);

    juce::MidiBuffer midi;
    juce::AudioBuffer<float> audio (2, 512);
    bool finite = true;

    for (int block = 0; block < 400; ++block)
    {
        // Automation: a few parameters jump anywhere, extremes included.
        for (int k = uniform (0, 6); k > 0; --k)
        {
            const int pick = uniform (0, 2);
            // Each of the three choices is equally likely: 0, 1, or a value in steps of 1/1000.
            list[(size_t) uniform (0, (int) list.size() - 1)]->setValueNotifyingHost (pick == 0 ? 0.0f : pick == 1 ? 1.0f
                                                                                                                   : (float) uniform (0, 1000) / 1000.0f);
        }

        // Between 1 and 512 samples, never more than the 512-sample buffer holds.
        const int length = uniform (1, 512);
        midi.clear();

        // Every few blocks a flood of messages of every kind.
        const int messages = block % 7 == 0 ? 1500 : uniform (0, 12);

        for (int m = 0; m < messages; ++m)
        {
            const int channel = uniform (1, 16);
            // Offsets lie in 0..length-1, so every event falls inside the block being rendered.
            const int at = uniform (0, length - 1);

            // Seven equally likely message kinds; the default case is polyphonic aftertouch.
            switch (uniform (0, 6))
            {
                case 0: midi.addEvent (juce::MidiMessage::noteOn (channel, uniform (0, 127), (juce::uint8) uniform (0, 127)), at); break;
                case 1: midi.addEvent (juce::MidiMessage::noteOff (channel, uniform (0, 127)), at); break;
                case 2: midi.addEvent (juce::MidiMessage::controllerEvent (channel, uniform (0, 127), uniform (0, 127)), at); break;
                case 3: midi.addEvent (juce::MidiMessage::pitchWheel (channel, uniform (0, 16383)), at); break;
                case 4: midi.addEvent (juce::MidiMessage::channelPressureChange (channel, uniform (0, 127)), at); break;
                case 5: midi.addEvent (juce::MidiMessage::programChange (channel, uniform (0, 127)), at); break;
                default: midi.addEvent (juce::MidiMessage::aftertouchChange (channel, uniform (0, 127), uniform (0, 127)), at); break;
            }
        }

        renderer.renderBlock (midi, audio, 0, length);

        // Any non-finite sample or one of magnitude 1000 or more latches finite to false, and the
        // assert below stops at that block and names it.
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < length; ++i)
                finite = finite && std::isfinite (audio.getSample (channel, i)) && std::abs (audio.getSample (channel, i)) < 1000.0f;

        ASSERT_TRUE (finite) << "block " << block;
    }
}

TEST_P (HostedSound, BlockSizeDoesNotChangeTheOutputWhileParametersStayPut)
{
    // False only for VST3, which gets its wheel and CC 1 at time zero and no pedal.
    const auto sequence = busyPhrase (GetParam() != Module::vst3);
    std::vector<juce::AudioBuffer<float>> renders;

    struct Blocks
    {
        int announced;
        bool random;
    };
    // Three fixed block sizes, then random sizes from 1 to 1024 with 1024 announced as the
    // largest.
    const Blocks cases[] = { { 512, false }, { 64, false }, { 441, false }, { 1024, true } };

    for (const auto& blocks : cases)
    {
        auto plugin = loadModule (host, GetParam(), 48000.0, blocks.announced);
        ASSERT_NE (plugin, nullptr);

        PluginRenderer::Settings settings;
        settings.blockSize = blocks.announced;
        settings.tempo = 133.0;
        PluginRenderer renderer (*plugin, settings);
        ASSERT_TRUE (renderer.isReady()) << renderer.getError();

        // Seeded so the random block sizes repeat from run to run.
        std::mt19937 random (7);
        if (blocks.random)
            renderer.nextBlockSize = [&random] { return std::uniform_int_distribution<int> (1, 1024) (random); };

        // 96000 samples: two seconds at 48 kHz, covering the whole phrase.
        renders.push_back (renderer.render (sequence, 96000));
    }

    // The reference must not be silent, or identical silence would pass the comparison.
    ASSERT_GT (renders[0].getRMSLevel (0, 0, 96000), 0.01f);

    // Each render is compared with the 512-sample one for exact equality; the first mismatch stops
    // the test and reports its position.
    for (size_t r = 1; r < renders.size(); ++r)
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 96000; ++i)
                ASSERT_EQ (renders[r].getSample (channel, i), renders[0].getSample (channel, i))
                    << "render " << r << " channel " << channel << " sample " << i;
}

INSTANTIATE_TEST_SUITE_P (Modules, HostedSound, ::testing::Values (Module::vst3, Module::lv2, Module::vst2), moduleName);
