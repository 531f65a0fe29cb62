/*
 * Drives the processor through TestProcessor and its recording engine to check the parameter set
 * against the table, the single fixed host program, the per-block parameter targets and rendering,
 * zero-sample blocks, sample-rate handling, output layouts and peaks, the callback lock and
 * directly triggered notes. The tests read what the processor told the engine from the engine's
 * vectors. The engine runs at twice the host rate, and output sample j carries engine frame 2j's
 * mark, 2j + 1.
 */
#include "tests/processor/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace
{
struct ProcessorBlock : ::testing::Test
{
    // Declared before the processor, so JUCE is set up before the processor is built and torn down
    // after it is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    TestProcessor processor;
    // The processor owns the engine; this reference holds only while the fixture's processor
    // lives.
    RecordingEngine& engine = *processor.engine;
};
}

TEST_F (ProcessorBlock, StartsAtTheTableDefaultsWithTheInstrumentsIdentity)
{
    const auto& parameters = processor.getParameters();
    // The parameter list must match parameterTable entry by entry: index i has the table's name as
    // both its ID and its display name, and exactly the table's default.
    ASSERT_EQ (parameters.size(), 55);

    for (int i = 0; i < parameters.size(); ++i)
    {
        auto* parameter = dynamic_cast<juce::AudioParameterFloat*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), juce::String (parameterTable[i].name));
        EXPECT_EQ (parameters[i]->getName (100), juce::String (parameterTable[i].name));
        EXPECT_EQ (parameters[i]->getDefaultValue(), parameterTable[i].defaultValue) << i;
        EXPECT_EQ (parameters[i]->getValue(), parameterTable[i].defaultValue) << i;
        EXPECT_EQ (parameter->range.start, 0.0f);
        EXPECT_EQ (parameter->range.end, 1.0f);
        EXPECT_TRUE (parameters[i]->isAutomatable());
    }

    EXPECT_EQ (processor.getName(), "Tavok");
    // The maker's code, which no host shows; the acceptance tests check the maker's name,
    // the version and the plug-in code in the built modules.
    EXPECT_EQ (JucePlugin_ManufacturerCode, 0x4d6f7276); // 'Morv'
    EXPECT_EQ (processor.getStateSize(), 220);
    EXPECT_EQ (processor.getPresetFileExtension(), "tavokpreset");
    // Before any prepare, the host rate is 44100 and the engine already runs at twice that, 88200.
    EXPECT_EQ (processor.getHostSampleRate(), 44100.0);
    EXPECT_EQ (processor.getPlayPosition(), TavokAudioProcessor::noPosition);
    EXPECT_EQ (engine.getSampleRate(), 88200.0);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getBusCount (true), 0);
}

TEST_F (ProcessorBlock, HasOneHostProgramNamedAfterTheInstrument)
{
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "Tavok");

    // Hosts can neither switch nor rename it.
    processor.setCurrentProgram (1);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "Tavok");

    for (int index : { -1, 1 })
        EXPECT_EQ (processor.getProgramName (index), juce::String()) << index;
}

TEST_F (ProcessorBlock, EveryBlockReaimsAllTargetsOverTwiceItsDurationAndKeepsEvenFrames)
{
    processor.prepareToPlay (48000.0, 512);
    // rates holds every rate given to the engine; the last one must be twice the host's 48000.
    EXPECT_EQ (engine.rates.back(), 96000.0);

    // Setting the first and the last parameter lets the targets' values be told apart from the
    // defaults at both ends.
    processor.getParameters()[0]->setValueNotifyingHost (0.75f);
    processor.getParameters()[54]->setValueNotifyingHost (0.125f);

    for (int numSamples : { 100, 37 })
    {
        engine.clear();
        const auto out = runBlock (processor, numSamples);

        ASSERT_EQ (engine.targets.size(), 55u);

        for (int i = 0; i < 55; ++i)
        {
            EXPECT_EQ (engine.targets[(size_t) i].index, i);
            EXPECT_EQ (engine.targets[(size_t) i].normalised, processor.getParameters()[i]->getValue());
            // The ramp lasts two block lengths: for 100 samples at 48000 that is 2 * 100 / 48000,
            // about 4.17 ms.
            EXPECT_DOUBLE_EQ (engine.targets[(size_t) i].rampSeconds, 2.0 * numSamples / 48000.0);
        }

        EXPECT_EQ (engine.targets[0].normalised, 0.75f);
        EXPECT_EQ (engine.targets[54].normalised, 0.125f);
        // Two engine frames per output sample, because the engine runs at twice the host rate.
        EXPECT_EQ (engine.frames.size(), (size_t) (2 * numSamples));

        for (int j = 0; j < numSamples; ++j)
        {
            // For j = 3, engine frames 6 and 7 are marked 7 and 8, and the output takes 7.
            EXPECT_EQ (out.getSample (0, j), (float) (2 * j + 1)) << j;
            EXPECT_EQ (out.getSample (1, j), -0.5f * (float) (2 * j + 1)) << j;
        }
    }

    // The engine follows the ramps: halfway through a two-block ramp after one block.
    EXPECT_NEAR (engine.getParameterNormalised (0, true), 0.5f + 0.25f * 0.5f + 0.125f * 0.5f, 0.02f);
}

