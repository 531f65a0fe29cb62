/*
 * Checks that a voice lane rendered alone gives exactly what it gives when its whole group is
 * rendered. For each of 200 seeds, fillLanes puts random state into every lane and a byte copy
 * duplicates that state. drawFrame then picks random channel settings, and a random span is
 * rendered twice: once for the group and once for one lane of the second group. The output samples
 * and the main per-lane state must match exactly.
 */
#include "engine/InstrumentVoiceLanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>

// A lane rendered alone must give what it gives in its group, sample for sample and state
// for state, from any state and with any settings the voices and channel can give it.

namespace
{
// Wraps the seeded generator so each draw comes from the same sequence; coin is a fair 50/50 draw.
struct Draw
{
    std::mt19937 random;
    double uniform (double from, double to) { return std::uniform_real_distribution<double> (from, to) (random); }
    bool coin() { return uniform (0.0, 1.0) < 0.5; }
};

// Many fields are decided by a coin first, so about half the lanes get a fixed value (target equal
// to current, zero step, fade of 1, zero envelope) and the rest a random one.
void fillLanes (InstrumentVoiceLanes& v, Draw& d)
{
    for (int i = 0; i < InstrumentVoiceLanes::capacity; ++i)
    {
        v.currentFrequency[i] = (float) d.uniform (20.0, 4000.0);
        v.targetFrequency[i] = d.coin() ? v.currentFrequency[i] : (float) d.uniform (20.0, 4000.0);
        v.glideStep[i] = d.coin() ? 0.0f : (float) d.uniform (-5.0, 5.0);
        v.lfoFade[i] = d.coin() ? 1.0f : (float) d.uniform (0.0, 1.0);
        v.lfoFadeStep[i] = (float) d.uniform (0.0, 0.01);
        v.lfo.phase[i] = d.uniform (0.0, 1.0);
        v.oscillator.phase[i] = d.uniform (0.0, 1.0);
        v.rotationPhaseX[i] = d.uniform (0.0, 1000.0);
        v.rotationPhaseY[i] = d.uniform (0.0, 1000.0);
        v.filterEnvelope[i] = d.coin() ? 0.0 : d.uniform (-1.0, 8.0);
        v.filterEnvelopeStep[i] = d.coin() ? 0.0 : d.uniform (-1e-3, 1e-3);
        v.gainVelocityFactor[i] = (float) d.uniform (0.2, 1.0);
        v.lowPassVelocityFactor[i] = (float) d.uniform (0.2, 1.0);
        v.lfoKeySync[i] = d.coin() ? 1.0 : 0.0;
        v.lowPassModWheel[i] = d.coin() ? 1.0 : 0.0;
        v.highPassModWheel[i] = d.coin() ? 1.0 : 0.0;
        v.gainModWheel[i] = d.coin() ? 1.0 : 0.0;
        v.pitchModWheel[i] = d.coin() ? 1.0 : 0.0;
        v.highPass.x1[i] = d.uniform (-0.5, 0.5);
        v.highPass.x2[i] = d.uniform (-0.5, 0.5);
        v.highPass.y1[i] = (float) d.uniform (-0.5, 0.5);
        v.highPass.y2[i] = (float) d.uniform (-0.5, 0.5);
        v.lowPass.x1[i] = d.uniform (-0.5, 0.5);
        v.lowPass.x2[i] = d.uniform (-0.5, 0.5);
        v.lowPass.y1[i] = (float) d.uniform (-0.5, 0.5);
        v.lowPass.y2[i] = (float) d.uniform (-0.5, 0.5);
    }
}

// Channel settings shared by every lane for the whole span; widths stay at 0.08 or above and
// damping below 2.97.
InstrumentFrame drawFrame (Draw& d)
{
    InstrumentFrame in {};
    in.oscillatorShape = (float) d.uniform (0.0, 1.0);
    in.oscillatorWidth = (float) d.uniform (0.08, 1.0);
    in.rotationStepX = d.uniform (0.0, 3e-4);
    in.rotationStepY = d.uniform (0.0, 3e-4);
    in.rotationMagnitudeX = d.coin() ? 0.0f : (float) d.uniform (0.0, 1.0);
    in.rotationMagnitudeY = d.coin() ? 0.0f : (float) d.uniform (0.0, 1.0);
    in.highPassAmount = (float) d.uniform (0.0, 1.0);
    in.highPassDamping = (float) d.uniform (0.5, 2.97);
    in.lowPassAmount = (float) d.uniform (0.0, 1.0);
    in.lowPassDamping = (float) d.uniform (0.0, 2.97);
    in.lfoShape = (float) d.uniform (0.0, 1.0);
    in.lfoWidth = (float) d.uniform (0.08, 1.0);
    in.lfoFrequency = (float) d.uniform (0.0, 10.0);
    in.lfoPhaseOffset = (float) d.uniform (0.0, 1.0);
    in.lfoLowPass = (float) d.uniform (0.0, 1.0);
    in.lfoHighPass = (float) d.uniform (0.0, 1.0);
    in.lfoGain = (float) d.uniform (0.0, 1.0);
    in.lfoPitch = (float) d.uniform (0.0, 1.0);
    in.lfoBarLocked = d.coin();
    in.lfoSyncedFrequency = (float) d.uniform (0.25, 32.0);
    in.modWheel = d.uniform (0.0, 1.0);
    in.bendFactor = (float) d.uniform (0.5, 2.0);
    return in;
}
} // namespace

