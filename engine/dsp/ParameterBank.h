#pragma once

#include "engine/dsp/ParameterValue.h"

#include <cstdint>
#include <cstring>

// One parameter of the engine's smoothing bank. Voices and effects read currentValue.
struct ParameterBankEntry
{
    ParameterValue minimum;
    ParameterValue maximum;
    float targetNormalised;      // the last target set
    int32_t rampEnabled;         // 1 once the index is on the ramp list; never reset
    float currentNormalised;     // the smoothed normalised value
    float step;                  // normalised change per frame while ramping
    float rampSeconds;           // the ramp time last given
    int32_t ramping;             // 1 while a ramp is under way
    ParameterValue currentValue; // plain value of currentNormalised
    ParameterValue targetValue;  // plain value of targetNormalised
    ParameterCurve curve;
    const char* name;      // not owned
    int32_t inChangedList; // 1 while the index is on the changed list
    int32_t inMovingList;  // 1 while the index is on the moving list
};

// The engine's per-parameter store: takes a normalised target once per host block and
// moves the current value towards it one engine frame at a time, as a linear ramp.
// Audio thread only; allocates only when created.
struct ParameterBank
{
    ParameterBankEntry* entries;
    uint32_t* changedList; // indices changed since last taken or cleared, each once
    uint32_t changedCount;
    uint32_t* rampList; // indices whose ramp is enabled, each once
    uint32_t rampCount;
    float sampleRate; // frames per second, turns ramp seconds into frames
    uint32_t count;
    float* scratch; // filled by parameterBankGetTargets

    // The ramp list's indices that the tick still has to visit: a ramp under way, or a
    // plain value not yet brought up to date. An index leaves it once its current value
    // rests on its target, and comes back when a target differs from where it rests; a
    // resting entry would only be given the values it already holds.
    uint32_t* movingList;
    uint32_t movingCount;
    // 1: the tick visits the whole ramp list, resting entries too, and a repeated target
    // starts a ramp of no steps; the values are the same, frame for frame (kept to show it).
    int32_t visitResting;
};

// Indices are not validated: callers pass 0..count - 1.
ParameterBank* parameterBankCreate (uint32_t count, float sampleRate);
void parameterBankDestroy (ParameterBank* bank);

void parameterBankInitParameter (ParameterBank* bank, uint32_t index, const char* name, ParameterCurve curve,
                                 float defaultNormalised, ParameterValue minimum, ParameterValue maximum);
void parameterBankSetRange (ParameterBank* bank, uint32_t index, ParameterValue minimum, ParameterValue maximum);
void parameterBankSetRampTime (ParameterBank* bank, uint32_t index, float seconds);
void parameterBankEnableRamp (ParameterBank* bank, uint32_t index, float seconds);
void parameterBankSetTarget (ParameterBank* bank, uint32_t index, float normalised, bool smooth);
void parameterBankSetAllNow (ParameterBank* bank, const float* values);
const float* parameterBankGetTargets (ParameterBank* bank);
void parameterBankSetSampleRate (ParameterBank* bank, float rate);
inline bool parameterBankIsContinuous (const ParameterBank* bank, uint32_t index)
{
    return bank->entries[index].curve != parameterCurveStepped;
}

inline void parameterBankMarkChanged (ParameterBank* bank, uint32_t index)
{
    auto& entry = bank->entries[index];

    if (entry.inChangedList == 0)
    {
        bank->changedList[bank->changedCount++] = index;
        entry.inChangedList = 1;
    }
}
void parameterBankClearChanged (ParameterBank* bank);
// Empties the changed list; its first `count` entries stay valid until the next mark.
const uint32_t* parameterBankTakeChanged (ParameterBank* bank, uint32_t& count);

// One frame of every enabled ramp; run at the start of every engine frame.
void parameterBankTick (ParameterBank* bank);

// True when no current value moves at the next tick: every ramp has ended.
inline bool parameterBankIsResting (const ParameterBank* bank) { return bank->movingCount == 0; }

// True when enabling the ramp with these seconds and setting this smoothed target would
// leave every value of the entry as it is: its ramp is enabled with the same time, it rests
// (off the moving list), and the target is the one it has.
inline bool parameterBankIsRestingOn (const ParameterBank* bank, uint32_t index, float normalised, float rampSeconds)
{
    // A repeated target over a ramp of the same length gives a step no larger than the one
    // that left the entry where it rests (it rests on the target, or short of it by a step
    // too small to move it, and every tick since has brought it closer).
    const auto bits = [] (float x) {
        uint32_t b;
        std::memcpy (&b, &x, sizeof b);
        return b;
    };
    const auto& entry = bank->entries[index];
    return bank->visitResting == 0 && entry.rampEnabled != 0 && entry.inMovingList == 0
           && bits (entry.targetNormalised) == bits (normalised) && bits (entry.rampSeconds) == bits (rampSeconds);
}

// Whether the tick visits resting entries too (off by default; see visitResting).
void parameterBankSetVisitResting (ParameterBank* bank, bool visit);

// targetValue from targetNormalised; a stepped entry's currentValue takes it as well.
void parameterUpdateTargetValue (ParameterBankEntry& entry);
float parameterToNormalised (const ParameterBankEntry& entry, ParameterValue plain);
