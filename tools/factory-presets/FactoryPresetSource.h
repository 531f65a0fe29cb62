#pragma once

#include "engine/dsp/ParameterTable.h"

#include <array>
#include <string>
#include <vector>

// Factory presets are kept as text, one file per bank, and turned into preset files at
// build time. A bank file is named like its folder on disk ("01_LEAD.txt" makes the
// folder "01_LEAD"); inside it each preset starts with its name in brackets and lists
// parameters by their table names with plain values, in the parameter's own range:
//
//     [ASIAN LEAD]
//     Osc 1 Shape = 0.35
//     Delay tempo = 96          # beats per minute
//
// Parameters a preset leaves out keep their table default. "#" starts a comment.
struct FactoryPreset
{
    std::string name;
    std::array<float, parameterCount> normalised {};
};

struct FactoryBank
{
    std::string folderName; // with its ordering prefix
    std::vector<FactoryPreset> presets;
};

// Parses one bank's text. On failure returns false and appends "file:line: message"
// lines to errors; sourceName is the name used in those messages.
bool parseFactoryBank (const std::string& text, const std::string& sourceName, FactoryBank& bank, std::vector<std::string>& errors);

// The normalised value of a plain value of parameter index, or -1 when it lies outside
// the parameter's range.
float plainToNormalised (int index, float plain);

// The preset file name of the n-th preset of a bank (0-based): an ordering prefix, "_",
// the name and the extension.
std::string factoryPresetFileName (int position, const std::string& presetName);

// The preset file's bytes: header and state block.
std::vector<unsigned char> makePresetFile (const FactoryPreset& preset);
