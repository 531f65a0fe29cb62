/*
 * Checks an ADSR envelope against hand-traced levels and stage counts. adsrEnvelopeSetup is given
 * a pointer to an AdsrTimes record and a sample rate. adsrEnvelopeNoteOn reads that record, writes
 * the raised times back into it, and turns each time into a stage of sqrt(time) x rate samples,
 * with sqrt(sustain) as the sustain level. adsrEnvelopeNext then gives one level per call and
 * moves envelope.stage from Attack through Decay and Sustain to Release and Idle.
 * adsrEnvelopeNextSpan must give the same levels a block at a time. Most tests run at 64 Hz, so
 * that stage lengths stay small whole numbers.
 */
#include "engine/dsp/AdsrEnvelope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace
{
// One entry per call: levels[n] and stages[n] come from the same call.
struct Run
{
    std::vector<float> levels;
    std::vector<int32_t> stages; // the stage after each call
};

// Calls adsrEnvelopeNext samples times and keeps each level together with the stage that call left
// behind. A test can then see the exact call on which a stage ends.
Run run (AdsrEnvelope& envelope, int samples)
{
    Run r;
    for (int n = 0; n < samples; ++n)
    {
        r.levels.push_back (adsrEnvelopeNext (envelope));
        r.stages.push_back (envelope.stage);
    }
    return r;
}

// Sets the envelope up at 64 Hz, where a time value of 0.0625 lasts 16 samples, and
// plays a note-on.
AdsrEnvelope startNote (AdsrTimes& times)
{
    AdsrEnvelope envelope {};
    adsrEnvelopeSetup (envelope, &times, 64.0f);
    adsrEnvelopeNoteOn (envelope);
    return envelope;
}

// Together with run, this gives how many calls a stage lasted, not counting the call that moved
// past it.
int countStage (const Run& r, int32_t stage)
{
    int count = 0;
    for (auto s : r.stages)
        count += s == stage ? 1 : 0;
    return count;
}
} // namespace

