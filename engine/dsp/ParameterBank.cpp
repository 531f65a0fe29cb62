#include "engine/dsp/ParameterBank.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// The plain value of a normalised one, all in single precision and unclamped. An unknown
// curve leaves the plain value as it was.
ParameterValue toPlain (const ParameterBankEntry& entry, float normalised, ParameterValue unchanged)
{
    switch (entry.curve)
    {
        case parameterCurveLinear:
            return parameterValueFloat (entry.minimum.f + (entry.maximum.f - entry.minimum.f) * normalised);
        case parameterCurveStepped:
            return parameterValueInt ((int32_t) ((float) (entry.maximum.i - entry.minimum.i) * normalised
                                                 + (float) entry.minimum.i));
        case parameterCurveSquared:
            return parameterValueFloat (entry.minimum.f
                                        + (entry.maximum.f - entry.minimum.f) * normalised * normalised);
    }
    return unchanged;
}

bool sameBits (float a, float b)
{
    uint32_t x, y;
    std::memcpy (&x, &a, sizeof x);
    std::memcpy (&y, &b, sizeof y);
    return x == y;
}

// Puts an index on the moving list, once.
void markMoving (ParameterBank* bank, uint32_t index)
{
    auto& entry = bank->entries[index];

    if (entry.inMovingList == 0)
    {
        bank->movingList[bank->movingCount++] = index;
        entry.inMovingList = 1;
    }
}

// One frame of one ramp.
void tickEntry (ParameterBankEntry& entry)
{
    if (entry.ramping != 0)
    {
        entry.currentNormalised += entry.step;

        if ((entry.step > 0.0f && entry.currentNormalised > entry.targetNormalised)
            || (entry.step < 0.0f && entry.currentNormalised < entry.targetNormalised)
            || entry.step == 0.0f)
        {
            entry.currentNormalised = entry.targetNormalised;
            entry.ramping = 0;
            entry.step = 0.0f;
        }
    }

    if (entry.curve != parameterCurveStepped)
        entry.currentValue = toPlain (entry, entry.currentNormalised, entry.currentValue);
}

void setNow (ParameterBankEntry& entry, float normalised)
{
    entry.targetNormalised = normalised;
    entry.currentNormalised = normalised;
    entry.step = 0.0f;
    entry.ramping = 0;
    parameterUpdateTargetValue (entry);
    entry.currentValue = entry.targetValue;
}
} // namespace

ParameterBank* parameterBankCreate (uint32_t count, float sampleRate)
{
    auto* bank = static_cast<ParameterBank*> (std::malloc (sizeof (ParameterBank)));
    bank->entries = static_cast<ParameterBankEntry*> (std::calloc (count, sizeof (ParameterBankEntry)));
    bank->changedList = static_cast<uint32_t*> (std::calloc (count, sizeof (uint32_t)));
    bank->changedCount = 0;
    bank->rampList = static_cast<uint32_t*> (std::calloc (count, sizeof (uint32_t)));
    bank->rampCount = 0;
    bank->sampleRate = sampleRate;
    bank->count = count;
    bank->scratch = static_cast<float*> (std::calloc (count, sizeof (float)));
    bank->movingList = static_cast<uint32_t*> (std::calloc (count, sizeof (uint32_t)));
    bank->movingCount = 0;
    bank->visitResting = 0;
    return bank;
}

void parameterBankDestroy (ParameterBank* bank)
{
    std::free (bank->entries);
    std::free (bank->changedList);
    std::free (bank->rampList);
    std::free (bank->scratch);
    std::free (bank->movingList);
    std::free (bank);
}

void parameterBankInitParameter (ParameterBank* bank, uint32_t index, const char* name, ParameterCurve curve,
                                 float defaultNormalised, ParameterValue minimum, ParameterValue maximum)
{
    auto& entry = bank->entries[index];
    entry.name = name;
    entry.curve = curve;
    entry.rampEnabled = 0;
    entry.inChangedList = 0;
    entry.inMovingList = 0;
    entry.rampSeconds = 0.0f;
    entry.minimum = minimum;
    entry.maximum = maximum;
    setNow (entry, defaultNormalised);
}

void parameterBankSetRange (ParameterBank* bank, uint32_t index, ParameterValue minimum, ParameterValue maximum)
{
    auto& entry = bank->entries[index];
    entry.minimum = minimum;
    entry.maximum = maximum;
    parameterUpdateTargetValue (entry);

    // The current value follows at the next tick, for the ramp list's entries.
    if (entry.rampEnabled != 0)
        markMoving (bank, index);
}

void parameterBankSetRampTime (ParameterBank* bank, uint32_t index, float seconds)
{
    bank->entries[index].rampSeconds = seconds;
}

