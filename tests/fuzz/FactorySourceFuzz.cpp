// The factory preset source parser under any text. Input: the bank's folder name up to the
// first newline, then the bank's text. A bank that parses gives presets with safe, distinct
// names and finite values in 0..1, whose preset files read back as written; a bank that
// does not gives messages that name the source.

#include "presets/PresetFileFormat.h"
#include "presets/PresetNameRule.h"
#include "tests/fuzz/FuzzInput.h"
#include "tools/factory-presets/FactoryPresetSource.h"

#include <cmath>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const std::string input (reinterpret_cast<const char*> (data), size);
    const auto newline = input.find ('\n');

    FactoryBank bank;
    bank.folderName = input.substr (0, newline);
    const std::string text = newline == std::string::npos ? std::string() : input.substr (newline + 1);
    const std::string source = "bank.txt";
    std::vector<std::string> errors;

    const bool parsed = parseFactoryBank (text, source, bank, errors);

    if (! parsed)
    {
        FUZZ_REQUIRE (! errors.empty());

        for (const auto& message : errors)
            FUZZ_REQUIRE (message.compare (0, source.size() + 1, source + ":") == 0);

        return 0;
    }

    FUZZ_REQUIRE (errors.empty());
    FUZZ_REQUIRE (! bank.presets.empty());
    FUZZ_REQUIRE (PresetNameRule::isSafePresetName (bank.folderName));

    for (size_t i = 0; i < bank.presets.size(); ++i)
    {
        const auto& preset = bank.presets[i];
        FUZZ_REQUIRE (PresetNameRule::isSafePresetName (preset.name));

        // The file name the tool writes stays one plain name in the bank's folder.
        const auto fileName = factoryPresetFileName ((int) i, preset.name);
        FUZZ_REQUIRE (PresetNameRule::isSafeFileName (fileName, fileName.size()));

        for (size_t j = 0; j < i; ++j)
            FUZZ_REQUIRE (! PresetNameRule::equalsIgnoringAsciiCase (bank.presets[j].name, preset.name));

        for (float value : preset.normalised)
            FUZZ_REQUIRE (std::isfinite (value) && value >= 0.0f && value <= 1.0f);

        const auto file = makePresetFile (preset);
        const auto stateSize = (int) (parameterCount * sizeof (float));
        FUZZ_REQUIRE (file.size() == PresetFileFormat::headerSize + (size_t) stateSize);
        FUZZ_REQUIRE (PresetFileFormat::findPayload (file.data(), file.size(), stateSize) == (int) PresetFileFormat::headerSize);

        for (uint32_t p = 0; p < parameterCount; ++p)
        {
            const uint32_t bits = PresetFileFormat::readWord (file.data() + PresetFileFormat::headerSize + 4 * p);
            float value;
            std::memcpy (&value, &bits, sizeof (value));
            FUZZ_REQUIRE (std::memcmp (&value, &preset.normalised[p], sizeof (value)) == 0);
        }
    }

    return 0;
}