TEST (AdsrEnvelope, StageLengthsFollowTheSquareRootOfTheTimes)
{
    struct Case
    {
        AdsrTimes times;
        float sampleRate;
        int32_t attack, decay, release;
        float sustainLevel;
        AdsrTimes written; // the record after note-on
    };
    // Lengths are sqrt(time) x rate. A time of 6 gives 2.4494897 x 88200 = 216044.99..., expected
    // as 216045, and 0.25 gives 0.5 x 88200 = 44100. Times of 0, -1 and 0.00005 are raised to
    // 0.0001 in the record, so sqrt(0.0001) gives 882 samples at 88200 Hz and 960 at 96000 Hz. A
    // sustain of 0.5625 gives a level of 0.75, and a sustain of 0 stays 0.
    const Case cases[] = {
        { { 0.0f, 0.0f, 0.0f, 0.0f }, 88200.0f, 882, 882, 882, 0.0f, { 0.0001f, 0.0001f, 0.0f, 0.0001f } },
        { { 6.0f, 6.0f, 0.25f, 6.0f }, 88200.0f, 216045, 216045, 216045, 0.5f, { 6.0f, 6.0f, 0.25f, 6.0f } },
        { { 1.0f, 0.25f, 1.0f, 0.0625f }, 88200.0f, 88200, 44100, 22050, 1.0f, { 1.0f, 0.25f, 1.0f, 0.0625f } },
        { { -1.0f, 0.00005f, 0.5625f, 4.0f }, 96000.0f, 960, 960, 192000, 0.75f, { 0.0001f, 0.0001f, 0.5625f, 4.0f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "times " << c.times.attack << ", " << c.times.decay << ", "
                                         << c.times.sustain << ", " << c.times.release);
        AdsrTimes times = c.times;
        AdsrEnvelope envelope {};
        adsrEnvelopeSetup (envelope, &times, c.sampleRate);
        adsrEnvelopeNoteOn (envelope);

        EXPECT_EQ (envelope.attackSamples, c.attack);
        EXPECT_EQ (envelope.decaySamples, c.decay);
        EXPECT_EQ (envelope.releaseSamples, c.release);
        EXPECT_EQ (envelope.sustainLevel, c.sustainLevel);
        EXPECT_EQ (times.attack, c.written.attack);
        EXPECT_EQ (times.decay, c.written.decay);
        EXPECT_EQ (times.sustain, c.written.sustain);
        EXPECT_EQ (times.release, c.written.release);
    }
}

TEST (AdsrEnvelope, RunsAttackDecaySustainReleaseSampleBySample)
{
    // At 64 Hz: attack 16 samples, decay 32, sustain level 0.5, release 16.
    AdsrTimes times { 0.0625f, 0.25f, 0.25f, 0.0625f };
    auto envelope = startNote (times);

    // 56 calls: 15 in Attack, 31 in Decay, then 10 held in Sustain.
    const auto held = run (envelope, 15 + 31 + 10);

    // Attack: 1/16 .. 15/16 over 15 samples, never exactly 1.
    for (int k = 1; k <= 15; ++k)
        EXPECT_FLOAT_EQ (held.levels[k - 1], k / 16.0f) << "attack sample " << k;
    EXPECT_EQ (countStage (held, adsrStageAttack), 15);

    // Decay: 31 steps of -(1 - 0.5) / 32, the first on the call that ended the attack.
    for (int k = 1; k <= 31; ++k)
        EXPECT_FLOAT_EQ (held.levels[14 + k], 15.0f / 16.0f - k * 0.5f / 32.0f) << "decay sample " << k;
    EXPECT_EQ (countStage (held, adsrStageDecay), 31);

    // Sustain holds where the decay stopped, near but not on 0.5.
    const float sustained = 15.0f / 16.0f - 31.0f * 0.5f / 32.0f;
    for (int n = 46; n < 56; ++n)
    {
        EXPECT_FLOAT_EQ (held.levels[(size_t) n], sustained) << n;
        EXPECT_EQ (held.stages[(size_t) n], adsrStageSustain) << n;
    }

    // Release: 15 falling samples from the sustained level, then exactly 0 and Idle.
    adsrEnvelopeNoteOff (envelope);
    // 18 calls: 15 in Release, the 16th lands on exactly 0 and Idle, and the last two show that
    // Idle keeps giving 0.
    const auto released = run (envelope, 18);
    for (int k = 1; k <= 15; ++k)
        EXPECT_NEAR (released.levels[k - 1], sustained * (1.0f - k / 16.0f), 1e-6f) << "release sample " << k;
    EXPECT_EQ (countStage (released, adsrStageRelease), 15);
    EXPECT_EQ (released.levels[15], 0.0f);
    EXPECT_EQ (released.stages[15], adsrStageIdle);
    EXPECT_EQ (envelope.level, 0.0f);
    EXPECT_EQ (released.levels[17], 0.0f);
}

TEST (AdsrEnvelope, NoteOffFromTheAttackFallsFromWhereItStands)
{
    AdsrTimes times { 0.0625f, 0.25f, 1.0f, 0.0625f };
    auto envelope = startNote (times);
    // Eight calls are half of the 16-sample attack, so the level stands at 8/16.
    run (envelope, 8);
    EXPECT_FLOAT_EQ (envelope.level, 0.5f);

    adsrEnvelopeNoteOff (envelope);
    // The release steps by the level at note-off divided by the 16 release samples, 0.5/16 each
    // time, and reaches exactly 0 on the 16th call.
    const auto released = run (envelope, 16);
    EXPECT_FLOAT_EQ (released.levels[0], 0.5f - 0.5f / 16.0f);
    EXPECT_FLOAT_EQ (released.levels[14], 0.5f / 16.0f);
    EXPECT_EQ (released.levels[15], 0.0f);

    // A second note-off during the release, or one in Idle, changes nothing.
    adsrEnvelopeNoteOn (envelope);
    run (envelope, 8);
    adsrEnvelopeNoteOff (envelope);
    run (envelope, 4);
    // After 4 release samples, the step and the counter must be unchanged by a second note-off:
    // the release is not restarted.
    const double step = envelope.releaseStep;
    adsrEnvelopeNoteOff (envelope);
    EXPECT_EQ (envelope.releaseStep, step);
    EXPECT_EQ (envelope.counter, 4);
    // 4 + 12 = 16 calls, the whole release.
    run (envelope, 12);
    EXPECT_EQ (envelope.stage, adsrStageIdle);
    adsrEnvelopeNoteOff (envelope);
    EXPECT_EQ (envelope.stage, adsrStageIdle);
}

TEST (AdsrEnvelope, ZeroSustainEndsTheNoteWithTheKeyHeld)
{
    AdsrTimes times { 0.0625f, 0.0625f, 0.0f, 0.0625f };
    auto envelope = startNote (times);

    // Attack and decay both last 16 samples here, so each spends 15 calls in its stage. The 31st
    // call reaches 0 and goes Idle with no note-off.
    const auto r = run (envelope, 15 + 15 + 1);
    EXPECT_EQ (r.stages[29], adsrStageDecay);
    EXPECT_EQ (r.levels[30], 0.0f);
    EXPECT_EQ (r.stages[30], adsrStageIdle);
}

TEST (AdsrEnvelope, IdleUntilNoteOnAndEveryNoteOnRestartsFromZero)
{
    AdsrTimes times { 0.0625f, 0.25f, 1.0f, 0.0625f };
    AdsrEnvelope envelope {};
    adsrEnvelopeSetup (envelope, &times, 64.0f);

    // Before any note-on the envelope gives 0 and stays Idle.
    EXPECT_EQ (adsrEnvelopeNext (envelope), 0.0f);
    EXPECT_EQ (envelope.stage, adsrStageIdle);

    adsrEnvelopeNoteOn (envelope);
    run (envelope, 40);
    times.attack = 1.0f; // takes effect at the next note-on only
    EXPECT_EQ (envelope.attackSamples, 16);

    // The retrigger comes 40 calls in, still in the 32-sample decay, yet the envelope restarts
    // from 0. With the new attack of sqrt(1) x 64 = 64 samples, the first level is 1/64.
    adsrEnvelopeNoteOn (envelope);
    EXPECT_EQ (envelope.attackSamples, 64);
    EXPECT_FLOAT_EQ (adsrEnvelopeNext (envelope), 1.0f / 64.0f);
}

TEST (AdsrEnvelope, HeldSustainKeepsItsLevelWithoutCountingOn)
{
    AdsrTimes times { 0.0625f, 0.0625f, 0.25f, 0.0625f };
    auto envelope = startNote (times);
    run (envelope, 40);
    ASSERT_EQ (envelope.stage, adsrStageSustain);

    // As after some hours of a held note: the next sample must not overflow the count.
    const float level = envelope.level;
    // A sustained note only holds its level, so this count is never incremented; adding 1 to
    // INT32_MAX would overflow a signed int.
    envelope.counter = std::numeric_limits<int32_t>::max();
    EXPECT_EQ (adsrEnvelopeNext (envelope), level);
    EXPECT_EQ (envelope.stage, adsrStageSustain);
}

TEST (AdsrEnvelope, ASpanStepsAsSampleBySampleAndStopsWhereTheVoiceFinishes)
{
    // Through every stage, a sustain of 0 that ends the note, and a release to its end: the
    // span gives the same levels and stops after the sample that leaves the envelope Idle or
    // gives exactly 0.
    for (float sustain : { 0.0f, 0.5f, 1.0f })
    {
        SCOPED_TRACE (sustain);
        // At 20000 Hz the three times last 0.01, 0.02 and 0.03 x 20000 = 200, 400 and 600 samples.
        AdsrTimes times { 0.0001f, 0.0004f, sustain, 0.0009f };
        AdsrEnvelope sampled {}, spanned {};
        adsrEnvelopeSetup (sampled, &times, 20000.0f);
        adsrEnvelopeSetup (spanned, &times, 20000.0f);
        adsrEnvelopeNoteOn (sampled);
        adsrEnvelopeNoteOn (spanned);
        bool released = false, finished = false;

        // Spans cycle from 1 to 32 samples. The first 60 spans total 528 + 406 = 934 samples, past
        // the 600 of attack and decay. With a sustain above 0 the note-off therefore falls in
        // Sustain, while a sustain of 0 finishes before it.
        for (int span = 0; span < 200 && ! finished; ++span)
        {
            if (span == 60 && ! released)
            {
                adsrEnvelopeNoteOff (sampled);
                adsrEnvelopeNoteOff (spanned);
                released = true;
            }

            const int count = 1 + span % 32;
            float out[32];
            const int given = adsrEnvelopeNextSpan (spanned, out, count, finished);

            for (int n = 0; n < given; ++n)
            {
                const float expected = adsrEnvelopeNext (sampled);
                ASSERT_EQ (out[n], expected) << "span " << span << ", sample " << n;
                // A sample ends the voice when it leaves the envelope Idle or is exactly 0. That
                // must be the last sample of a finished span, and no other sample.
                const bool ends = sampled.stage == adsrStageIdle || expected == 0.0f;
                ASSERT_EQ (ends, finished && n == given - 1);
            }

            // A span shorter than requested is allowed only once the voice has finished.
            ASSERT_EQ (given < count, finished && given < count);
            ASSERT_EQ (spanned.stage, sampled.stage);
            ASSERT_EQ (spanned.level, sampled.level);
        }

        EXPECT_TRUE (finished);
    }
}