TEST_F (ProcessorBlock, ABlockOfNoSamplesKeepsItsMidiForTheNextBlockAndLeavesTheRampsAlone)
{
    processor.prepareToPlay (44100.0, 256);
    processor.getParameters()[0]->setValueNotifyingHost (1.0f);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    // A zero-length block given a note at sample 0 must set no targets and render nothing.
    runBlock (processor, 0, midi);

    EXPECT_TRUE (engine.targets.empty());
    EXPECT_TRUE (engine.frames.empty());

    runBlock (processor, 16);

    ASSERT_EQ (engine.performed.size(), 1u);
    EXPECT_EQ (engine.performed[0].type, SynthEventType::noteOn);
    // The held note is performed in the next block, on its first engine frame.
    EXPECT_EQ (engine.performed[0].frame, 0);

    // The empty block set no ramps, so no parameter may read back as NaN or infinity.
    for (int i = 0; i < 55; ++i)
        EXPECT_TRUE (std::isfinite (engine.getParameterNormalised (i, true))) << i;
}

TEST_F (ProcessorBlock, PrepareTakesTwiceTheHostRateUpTo768KilohertzAndRefusesRatesItCannotPlay)
{
    processor.prepareToPlay (96000.0, 64);
    EXPECT_EQ (processor.getHostSampleRate(), 96000.0);
    EXPECT_EQ (engine.getSampleRate(), 192000.0);

    // Zero, negative and NaN rates are ignored outright: both the host rate and the engine rate
    // stay as the 96000 prepare left them.
    for (double bad : { 0.0, -44100.0, std::nan ("") })
    {
        processor.prepareToPlay (bad, 64);
        EXPECT_EQ (processor.getHostSampleRate(), 96000.0);
        EXPECT_EQ (engine.getSampleRate(), 192000.0);
    }

    // The highest rates audio interfaces offer run the engine at twice theirs.
    for (double top : { 705600.0, 768000.0 })
    {
        processor.prepareToPlay (top, 64);
        EXPECT_TRUE (processor.isHostRateSupported());
        EXPECT_EQ (processor.getHostSampleRate(), top);
        EXPECT_EQ (engine.getSampleRate(), 2.0 * top);
    }

    // Rates the engine cannot run at twice are refused: silence, and the engine is left
    // alone, until a rate it can play comes.
    for (double unplayable : { 768001.0, 1.0e6, 499.0 })
    {
        SCOPED_TRACE (unplayable);
        processor.prepareToPlay (unplayable, 64);
        EXPECT_FALSE (processor.isHostRateSupported());
        // The engine keeps twice 768000 from the last accepted prepare, so a refused rate never
        // reaches it.
        EXPECT_EQ (engine.getSampleRate(), 2.0 * 768000.0);

        engine.clear();
        juce::AudioBuffer<float> buffer (2, 16);
        buffer.applyGain (0.0f);
        // A non-zero sample placed before processing shows that a refused rate clears the buffer
        // rather than leaving it as given.
        buffer.setSample (0, 3, 0.5f);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        processor.processBlock (buffer, midi);

        EXPECT_EQ (buffer.getMagnitude (0, 16), 0.0f);
        EXPECT_TRUE (engine.targets.empty());
        EXPECT_TRUE (engine.midi.empty());
        EXPECT_TRUE (engine.frames.empty());
    }

    processor.prepareToPlay (48000.0, 64);
    EXPECT_TRUE (processor.isHostRateSupported());
    EXPECT_EQ (engine.getSampleRate(), 96000.0);
    // Back at a playable rate, rendering resumes: output sample 3 carries engine frame 6's mark,
    // 7.
    EXPECT_EQ (runBlock (processor, 4).getSample (0, 3), 7.0f);

    // A block before any prepare uses the constructor's rate.
    TestProcessor fresh;
    runBlock (fresh, 10);
    // A ramp of twice 10 samples over 44100 shows the rate the constructor sets.
    EXPECT_DOUBLE_EQ (fresh.engine->targets[0].rampSeconds, 20.0 / 44100.0);
}

