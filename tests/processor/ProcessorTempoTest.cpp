#include "tests/processor/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct ProcessorTempo : ::testing::Test
{
    ProcessorTempo()
    {
        processor.prepareToPlay (44100.0, 512);
        processor.setPlayHead (&playHead);
    }

    ~ProcessorTempo() override { processor.setPlayHead (nullptr); }

    juce::ScopedJuceInitialiser_GUI juce;
    TestProcessor processor;
    RecordingEngine& engine = *processor.engine;
    FakePlayHead playHead;
};

constexpr double bar120At44100 = 4.0 * 44100.0; // engine frames in a 120 BPM bar
}

TEST_F (ProcessorTempo, HostTempoIsHeldTo60To240)
{
    struct Case
    {
        std::optional<double> bpm;
        double expected;
    };
    const Case cases[] = {
        { 30.0, 60.0 },
        { 300.0, 240.0 },
        { 120.0, 120.0 },
        { 60.0, 60.0 },
        { 240.0, 240.0 },
        { std::nan (""), 120.0 },
        { HUGE_VAL, 120.0 },
        { std::nullopt, 120.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.bpm.value_or (-1.0));
        playHead.play (120.0, 0, false);
        if (c.bpm.has_value())
            playHead.position->setBpm (*c.bpm);
        else
            playHead.position->setBpm ({});

        engine.clear();
        runBlock (processor, 4);

        EXPECT_EQ (processor.getLastTempo(), c.expected);
        EXPECT_EQ (engine.frames.front().hostTempo, c.expected);
    }
}

TEST_F (ProcessorTempo, BarPhaseStartsFromTheHostPositionAndRunsOneFrameAtATime)
{
    struct Case
    {
        int64_t timeInSamples;
        double firstPhaseTimesBar;
    };
    const Case cases[] = {
        { 0, 1.0 },
        { 100000, 200000.0 - bar120At44100 + 1.0 },
        { 88199, bar120At44100 - 1.0 }, // 2t mod bar = bar - 2
        { 88200, 1.0 },                 // 2t is exactly one bar
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.timeInSamples);
        playHead.play (120.0, c.timeInSamples);
        engine.clear();
        runBlock (processor, 4);

        ASSERT_EQ (engine.frames.size(), 8u);
        const double first = std::fmod (2.0 * (double) c.timeInSamples, bar120At44100) + 1.0;
        EXPECT_DOUBLE_EQ (first, c.firstPhaseTimesBar);
        EXPECT_DOUBLE_EQ (engine.frames[0].barPhase, first / bar120At44100);

        // Each frame moves on by one; past the bar's end it starts again at 1 / bar.
        for (size_t i = 1; i < engine.frames.size(); ++i)
        {
            double expected = first + (double) i;
            if (expected > bar120At44100)
                expected -= bar120At44100;
            EXPECT_DOUBLE_EQ (engine.frames[i].barPhase, expected / bar120At44100) << i;
            EXPECT_GT (engine.frames[i].barPhase, 0.0);
            EXPECT_LE (engine.frames[i].barPhase, 1.0);
        }
    }
}

TEST_F (ProcessorTempo, WithoutAPositionTheTempoIsZeroAndThePhaseRunsOnFromTheLastOne)
{
    // Never a position: no phase at all.
    processor.setPlayHead (nullptr);
    runBlock (processor, 4);
    EXPECT_EQ (engine.frames.back().hostTempo, 0.0);
    EXPECT_EQ (engine.frames.back().barPhase, SynthBase::Channel::unknownBarPhase);

    // Playing at 100 BPM fixes the bar; then the host stops, and then its play head
    // answers nothing, and then there is none: the phase keeps running on the 100 BPM bar.
    const double bar100 = 4.0 * std::trunc (60.0 / 100.0 * 2.0 * 44100.0);
    processor.setPlayHead (&playHead);
    playHead.play (100.0, 1000);
    runBlock (processor, 4);

    playHead.play (180.0, 999999, false); // stopped: tempo read, position ignored
    runBlock (processor, 4);
    EXPECT_EQ (engine.frames.back().hostTempo, 180.0);

    playHead.position.reset(); // a play head that gives no position counts as none
    runBlock (processor, 4);
    EXPECT_EQ (engine.frames.back().hostTempo, 0.0);

    processor.setPlayHead (nullptr);
    engine.clear();
    runBlock (processor, 4);
    EXPECT_EQ (engine.frames.back().hostTempo, 0.0);

    // 2000 + 8 frames per block over three blocks, then this block's frames; the bar
    // length comes from the last reported tempo, 180 BPM.
    const double bar180 = 4.0 * std::trunc (60.0 / 180.0 * 2.0 * 44100.0);
    ASSERT_LT (2000.0 + 32.0, bar180);
    EXPECT_DOUBLE_EQ (engine.frames.back().barPhase, (2000.0 + 32.0) / bar180);
    EXPECT_NE (bar100, bar180);
}

TEST_F (ProcessorTempo, SilentFramesPassInSpansAndTheBarRunsOnAsIfEachWereRendered)
{
    // The engine holds only silence: the frames before a note, and those after it, pass in
    // one span each (the parameters at rest after a first block); the note's frame
    // renders. The bar phase goes on as frame by frame.
    engine.silent = true;
    runBlock (processor, 512);
    engine.clear();
    const int64_t t = 100000;
    playHead.play (120.0, t);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
    const auto out = runBlock (processor, 512, midi);

    ASSERT_EQ (engine.skipped.size(), 2u);
    EXPECT_EQ (engine.skipped[0].frames, 20);
    EXPECT_EQ (engine.skipped[1].frames, 1024 - 21);
    ASSERT_EQ (engine.frames.size(), 1u);

    const double first = std::fmod (2.0 * (double) t, bar120At44100) + 1.0;
    const auto phaseAt = [first] (int frame) { return std::fmod (first - 1.0 + frame, bar120At44100) + 1.0; };
    EXPECT_DOUBLE_EQ (engine.skipped[0].barPhase * bar120At44100, phaseAt (19));
    EXPECT_DOUBLE_EQ (engine.frames[0].barPhase * bar120At44100, phaseAt (20));
    EXPECT_DOUBLE_EQ (engine.skipped[1].barPhase * bar120At44100, phaseAt (1023));

    // The rendered frame (the recording engine marks it with its number in the block) is
    // output sample 10; the skipped ones are zeros.
    for (int j = 0; j < 512; ++j)
    {
        EXPECT_EQ (out.getSample (0, j), j == 10 ? 21.0f : 0.0f) << j;
        EXPECT_EQ (out.getSample (1, j), j == 10 ? -10.5f : 0.0f) << j;
    }

    // A block that is silent throughout leaves the peaks where the last sound put them,
    // and keeps counting the bar.
    engine.clear();
    playHead.position.reset();
    const float peak = processor.peakLeft.load();
    const auto silentBlock = runBlock (processor, 300);
    EXPECT_EQ (silentBlock.getMagnitude (0, 300), 0.0f);
    EXPECT_EQ (processor.peakLeft.load(), peak);
    ASSERT_EQ (engine.skipped.size(), 1u);
    EXPECT_EQ (engine.skipped[0].frames, 600);
    EXPECT_DOUBLE_EQ (engine.skipped[0].barPhase * bar120At44100, phaseAt (1023 + 600));
}
