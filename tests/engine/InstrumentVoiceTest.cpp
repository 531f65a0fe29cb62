/*
 * Drives a whole instrument through InstrumentHarness and checks one voice's behaviour by
 * measuring it: pitch from the note and the pitch wheel, when a legato glide lands, the limits of
 * the filter cutoffs under random settings, and the faded tail after a voice finishes. Each test
 * sets the harness up with set and midi calls before it renders. Some tests call beginBlock and
 * then renderFrame one frame at a time, so they can inspect the voice between frames.
 */
#include "tests/engine/InstrumentHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

TEST (InstrumentVoice, ASineSoundsOneOctaveAboveTheNoteTableBentByTheWheel)
{
    struct Case
    {
        int note;
        // A wheel of -1 leaves the pitch wheel untouched; any other value is the 14-bit bend, 0 to
        // 16383.
        int wheel;
        float bendRange;
        double expectedHz;
    };
    // The expected pitches are twice the note table: note 69 sounds at 880 Hz. A full bend up
    // (16383) with a range of 2 adds two semitones, 880 × 2^(2/12) ≈ 987.8 Hz. A wheel of 0 with a
    // range of 12 drops a whole octave, back to 440.
    const Case cases[] = {
        { 69, -1, 2.0f, 880.0 },
        { 60, -1, 2.0f, 2.0 * 261.6255653006 },
        { 45, -1, 2.0f, 220.0 },
        { 69, 16383, 2.0f, 880.0 * std::pow (2.0, 2.0 / 12.0) },
        { 69, 0, 12.0f, 440.0 },
    };

    for (const auto& c : cases)
    {
        InstrumentHarness synth;
        synth.cleanSine();
        synth.set (paramPitchBendRange, c.bendRange);

        if (c.wheel >= 0)
            synth.midi (0xe0, (uint8_t) (c.wheel & 0x7f), (uint8_t) (c.wheel >> 7));

        synth.midi (0x90, (uint8_t) c.note, 100);
        // Renders half a second; the measurement then skips the first twentieth of a second so the
        // note's start is not counted.
        synth.render ((int) synth.rate() / 2);

        const double measured = measureFrequency (synth.left, (size_t) synth.rate() / 20, synth.rate());
        // The tolerance is relative: 2e-4 of 880 Hz is about 0.18 Hz.
        EXPECT_NEAR (measured, c.expectedHz, c.expectedHz * 2e-4) << "note " << c.note << " wheel " << c.wheel;
    }
}

TEST (InstrumentVoice, ALegatoGlideEndsExactlyOnTheTargetWithoutPassingIt)
{
    struct Case
    {
        float seconds;
        int expectedFrames;
    };
    // 8820 is twice 0.1 × 44100. A zero-length glide must land on the very first frame rendered.
    const Case cases[] = { { 0.1f, 8820 }, { 0.0f, 1 } };

    for (const auto& c : cases)
    {
        InstrumentHarness synth (44100.0);
        synth.cleanSine();
        synth.set (paramLegatoMode, 1.0f);
        synth.set (paramLegatoTime, c.seconds);
        synth.midi (0x90, 69, 100);
        // Ten frames start the first note, so the voice can be fetched and already reports 440 Hz.
        synth.render (10);

        auto* voice = synth.playingVoice();
        ASSERT_NE (voice, nullptr);
        EXPECT_EQ (voice->getCurrentFrequency(), 440.0f);

        synth.midi (0x90, 57, 100); // 220 Hz in the table
        // Opens a block so frames can be rendered one at a time and the voice checked after each
        // one.
        synth.engine->beginBlock();
        int landedAt = -1;

        for (int i = 0; i < 10000; ++i)
        {
            float frame[2] = {};
            synth.engine->renderFrame (i, frame);
            ASSERT_TRUE (std::isfinite (frame[0]));
            // Checked every frame: the glide toward 220 Hz must never go below its target.
            ASSERT_GE (voice->getCurrentFrequency(), 220.0f) << i;

            // landedAt is the number of frames rendered when the target is first reached exactly,
            // so a glide that lands during frame 0 gives 1.
            if (landedAt < 0 && voice->getCurrentFrequency() == 220.0f)
                landedAt = i + 1;
        }

        EXPECT_EQ (synth.playingVoice(), voice) << "the held voice glides; no new voice starts";
        // Single-precision steps land within a few frames of seconds x rate.
        EXPECT_NEAR (landedAt, c.expectedFrames, 2 + c.expectedFrames / 1000) << c.seconds;
        EXPECT_EQ (voice->getCurrentFrequency(), 220.0f);
    }
}

