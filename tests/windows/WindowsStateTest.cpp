#include "tests/windows/RenderToolRuns.h"

namespace
{
// A value for every parameter, none of them a default: the state carries each one.
juce::StringArray settingEveryParameter()
{
    juce::StringArray arguments;

    for (uint32_t index = 0; index < parameterCount; ++index)
        arguments.addArray ({ "--set", juce::String (parameterTable[index].name) + "=" + juce::String ((index * 37 % 101 + 0.5) / 102.0, 9) });

    return arguments;
}
}

TEST (WindowsState, TheWindowsVst3sStateLoadsInTheLinuxVst3AndBackValueForValue)
{
    juce::TemporaryFile windowsState (".state"), linuxState (".state");
    const juce::StringArray shortRun { "--phrase", "chord32", "--seconds", "0.05", "--list-parameters" };

    auto arguments = juce::StringArray { "--plugin", windowsModulePath (WindowsModule::vst3),
                                         "--state-out", windowsPath (windowsState.getFile()) };
    arguments.addArray (shortRun);
    arguments.addArray (settingEveryParameter());
    const auto saved = runWindowsRenderTool (arguments);
    ASSERT_EQ (saved.exitCode, 0) << saved.output;
    const auto windowsValues = listedInstrumentValues (saved.output);
    ASSERT_EQ (windowsValues.size(), (size_t) parameterCount) << saved.output;

    arguments = { "--plugin", TAVOK_LINUX_VST3, "--state-in", windowsState.getFile().getFullPathName(),
                  "--state-out", linuxState.getFile().getFullPathName() };
    arguments.addArray (shortRun);
    const auto onLinux = runLinuxRenderTool (arguments);
    ASSERT_EQ (onLinux.exitCode, 0) << onLinux.output;
    EXPECT_EQ (listedInstrumentValues (onLinux.output), windowsValues);

    arguments = { "--plugin", windowsModulePath (WindowsModule::vst3), "--state-in", windowsPath (linuxState.getFile()) };
    arguments.addArray (shortRun);
    const auto back = runWindowsRenderTool (arguments);
    ASSERT_EQ (back.exitCode, 0) << back.output;
    EXPECT_EQ (listedInstrumentValues (back.output), windowsValues);

    // The same state block both ways: the values the host saved match byte for byte. The
    // current preset's name follows them on both systems; whether it is listed depends on
    // the presets each has installed.
    juce::MemoryBlock windowsBytes, linuxBytes;
    windowsState.getFile().loadFileAsData (windowsBytes);
    linuxState.getFile().loadFileAsData (linuxBytes);
    ASSERT_GT (windowsBytes.getSize(), 220u);
    ASSERT_GT (linuxBytes.getSize(), 220u);
    EXPECT_EQ (juce::MemoryBlock (windowsBytes.getData(), 220), juce::MemoryBlock (linuxBytes.getData(), 220));

    const auto namesTheStartPreset = [] (const juce::MemoryBlock& state) {
        const std::string after (static_cast<const char*> (state.getData()) + 220, state.getSize() - 220);
        return after.find ("ASIAN LEAD") != std::string::npos;
    };
    EXPECT_TRUE (namesTheStartPreset (windowsBytes));
    EXPECT_TRUE (namesTheStartPreset (linuxBytes));
}
