#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The fixed map from MIDI controller numbers to host parameters: CC 7 drives
// "Main Volume" (parameter 0) and CC 10..63 drive parameters 1..54. Every other
// controller, the modulation wheel (CC 1) and the sustain pedal (CC 64) included, maps
// to nothing: those two reach the engine as its own events.
struct MidiCcMap
{
    static constexpr int controllerCount = 128;

    // The controller number of each parameter, in parameter index order.
    std::vector<int32_t> defaultCcs;

    // The parameter index for each controller number, -1 for none.
    std::vector<int32_t> parameterForCc;

    void build();

    // The parameter that a controller drives, or -1. Numbers outside 0..127 are not
    // MIDI controller numbers and drive nothing.
    int parameterFor (int controllerNumber) const;
};
