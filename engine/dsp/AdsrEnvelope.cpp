#include "engine/dsp/AdsrEnvelope.h"

#include <cmath>

namespace
{
// The shortest time value: sqrt(0.0001) s = 10 ms, so no stage clicks.
constexpr float shortestTime = 0.0001f;

// Raises the time value in the record to the minimum and returns its length in samples.
int32_t stageSamples (float& time, float sampleRate)
{
    if (time < shortestTime)
        time = shortestTime;
    return (int32_t) (std::sqrt (time) * sampleRate);
}

// Counts one sample of a stage `samples` long. While the stage lasts the level moves by
// `step` and the result is true; at its end the count restarts for the next stage.
bool stageContinues (AdsrEnvelope& envelope, int32_t samples, double step)
{
    if (++envelope.counter < samples)
    {
        envelope.level = (float) (envelope.level + step);
        return true;
    }
    envelope.counter = 0;
    return false;
}
} // namespace

void adsrEnvelopeSetup (AdsrEnvelope& envelope, AdsrTimes* times, float sampleRate)
{
    envelope.times = times;
    envelope.sampleRate = sampleRate;
    envelope.stage = adsrStageIdle;
    envelope.counter = 0;
    envelope.level = 0.0f;
}

void adsrEnvelopeNoteOn (AdsrEnvelope& envelope)
{
    auto& times = *envelope.times;
    envelope.stage = adsrStageIdle;
    envelope.counter = 0;

    envelope.attackSamples = stageSamples (times.attack, envelope.sampleRate);
    envelope.attackStep = 1.0 / envelope.attackSamples;

    envelope.decaySamples = stageSamples (times.decay, envelope.sampleRate);
    envelope.sustainLevel = std::sqrt (times.sustain);
    envelope.decayStep = -(1.0 - envelope.sustainLevel) * (1.0 / envelope.decaySamples);

    envelope.releaseSamples = stageSamples (times.release, envelope.sampleRate);

    envelope.level = 0.0f;
    envelope.counter = 0;
    envelope.stage = adsrStageAttack;
}

void adsrEnvelopeNoteOff (AdsrEnvelope& envelope)
{
    if (envelope.stage == adsrStageIdle || envelope.stage == adsrStageRelease)
        return;

    envelope.stage = adsrStageRelease;
    envelope.counter = 0;
    envelope.releaseStep = -(1.0f / (float) envelope.releaseSamples) * envelope.level;
}

float adsrEnvelopeNext (AdsrEnvelope& envelope)
{
    // Each timed stage counts its sample first. A stage that ends hands the same call on
    // to the next one, which counts it again from 0. Idle and Sustain do not count, so a
    // note held for hours cannot overflow the counter.
    if (envelope.stage == adsrStageAttack)
    {
        if (stageContinues (envelope, envelope.attackSamples, envelope.attackStep))
            return envelope.level;
        envelope.stage = adsrStageDecay;
    }

    if (envelope.stage == adsrStageDecay)
    {
        if (stageContinues (envelope, envelope.decaySamples, envelope.decayStep))
            return envelope.level;
        envelope.stage = adsrStageSustain;
    }

    if (envelope.stage == adsrStageSustain)
    {
        if (envelope.sustainLevel > 0.0f)
            return envelope.level;

        // A sustain of 0 ends the note with the key still held; level keeps the last decay value.
        envelope.stage = adsrStageIdle;
        envelope.counter = 0;
        return 0.0f;
    }

    if (envelope.stage == adsrStageRelease)
    {
        if (stageContinues (envelope, envelope.releaseSamples, envelope.releaseStep))
            return envelope.level;
        envelope.stage = adsrStageIdle;
        envelope.level = 0.0f;
        return 0.0f;
    }

    return envelope.level;
}

int adsrEnvelopeNextSpan (AdsrEnvelope& envelope, float* out, int count, bool& finished, int stride)
{
    finished = false;

    // A held sustain gives its level without counting: every sample alike.
    if (envelope.stage == adsrStageSustain && envelope.sustainLevel > 0.0f && envelope.level != 0.0f)
    {
        for (int n = 0; n < count; ++n)
            out[n * stride] = envelope.level;

        return count;
    }

    for (int n = 0; n < count; ++n)
    {
        const float level = adsrEnvelopeNext (envelope);
        out[n * stride] = level;

        if (envelope.stage == adsrStageIdle || level == 0.0f)
        {
            finished = true;
            return n + 1;
        }
    }

    return count;
}
