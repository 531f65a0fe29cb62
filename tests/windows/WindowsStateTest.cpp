#include "tests/toolkit/ToolkitTestSupport.h"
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

    // The state names the current preset after the values, and whether that preset is
    // listed depends on the presets installed: both systems get the same product folder,
    // an empty one, each under its own form of the path.
    ScopedTemporaryFolder product;
    ScopedEnvironment environment;
    const auto runWindows = [&] (const juce::StringArray& arguments) {
        environment.set ("TAVOK_DATA_DIR", windowsPath (product.folder).toRawUTF8());
        return runWindowsRenderTool (arguments);
    };
    const auto runLinux = [&] (const juce::StringArray& arguments) {
        environment.set ("TAVOK_DATA_DIR", product.folder.getFullPathName().toRawUTF8());
        return runLinuxRenderTool (arguments);
    };
    const juce::StringArray shortRun { "--phrase", "chord32", "--seconds", "0.05", "--list-parameters" };

    auto arguments = juce::StringArray { "--plugin", windowsModulePath (WindowsModule::vst3),
                                         "--state-out", windowsPath (windowsState.getFile()) };
    arguments.addArray (shortRun);
    arguments.addArray (settingEveryParameter());
    const auto saved = runWindows (arguments);
    ASSERT_EQ (saved.exitCode, 0) << saved.output;
    const auto windowsValues = listedInstrumentValues (saved.output);
    ASSERT_EQ (windowsValues.size(), (size_t) parameterCount) << saved.output;

    arguments = { "--plugin", TAVOK_LINUX_VST3, "--state-in", windowsState.getFile().getFullPathName(),
                  "--state-out", linuxState.getFile().getFullPathName() };
    arguments.addArray (shortRun);
    const auto onLinux = runLinux (arguments);
    ASSERT_EQ (onLinux.exitCode, 0) << onLinux.output;
    EXPECT_EQ (listedInstrumentValues (onLinux.output), windowsValues);

    arguments = { "--plugin", windowsModulePath (WindowsModule::vst3), "--state-in", windowsPath (linuxState.getFile()) };
    arguments.addArray (shortRun);
    const auto back = runWindows (arguments);
    ASSERT_EQ (back.exitCode, 0) << back.output;
    EXPECT_EQ (listedInstrumentValues (back.output), windowsValues);

    // The same state both ways: the host's saved data match byte for byte.
    juce::MemoryBlock windowsBytes, linuxBytes;
    windowsState.getFile().loadFileAsData (windowsBytes);
    linuxState.getFile().loadFileAsData (linuxBytes);
    EXPECT_EQ (windowsBytes, linuxBytes);
}
