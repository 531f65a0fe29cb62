#include "tests/engine/InstrumentHarness.h"

#include <gtest/gtest.h>

#include <limits>

TEST (InstrumentChannel, ANoteOffThenNoteOnAtTheSameFrameRetriggers)
{
    InstrumentHarness synth;
    synth.midi (0x90, 60, 100);
    synth.render (16);
    auto* first = synth.playingVoice();
    ASSERT_NE (first, nullptr);

    synth.midi (0x80, 60, 0, 10);
    synth.midi (0x90, 60, 100, 10);
    synth.render (16);

    auto* retriggered = synth.playingVoice();
    ASSERT_NE (retriggered, nullptr);
    EXPECT_EQ (retriggered->getNote(), 60);
    EXPECT_NE (retriggered, first) << "the released voice keeps its release; a new voice starts";
    EXPECT_FALSE (first->isPlaying());
}

TEST (InstrumentChannel, ARepeatedNoteOnChangesNothingOutsideLegato)
{
    InstrumentHarness synth;
    synth.midi (0x90, 60, 100);
    synth.render (16);
    auto* voice = synth.playingVoice();

    synth.midi (0x90, 60, 20);
    synth.midi (0x90, 64, 20);
    synth.render (16);

    EXPECT_EQ (synth.playingVoice (1), voice);
    EXPECT_FLOAT_EQ (voice->getValue (SynthBase::Voice::velocityKind), 100.0f / 127.0f);
    EXPECT_EQ (synth.playingVoice (2), nullptr);
}

TEST (InstrumentChannel, PitchWheelTakesEffectAtItsOwnFrame)
{
    InstrumentHarness synth;
    synth.cleanSine();
    synth.midi (0x90, 69, 100);
    synth.render (64);

    // A full bend up with the default range of 2 semitones, due at frame 40 of the block.
    synth.midi (0xe0, 127, 127, 40);
    synth.engine->beginBlock();

    for (int i = 0; i < 64; ++i)
    {
        float frame[2] = {};
        synth.engine->renderFrame (i, frame);
        EXPECT_EQ (synth.engine->getFrameInputs().bendFactor, i < 40 ? 1.0f : (float) std::pow (2.0, 2.0 / 12.0)) << i;
    }
}

TEST (InstrumentChannel, ValuesBeyondTheirMidiRangesAreHeldToThem)
{
    // Callers other than the MIDI decoder may hand over any number.
    InstrumentHarness synth;
    synth.engine->noteOn (0, 60, -1.7e38f, 0, false);
    synth.engine->noteOn (0, 64, 3e30f, 0, false);
    synth.engine->pitchWheelMoved (0, 2.6f, 0, false);
    synth.engine->controllerMoved (0, 1, 7.0f, 0, false);
    synth.engine->controllerMoved (0, 64, -3.0f, 0, false);
    synth.render (2000);

    for (size_t i = 0; i < synth.left.size(); ++i)
        ASSERT_TRUE (std::isfinite (synth.left[i]) && std::isfinite (synth.right[i])) << i;

    EXPECT_EQ (synth.engine->getPitchBend(), 1.0);
    EXPECT_EQ (synth.engine->getModWheel(), 1.0);
    EXPECT_EQ (synth.engine->getSustain(), 0.0f);
    ASSERT_NE (synth.engine->getMappedVoice (64), nullptr);
    EXPECT_EQ (synth.engine->getMappedVoice (64)->getValue (SynthBase::Voice::velocityKind), 1.0f);
}

TEST (InstrumentChannel, DegenerateRatesAndTempiKeepTheOutputFinite)
{
    struct Case
    {
        double hostRate;
        double tempo;
        double barPhase;
    };
    const double nan = std::nan ("");
    const Case cases[] = {
        { 0.0, nan, nan },
        { 4000.0, 0.0, 0.5 },  // cutoffs far above half the engine rate
        { 500.0, 120.0, 0.5 }, // the lowest engine rate: equaliser crossovers above half of it
        { 1000.0, 120.0, 0.5 },
        { 44100.0, std::numeric_limits<double>::infinity(), 1e300 },
        { 44100.0, -120.0, -3.25 },
        { 96000.0, 1e-300, 1.0 },
    };

    for (const auto& c : cases)
    {
        InstrumentHarness synth;
        synth.engine->setSampleRate (2.0 * c.hostRate);
        EXPECT_GE (synth.rate(), SynthBase::Channel::minimumSampleRate);

        synth.set ({ { paramLfoHostSync, 1.0f }, { paramDelayHostSync, 1.0f }, { paramLfoKeySync, 1.0f }, { paramHpFreq, 1.0f }, { paramLpFreq, 1.0f }, { paramLpOffset, 1.0f }, { paramDelayHp, 0.8f }, { paramDelayLp, 1.0f }, { paramDelayMix, 1.0f } });
        synth.engine->hostTempo = c.tempo;
        synth.engine->barPhase = c.barPhase;

        for (int note = 0; note < 128; note += 9)
            synth.midi (0x90, (uint8_t) note, 127);

        // Callers other than the MIDI decoder may hand over anything.
        const float nanValue = std::nanf ("");
        synth.engine->pitchWheelMoved (0, nanValue, 5, false);
        synth.engine->controllerMoved (0, 1, nanValue, 5, false);
        synth.engine->controllerMoved (0, 64, std::numeric_limits<float>::infinity(), 5, false);
        synth.engine->noteOn (0, 64, nanValue, 5, false);

        synth.render (4000);

        for (size_t i = 0; i < synth.left.size(); ++i)
            ASSERT_TRUE (std::isfinite (synth.left[i]) && std::isfinite (synth.right[i])) << c.hostRate << " " << i;

        EXPECT_TRUE (std::isfinite (synth.engine->getPitchBend()));
        EXPECT_TRUE (std::isfinite (synth.engine->getModWheel()));
        EXPECT_TRUE (std::isfinite (synth.engine->getSustain()));
    }
}
