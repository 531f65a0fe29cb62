#pragma once

#include "presets/PresetRecord.h"

#include <juce_core/juce_core.h>

// A bank of presets: one factory folder, or the user's preset folder.
struct PresetBank
{
    bool user = false;                 // the user bank
    juce::String name;                 // display name
    juce::String folder;               // folder name on disk
    int index = 0;                     // position in the bank list
    juce::Array<PresetRecord> presets; // valid presets in listing order
};
