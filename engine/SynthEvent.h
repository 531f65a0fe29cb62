#pragma once

#include <cstdint>

// What a timed engine event does.
enum class SynthEventType : int32_t
{
    noteOn = 0,
    noteOff = 1,
    sustain = 2,
    pitchWheel = 3,
    modWheel = 4
};

constexpr int synthEventTypeCount = 5;

// One timed event of the engine, due at an engine frame of the block.
struct SynthEvent
{
    SynthEventType type;
    int32_t frameOffset; // engine frame within the block (twice the host sample position)
    int32_t note;        // MIDI note for note events, 0 otherwise
    double value;        // note frequency in Hz; sustain and mod wheel 0..1; pitch wheel -1..1
    double velocity;     // note events 0..1, 0 otherwise
};

// Enters (enter true) or leaves the host's callback lock; the engine's only way to it.
using LockCallback = void (*) (bool enter, void* context);