TEST (InstrumentVoice, FilterCutoffsStayWithinTheirLimits)
{
    InstrumentHarness synth (48000.0);
    std::mt19937 random (3);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);

    // The extremes start beyond any possible cutoff, so the first voice seen sets them.
    double lowestHighPass = 1e9, highestHighPass = 0.0, lowestLowPass = 1e9, highestLowPass = 0.0;

    for (int round = 0; round < 40; ++round)
    {
        // Each round sets every filter and modulation parameter at once to a random normalised
        // value.
        for (int index : { paramHpFreq, paramHpReso, paramLpFreq, paramLpReso, paramLpOffset, paramLpTime,
                           paramLfoLp, paramLfoHp, paramLfoPitch, paramLfoFrequency, paramLpFreqVelMod })
            synth.engine->setParameterNow (index, unit (random));

        // A random pitch bend and mod wheel (controller 1) move the cutoffs as well.
        synth.midi (0xe0, (uint8_t) (random() & 0x7f), (uint8_t) (random() & 0x7f));
        synth.midi (0xb0, 1, (uint8_t) (random() & 0x7f));
        // Even rounds play a random note. Odd rounds alternate between note 0 (round % 4 == 1) and
        // note 127. The velocity is 1 to 127, so it is never a zero-velocity note-off.
        synth.midi (0x90, (uint8_t) (round % 2 == 0 ? random() % 128 : (round % 4 == 1 ? 0 : 127)),
                    (uint8_t) (1 + random() % 127));
        synth.engine->beginBlock();

        for (int i = 0; i < 2000; ++i)
        {
            float frame[2] = {};
            synth.engine->renderFrame (i, frame);

            // Visits each playing voice; playingVoice(v) returns null past the last one, which
            // ends the loop.
            for (int v = 0; auto* voice = synth.playingVoice (v); ++v)
            {
                lowestHighPass = std::min (lowestHighPass, voice->getHighPassCutoff());
                highestHighPass = std::max (highestHighPass, voice->getHighPassCutoff());
                lowestLowPass = std::min (lowestLowPass, voice->getLowPassCutoff());
                highestLowPass = std::max (highestLowPass, voice->getLowPassCutoff());
            }
        }
    }

    // Exact equality needs the cutoffs held at these limits, and the random settings must reach
    // both ends of each range.
    EXPECT_EQ (lowestHighPass, 20.0);
    EXPECT_EQ (highestHighPass, 20000.0);
    EXPECT_EQ (lowestLowPass, 60.0);
    EXPECT_EQ (highestLowPass, 15000.0);
}

TEST (InstrumentVoice, AFinishedVoiceFadesItsLastSampleOutOverTheTail)
{
    InstrumentHarness synth;
    synth.cleanSine();
    synth.set (paramOscSustain, 0.0f); // the note ends at the end of its decay, key held
    synth.set (paramOscDecay, 0.1f);
    synth.midi (0x90, 69, 100);
    // One frame starts the note before the voice is fetched.
    synth.render (1);

    auto* voice = synth.playingVoice();
    ASSERT_NE (voice, nullptr);
    int finishedAt = -1;

    for (int i = 1; i < 20000; ++i)
    {
        float frame[2] = {};
        synth.engine->renderFrame (i, frame);
        synth.left.push_back (frame[0]);

        // Keeps the first frame at which the voice is back on the free list.
        if (finishedAt < 0 && voice->isOnFreeList())
            finishedAt = i;
    }

    ASSERT_GT (finishedAt, 0);
    // The key is still held, but the finished voice no longer maps to note 69.
    EXPECT_EQ (synth.engine->getMappedVoice (69), nullptr);

    // The equaliser passes the sum three frames late; the last sample is held and faded.
    const float last = synth.left[(size_t) finishedAt + 3];
    ASSERT_NE (last, 0.0f);

    // Each later sample is the last one scaled down linearly by k / tailLength: k = 0 gives the
    // last sample itself, and with a tail of 100 frames k = 25 gives three quarters of it.
    for (int k = 0; k < InstrumentVoice::tailLength - 1; ++k)
    {
        const float expected = last * (1.0f - (float) k / InstrumentVoice::tailLength);
        EXPECT_NEAR (synth.left[(size_t) (finishedAt + 4 + k)], expected, std::abs (last) * 1e-4) << k;
    }

    // From the end of the tail onward the output must be silent to within 1e-9.
    for (size_t i = (size_t) finishedAt + 3 + InstrumentVoice::tailLength; i < synth.left.size(); ++i)
        ASSERT_NEAR (synth.left[i], 0.0f, 1e-9f) << i;
}
