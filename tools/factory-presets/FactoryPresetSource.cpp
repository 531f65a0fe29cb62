/*
 * Parses factory bank text line by line into presets that hold one normalised value per parameter,
 * then packs each preset into the bytes of a preset file. parseFactoryBank starts a new preset,
 * seeded with the table defaults, at each bracketed name. Each "name = value" line is resolved
 * against the parameter table by findParameter, then checked against the parameter's range and
 * converted by plainToNormalised using the engine's own curve. Errors are collected rather than
 * stopping the parse, so one run reports every bad line. factoryPresetFileName and makePresetFile
 * then name and fill the output files for each parsed preset.
 */
#include "tools/factory-presets/FactoryPresetSource.h"

#include "engine/dsp/ParameterBank.h"
#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace
{
std::string trim (const std::string& s)
{
    // Strips spaces, tabs and carriage returns from both ends. A string made only of these yields
    // npos and returns empty before substr is reached.
    const auto first = s.find_first_not_of (" \t\r");

    if (first == std::string::npos)
        return {};

    return s.substr (first, s.find_last_not_of (" \t\r") - first + 1);
}

int findParameter (const std::string& name)
{
    // A linear, exact, case-sensitive match on table names; -1 when no parameter has the name.
    for (uint32_t i = 0; i < parameterCount; ++i)
        if (name == parameterTable[i].name)
            return (int) i;

    return -1;
}

std::string formatFloat (float value)
{
    char text[32];
    // "%g" drops trailing zeros, so a range of 0 to 1 prints as "0..1".
    std::snprintf (text, sizeof (text), "%g", (double) value);
    return text;
}

std::string rangeText (const ParameterInfo& info)
{
    // Stepped parameters keep their bounds in the integer member and all others in the float
    // member, so the member that is read must follow the curve.
    if (info.curve == parameterCurveStepped)
        return std::to_string (info.minimum.i) + ".." + std::to_string (info.maximum.i);

    return formatFloat (info.minimum.f) + ".." + formatFloat (info.maximum.f);
}

// A factory name needs an ordering prefix ending in "_", then a name to show.
bool isPrefixedName (const std::string& name)
{
    const auto underscore = name.find ('_');
    // "01_LEAD" passes. "_LEAD" fails because the underscore is at position 0, and "01_" fails
    // because nothing follows it.
    return underscore != std::string::npos && underscore > 0 && underscore + 1 < name.size()
           && PresetNameRule::isSafePresetName (name);
}
}

float plainToNormalised (int index, float plain)
{
    const auto& info = parameterTable[index];
    const bool stepped = info.curve == parameterCurveStepped;
    const auto minimum = stepped ? (float) info.minimum.i : info.minimum.f;
    const auto maximum = stepped ? (float) info.maximum.i : info.maximum.f;

    // Non-finite values, values outside the range, and fractional values for stepped parameters
    // return -1, which the caller treats as a range error. For example, 2.5 for a stepped 0..4
    // parameter is refused.
    if (! std::isfinite (plain) || plain < minimum || plain > maximum || (stepped && plain != std::floor (plain)))
        return -1.0f;

    // The engine's own law for the parameter's curve.
    ParameterBankEntry entry {};
    entry.curve = info.curve;
    entry.minimum = info.minimum;
    entry.maximum = info.maximum;
    const auto normalised = parameterToNormalised (entry, stepped ? parameterValueInt ((int32_t) plain)
                                                                  : parameterValueFloat (plain));
    // The clamp keeps every in-range value inside 0..1, so it can never be mistaken for the -1
    // error marker.
    return std::fmin (1.0f, std::fmax (0.0f, normalised));
}