void parameterBankEnableRamp (ParameterBank* bank, uint32_t index, float seconds)
{
    auto& entry = bank->entries[index];

    if (entry.rampEnabled == 0)
    {
        bank->rampList[bank->rampCount++] = index;
        entry.rampEnabled = 1;
        markMoving (bank, index);
    }

    entry.rampSeconds = seconds;
}

void parameterBankSetTarget (ParameterBank* bank, uint32_t index, float normalised, bool smooth)
{
    auto& entry = bank->entries[index];

    if (! smooth || entry.rampEnabled == 0)
    {
        setNow (entry, normalised);
        return;
    }

    entry.targetNormalised = normalised;

    // A ramp of no frames (an empty host block, a zero rate) gets no step: the next tick
    // lands on the target instead of dividing 0 by 0 into a NaN that would never leave.
    const float frames = entry.rampSeconds * bank->sampleRate;
    entry.step = frames > 0.0f ? (normalised - entry.currentNormalised) / frames : 0.0f;
    entry.ramping = 1;
    parameterUpdateTargetValue (entry);

    // An entry at rest stays off the moving list when its next tick would give it only the
    // values it holds: it lands where it stands, or its step is too small to move it (the
    // host's re-aimed ramps end that way, a few units of the last place short of their
    // target).
    if (bank->visitResting == 0 && entry.inMovingList == 0)
    {
        const float next = entry.currentNormalised + entry.step;
        const bool lands = (entry.step > 0.0f && next > normalised) || (entry.step < 0.0f && next < normalised)
                           || entry.step == 0.0f;

        if (lands ? sameBits (normalised, entry.currentNormalised) : sameBits (next, entry.currentNormalised))
        {
            if (lands)
            {
                entry.ramping = 0;
                entry.step = 0.0f;
            }
            return;
        }
    }

    markMoving (bank, index);
}

void parameterBankSetAllNow (ParameterBank* bank, const float* values)
{
    for (uint32_t i = 0; i < bank->count; ++i)
        setNow (bank->entries[i], values[i]);
}

const float* parameterBankGetTargets (ParameterBank* bank)
{
    for (uint32_t i = 0; i < bank->count; ++i)
        bank->scratch[i] = bank->entries[i].targetNormalised;

    return bank->scratch;
}

void parameterBankSetSampleRate (ParameterBank* bank, float rate)
{
    bank->sampleRate = rate;
    parameterBankSetAllNow (bank, parameterBankGetTargets (bank));
}

void parameterBankClearChanged (ParameterBank* bank)
{
    for (uint32_t i = 0; i < bank->changedCount; ++i)
        bank->entries[bank->changedList[i]].inChangedList = 0;

    bank->changedCount = 0;
}

const uint32_t* parameterBankTakeChanged (ParameterBank* bank, uint32_t& count)
{
    count = bank->changedCount;
    parameterBankClearChanged (bank);
    return bank->changedList;
}

void parameterBankTick (ParameterBank* bank)
{
    if (bank->visitResting != 0)
        for (uint32_t i = 0; i < bank->rampCount; ++i)
            tickEntry (bank->entries[bank->rampList[i]]);

    // Entries that come to rest leave the moving list; the others keep their order. An
    // entry rests once its ramp has ended, or once a tick left its value as it was: every
    // later tick would do the same until a new target re-aims it.
    uint32_t kept = 0;

    for (uint32_t i = 0; i < bank->movingCount; ++i)
    {
        const uint32_t index = bank->movingList[i];
        auto& entry = bank->entries[index];
        const float before = entry.currentNormalised;
        bool moved = true;

        if (bank->visitResting == 0)
        {
            tickEntry (entry);
            moved = ! sameBits (entry.currentNormalised, before);
        }

        if (entry.ramping != 0 && moved)
            bank->movingList[kept++] = index;
        else
            entry.inMovingList = 0;
    }

    bank->movingCount = kept;
}

void parameterBankSetVisitResting (ParameterBank* bank, bool visit)
{
    bank->visitResting = visit ? 1 : 0;
}

void parameterUpdateTargetValue (ParameterBankEntry& entry)
{
    entry.targetValue = toPlain (entry, entry.targetNormalised, entry.targetValue);

    if (entry.curve == parameterCurveStepped)
        entry.currentValue = entry.targetValue;
}

float parameterToNormalised (const ParameterBankEntry& entry, ParameterValue plain)
{
    switch (entry.curve)
    {
        case parameterCurveLinear:
            return (plain.f - entry.minimum.f) / (entry.maximum.f - entry.minimum.f);
        case parameterCurveStepped:
            return ((float) plain.i - (float) entry.minimum.i) / (float) (entry.maximum.i - entry.minimum.i);
        case parameterCurveSquared:
            return std::sqrt ((plain.f - entry.minimum.f) / (entry.maximum.f - entry.minimum.f));
    }
    return 0.0f;
}