TEST (VoiceLanes, ALaneAloneRendersWhatItRendersInItsGroup)
{
    for (int seed = 0; seed < 200; ++seed)
    {
        SCOPED_TRACE (testing::Message() << "seed " << seed);
        Draw d { std::mt19937 ((uint32_t) seed) };
        auto grouped = std::make_unique<InstrumentVoiceLanes>();
        fillLanes (*grouped, d);
        auto alone = std::make_unique<InstrumentVoiceLanes>();
        // A byte copy gives both sides the same starting state, so the exact comparisons below
        // start from equal footing.
        std::memcpy (alone.get(), grouped.get(), sizeof (InstrumentVoiceLanes));

        const InstrumentFrame in = drawFrame (d);
        const double rate = d.coin() ? 96000.0 : 44100.0;
        // Between 1 and voiceSpanFrames frames: uniform leaves out its upper end and the cast
        // truncates.
        const int frames = 1 + (int) d.uniform (0.0, voiceSpanFrames);
        // A lane of the second group, from voiceLaneGroup to 2 × voiceLaneGroup − 1.
        const int lane = voiceLaneGroup + (int) d.uniform (0.0, voiceLaneGroup);

        auto span = std::make_unique<InstrumentVoiceSpan>();
        float envelope[voiceSpanFrames];

        for (int t = 0; t < frames; ++t)
        {
            envelope[t] = (float) d.uniform (0.0, 1.0);
            span->lfoBarPhase[t] = d.uniform (0.0, 1.0);

            for (int j = 0; j < voiceLaneGroup; ++j)
            {
                // Only the chosen lane sounds. Every lane in the group shares the frame's envelope
                // value, and the lone render is given the same values.
                span->sounding[t][j] = j == lane - voiceLaneGroup ? 1.0 : 0.0;
                span->envelope[t][j] = envelope[t];
            }
        }

        // Renders the group that starts at lane voiceLaneGroup; its outputs are indexed within the
        // group, hence lane − voiceLaneGroup below.
        instrumentVoiceLanesRenderSpan (*grouped, voiceLaneGroup, frames, in, rate, *span);

        float out[voiceSpanFrames];
        instrumentVoiceLaneRenderSpan (*alone, lane, frames, in, rate, envelope, span->lfoBarPhase, out);

        for (int t = 0; t < frames; ++t)
            ASSERT_EQ (out[t], span->output[t][lane - voiceLaneGroup]) << "frame " << t;

        // The state after the span must match as well, so a following span would continue the same
        // way.
        EXPECT_EQ (alone->currentFrequency[lane], grouped->currentFrequency[lane]);
        EXPECT_EQ (alone->lfoFade[lane], grouped->lfoFade[lane]);
        EXPECT_EQ (alone->lfo.phase[lane], grouped->lfo.phase[lane]);
        EXPECT_EQ (alone->oscillator.phase[lane], grouped->oscillator.phase[lane]);
        EXPECT_EQ (alone->rotationPhaseX[lane], grouped->rotationPhaseX[lane]);
        EXPECT_EQ (alone->rotationPhaseY[lane], grouped->rotationPhaseY[lane]);
        EXPECT_EQ (alone->filterEnvelope[lane], grouped->filterEnvelope[lane]);
        EXPECT_EQ (alone->highPass.y1[lane], grouped->highPass.y1[lane]);
        EXPECT_EQ (alone->lowPass.y1[lane], grouped->lowPass.y1[lane]);
        EXPECT_EQ (alone->oscillator.shape[lane], grouped->oscillator.shape[lane]);
    }
}