bool parseFactoryBank (const std::string& text, const std::string& sourceName, FactoryBank& bank, std::vector<std::string>& errors)
{
    // Only errors added during this call decide the result, so errors already listed for earlier
    // banks do not fail this one.
    const auto errorCount = errors.size();
    auto fail = [&] (int line, const std::string& message) {
        errors.push_back (sourceName + ":" + std::to_string (line) + ": " + message);
    };

    // A bad bank name is reported, but parsing continues so that line errors are listed too.
    if (! isPrefixedName (bank.folderName))
        errors.push_back (sourceName + ": the bank name \"" + bank.folderName
                          + "\" needs an ordering prefix ending in \"_\" and a name after it");

    std::istringstream lines (text);
    std::string raw;
    int lineNumber = 0;
    // given tracks which parameters the current preset has set. It is cleared at each new preset,
    // so a duplicate is caught only within one preset.
    std::array<bool, parameterCount> given {};

    while (std::getline (lines, raw))
    {
        ++lineNumber;
        const auto line = trim (raw);

        if (line.empty() || line[0] == '#')
            continue;

        if (line[0] == '[')
        {
            if (line.back() != ']')
            {
                fail (lineNumber, "a preset name is written as [NAME]");
                continue;
            }

            FactoryPreset preset;
            preset.name = trim (line.substr (1, line.size() - 2));

            if (! PresetNameRule::isSafePresetName (preset.name))
                fail (lineNumber, "\"" + preset.name + "\" cannot be a preset file name");

            // Names are compared ignoring ASCII case, so "Lead" and "LEAD" collide. The preset is
            // still appended after a name error, so the lines that follow are checked against it.
            for (const auto& other : bank.presets)
                if (PresetNameRule::equalsIgnoringAsciiCase (other.name, preset.name))
                    fail (lineNumber, "the bank already has a preset named \"" + preset.name + "\"");

            for (uint32_t i = 0; i < parameterCount; ++i)
                preset.normalised[i] = parameterTable[i].defaultValue;

            given.fill (false);
            bank.presets.push_back (preset);
            continue;
        }

        // A "#" after the value starts a trailing comment. Lines that begin with "#" were already
        // skipped above.
        const auto content = trim (line.substr (0, line.find ('#')));
        const auto equals = content.find ('=');

        if (equals == std::string::npos)
        {
            fail (lineNumber, "expected \"Parameter name = value\"");
            continue;
        }

        // Checked only after the line is known to hold "=", so a malformed line before any preset
        // gets the format message instead.
        if (bank.presets.empty())
        {
            fail (lineNumber, "a parameter before the first [PRESET NAME]");
            continue;
        }

        const auto name = trim (content.substr (0, equals));
        const auto valueText = trim (content.substr (equals + 1));
        const auto index = findParameter (name);

        if (index < 0)
        {
            fail (lineNumber, "unknown parameter \"" + name + "\"");
            continue;
        }

        if (given[(size_t) index])
        {
            fail (lineNumber, "\"" + name + "\" is set twice in this preset");
            continue;
        }

        char* end = nullptr;
        const auto plain = std::strtod (valueText.c_str(), &end);

        // strtod must consume the whole text: "96bpm" stops at "b" and is refused, and infinities
        // and NaN are refused as well.
        if (valueText.empty() || end == nullptr || *end != '\0' || ! std::isfinite (plain))
        {
            fail (lineNumber, "\"" + valueText + "\" is not a number");
            continue;
        }

        const auto normalised = plainToNormalised (index, (float) plain);

        if (normalised < 0.0f)
        {
            fail (lineNumber, "\"" + name + "\" = " + valueText + " is outside its range " + rangeText (parameterTable[index]));
            continue;
        }

        given[(size_t) index] = true;
        bank.presets.back().normalised[(size_t) index] = normalised;
    }

    // An empty bank is reported only when no other error was found in it, using the last line
    // number read.
    if (bank.presets.empty() && errors.size() == errorCount)
        fail (lineNumber, "the bank holds no preset");

    return errors.size() == errorCount;
}

std::string factoryPresetFileName (int position, const std::string& presetName)
{
    char prefix[16];
    // position is 0-based, so the first preset gets "001_". Three digits keep the files in name
    // order for up to 999 presets.
    std::snprintf (prefix, sizeof (prefix), "%03d_", position + 1);
    return prefix + presetName + "." + PresetFileFormat::fileExtension;
}

std::vector<unsigned char> makePresetFile (const FactoryPreset& preset)
{
    const auto payloadSize = parameterCount * sizeof (float);
    std::vector<unsigned char> bytes (PresetFileFormat::headerSize + payloadSize);
    PresetFileFormat::writeHeader (bytes.data(), payloadSize, PresetFileFormat::headerVersion);

    for (uint32_t i = 0; i < parameterCount; ++i)
    {
        uint32_t bits;
        // The float's bit pattern is copied into a word without conversion. Each word lands 4
        // bytes after the previous one, following the header, in table order.
        std::memcpy (&bits, &preset.normalised[i], sizeof (bits));
        PresetFileFormat::writeWord (bytes.data() + PresetFileFormat::headerSize + 4 * i, bits);
    }

    return bytes;
}