TEST_F (ProcessorBlock, MonoOutputWritesOneChannelAndTheRightPeakFollowsTheLeft)
{
    processor.setBusesLayout ({ {}, { juce::AudioChannelSet::mono() } });
    // 5.1 must be refused, while mono was accepted just above.
    EXPECT_FALSE (processor.setBusesLayout ({ {}, { juce::AudioChannelSet::create5point1() } }));
    processor.prepareToPlay (44100.0, 64);

    const auto mono = runBlock (processor, 8, {}, 1);
    // Eight mono samples end at 2 * 7 + 1 = 15; with one channel, the right peak copies the left.
    EXPECT_EQ (mono.getSample (0, 7), 15.0f);
    EXPECT_EQ (processor.peakLeft.load(), 15.0f);
    EXPECT_EQ (processor.peakRight.load(), 15.0f);

    // Peaks keep the running maximum until the editor resets them.
    runBlock (processor, 2, {}, 1);
    // The two-sample block peaks at 3, so the 15 already held stays.
    EXPECT_EQ (processor.peakLeft.load(), 15.0f);
    processor.peakLeft = 0.0f;
    processor.peakRight = 0.0f;

    processor.setBusesLayout ({ {}, { juce::AudioChannelSet::stereo() } });
    runBlock (processor, 4);
    EXPECT_EQ (processor.peakLeft.load(), 7.0f);
    // Peaks are magnitudes: the right channel runs from -0.5 to -3.5, giving 3.5.
    EXPECT_EQ (processor.peakRight.load(), 3.5f);
}

TEST_F (ProcessorBlock, EngineLockCallbackHoldsTheHostsCallbackLock)
{
    // Whether another thread can take the callback lock just now.
    const auto otherThreadGetsIt = [this] {
        bool gotIt = false;
        // The attempt must come from another thread, because the lock is re-entrant for its owner
        // and would always succeed here.
        std::thread other ([&] {
            gotIt = processor.getCallbackLock().tryEnter();
            if (gotIt)
                processor.getCallbackLock().exit();
        });
        other.join();
        return gotIt;
    };

    TavokAudioProcessor::lockEngineCallback (true, &processor);
    TavokAudioProcessor::lockEngineCallback (true, &processor); // recursive on one thread
    EXPECT_FALSE (otherThreadGetsIt());

    // Two releases balance the two acquisitions, and only after both is the lock free.
    TavokAudioProcessor::lockEngineCallback (false, &processor);
    TavokAudioProcessor::lockEngineCallback (false, &processor);
    EXPECT_TRUE (otherThreadGetsIt());
}

TEST_F (ProcessorBlock, TriggeredNotesReachTheEngineOnChannelOneAtTheBlockStart)
{
    // Triggered notes reach the engine at once, with no block processed, and marked as not locked.
    processor.triggerNoteOn (64, 0.5f);
    processor.triggerNoteOff (64, 0.25f);

    ASSERT_EQ (engine.noteCalls.size(), 2u);
    EXPECT_TRUE (engine.noteCalls[0].on);
    EXPECT_FALSE (engine.noteCalls[1].on);

    for (const auto& call : engine.noteCalls)
    {
        EXPECT_EQ (call.midiChannel, 1);
        EXPECT_EQ (call.note, 64);
        EXPECT_EQ (call.frameOffset, 0);
        EXPECT_FALSE (call.alreadyLocked);
    }

    EXPECT_EQ (engine.noteCalls[1].velocity, 0.25f);
}
