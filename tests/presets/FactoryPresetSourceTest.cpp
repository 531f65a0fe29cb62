/*
 * Tests the reader for the text files that factory banks are written in. Each "[NAME]" line starts
 * a preset, and "Parameter = value" lines set plain values that are checked against the
 * parameter's range and stored normalised. Parameters left unset keep their defaults. Mistakes are
 * refused with a message naming the file and the line. A parsed preset becomes the same
 * header-plus-state bytes that the preset library reads back.
 */
#include "presets/PresetLibrary.h"
#include "tests/presets/PresetTestFolder.h"
#include "tools/factory-presets/FactoryPresetSource.h"

#include <gtest/gtest.h>

namespace
{
// Sets the bank's folder name before parsing because the ordering-prefix check reads it. Every
// message is reported against the fixed file name "01_TEST.txt", whatever folder is given.
bool parse (const std::string& text, FactoryBank& bank, std::vector<std::string>& errors, const std::string& folder = "01_TEST")
{
    bank.folderName = folder;
    return parseFactoryBank (text, "01_TEST.txt", bank, errors);
}
}

TEST (FactoryPresetSource, PlainValuesBecomeNormalisedAndOmittedOnesKeepTheirDefaults)
{
    FactoryBank bank;
    std::vector<std::string> errors;
    // Text after "#", leading spaces and blank lines are skipped. A tempo of 150 is the middle of
    // its range 60..240 and gives 0.5. A pulse width of 0.92 is the top of 0..0.92 and gives 1.
    ASSERT_TRUE (parse ("# a comment\n"
                        "[FIRST]\n"
                        "Delay tempo = 150   # beats per minute\n"
                        "  Osc 1 PWM = 0.92\n"
                        "Delay LP = 0.07\n"
                        "Chorus Depth = 0.005\n"
                        "\n"
                        "[SECOND]\n"
                        "Main Volume = 1\n",
                        bank, errors));
    ASSERT_TRUE (errors.empty());
    ASSERT_EQ (bank.presets.size(), 2u);

    const auto& first = bank.presets[0];
    EXPECT_EQ (first.name, "FIRST");
    EXPECT_FLOAT_EQ (first.normalised[paramDelayTempo], 0.5f);
    EXPECT_FLOAT_EQ (first.normalised[paramOscPwm], 1.0f);
    EXPECT_FLOAT_EQ (first.normalised[paramDelayLp], 0.0f);
    EXPECT_FLOAT_EQ (first.normalised[paramChorusDepth], 0.5f);
    EXPECT_FLOAT_EQ (first.normalised[paramMainVolume], parameterTable[paramMainVolume].defaultValue);

    const auto& second = bank.presets[1];
    EXPECT_FLOAT_EQ (second.normalised[paramMainVolume], 1.0f);
    EXPECT_FLOAT_EQ (second.normalised[paramDelayTempo], parameterTable[paramDelayTempo].defaultValue);

    // A file name takes the preset's index plus one, padded to three digits, so index 11 becomes
    // "012_".
    EXPECT_EQ (factoryPresetFileName (0, "FIRST"), "001_FIRST.tavokpreset");
    EXPECT_EQ (factoryPresetFileName (11, "TWELFTH"), "012_TWELFTH.tavokpreset");
}

TEST (FactoryPresetSource, MistakesAreRefusedWithTheirLine)
{
    struct Case
    {
        const char* what;
        const char* text;
        const char* folder;
        const char* message;
    };

    const Case cases[] = {
        { "unknown name", "[A]\nOsc 1 Shap = 0.5\n", "01_TEST", "01_TEST.txt:2: unknown parameter \"Osc 1 Shap\"" },
        { "above the range", "[A]\nOsc 1 PWM = 0.95\n", "01_TEST", "01_TEST.txt:2: \"Osc 1 PWM\" = 0.95 is outside its range 0..0.92" },
        { "below the range", "[A]\nDelay tempo = 59.9\n", "01_TEST", "01_TEST.txt:2: \"Delay tempo\" = 59.9 is outside its range 60..240" },
        { "not a number", "[A]\nMain Volume = nan\n", "01_TEST", "01_TEST.txt:2: \"nan\" is not a number" },
        { "trailing text", "[A]\nMain Volume = 0.5x\n", "01_TEST", "01_TEST.txt:2: \"0.5x\" is not a number" },
        { "no value", "[A]\nMain Volume =\n", "01_TEST", "01_TEST.txt:2: \"\" is not a number" },
        { "set twice", "[A]\nMain Volume = 0.5\nMain Volume = 0.6\n", "01_TEST", "01_TEST.txt:3: \"Main Volume\" is set twice in this preset" },
        { "before a preset", "Main Volume = 0.5\n[A]\n", "01_TEST", "01_TEST.txt:1: a parameter before the first [PRESET NAME]" },
        { "no equals sign", "[A]\nMain Volume 0.5\n", "01_TEST", "01_TEST.txt:2: expected \"Parameter name = value\"" },
        { "path as a name", "[../A]\n", "01_TEST", "01_TEST.txt:1: \"../A\" cannot be a preset file name" },
        { "device name", "[CON]\n", "01_TEST", "01_TEST.txt:1: \"CON\" cannot be a preset file name" },
        { "no Windows name", "[A: B]\n", "01_TEST", "01_TEST.txt:1: \"A: B\" cannot be a preset file name" },
        { "same name twice", "[A]\n[a]\n", "01_TEST", "01_TEST.txt:2: the bank already has a preset named \"a\"" },
        { "no presets", "# nothing\n", "01_TEST", "01_TEST.txt:1: the bank holds no preset" },
        { "no prefix", "[A]\n", "TEST", "01_TEST.txt: the bank name \"TEST\" needs an ordering prefix ending in \"_\" and a name after it" },
    };

    // Each text must make the parse answer false with exactly one error, so one mistake never
    // produces a cascade of messages.
    for (const auto& c : cases)
    {
        FactoryBank bank;
        std::vector<std::string> errors;
        EXPECT_FALSE (parse (c.text, bank, errors, c.folder)) << c.what;
        ASSERT_EQ (errors.size(), 1u) << c.what;
        EXPECT_EQ (errors[0], c.message) << c.what;
    }
}

TEST (FactoryPresetSource, WrittenFilesAreWhatTheLibraryReads)
{
    FactoryBank bank;
    std::vector<std::string> errors;
    ASSERT_TRUE (parse ("[ONE]\nOsc 1 LP freq = 0.25\nDelay tempo = 240\n", bank, errors));

    // The written file is the 16-byte header followed by the 220-byte state, 236 bytes in all. The
    // library strips the header and hands back the 220.
    const auto bytes = makePresetFile (bank.presets[0]);
    ASSERT_EQ (bytes.size(), 236u);

    PresetTestFolder folder;
    const auto library = makeTestLibrary();
    const auto payload = library->parsePresetData (bytes.data(), (int) bytes.size());
    ASSERT_NE (payload, nullptr);
    ASSERT_EQ (payload->getSize(), 220u);

    // Exact equality is checked for every parameter, including those left at their defaults: the
    // normalised floats pass through writing and reading unchanged.
    for (uint32_t i = 0; i < parameterCount; ++i)
        EXPECT_EQ (valueInState (payload->getData(), i), bank.presets[0].normalised[i]) << parameterTable[i].name;
}
