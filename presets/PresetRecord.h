#pragma once

#include <juce_core/juce_core.h>

// One preset of a bank, as the library lists it. The default record (invalid, empty name)
// stands for "none"; lookups out of range return it.
struct PresetRecord
{
    bool valid = false; // taken from a bank's list
    juce::String name;  // display name
    int index = 0;      // position in its bank's preset list
    int bank = 0;       // index of its bank
    bool user = false;  // lies in the user bank
    juce::String path;  // full path of the preset file
};
