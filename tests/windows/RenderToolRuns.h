#pragma once

#include "engine/dsp/ParameterTable.h"
#include "tests/engine/InstrumentHarness.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

// Runs the two render tools from Linux: the Windows one under Wine on the Windows modules,
// the Linux one on the Linux VST3. The Windows build's test registration names its files in
// the environment; the Linux files are this build's own.

// A variable the Windows build's test registration sets; empty (and the test failed) when missing.
inline juce::String requiredEnvironment (const char* name)
{
    const char* value = std::getenv (name);

    if (value == nullptr || *value == 0)
    {
        ADD_FAILURE() << name << " is not set: these tests run from the Windows build (ctest --test-dir build-windows)";
        return {};
    }

    return juce::String::fromUTF8 (value);
}

// Wine shows the Linux file system as drive Z:.
inline juce::String windowsPath (const juce::File& file)
{
    return "Z:" + file.getFullPathName().replaceCharacter ('/', '\\');
}

struct ToolRun
{
    int exitCode = -1;
    juce::String output;
};

inline ToolRun runCommand (const juce::StringArray& command)
{
    ToolRun run;
    juce::ChildProcess process;

    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return run;

    run.output = process.readAllProcessOutput();
    process.waitForProcessToFinish (180000);
    run.exitCode = (int) process.getExitCode();
    return run;
}

// The Windows render tool under Wine; file arguments must be Windows paths.
inline ToolRun runWindowsRenderTool (const juce::StringArray& arguments)
{
    juce::StringArray command { requiredEnvironment ("TAVOK_WINE"), requiredEnvironment ("TAVOK_WINDOWS_RENDER_TOOL") };
    command.addArray (arguments);
    return runCommand (command);
}

inline ToolRun runLinuxRenderTool (const juce::StringArray& arguments)
{
    juce::StringArray command { TAVOK_LINUX_RENDER_TOOL };
    command.addArray (arguments);
    return runCommand (command);
}

// The Windows modules as Windows paths.
enum class WindowsModule
{
    vst3,
    vst2
};

inline juce::String windowsModulePath (WindowsModule module)
{
    return windowsPath (juce::File (requiredEnvironment (module == WindowsModule::vst3 ? "TAVOK_WINDOWS_VST3" : "TAVOK_WINDOWS_VST2")));
}

inline std::string windowsModuleName (const ::testing::TestParamInfo<WindowsModule>& info)
{
    return info.param == WindowsModule::vst3 ? "VST3" : "VST2";
}

// --set arguments that give a parameter (by table index) a plain value.
inline juce::StringArray plainSetting (int index, float plain)
{
    const auto& row = parameterTable[index];
    const auto normalised = (plain - row.minimum.f) / (row.maximum.f - row.minimum.f);
    return { "--set", juce::String (row.name) + "=" + juce::String (normalised, 9) };
}

inline juce::StringArray cleanSineArguments()
{
    juce::StringArray arguments;

    for (const auto& [index, plain] : cleanSineSettings())
        arguments.addArray (plainSetting (index, plain));

    return arguments;
}

// A WAV file's samples; an empty buffer when it cannot be read.
inline juce::AudioBuffer<float> readWav (const juce::File& file, double& rate)
{
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (new juce::FileInputStream (file), true));

    if (reader == nullptr)
        return {};

    rate = reader->sampleRate;
    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

// The instrument's parameters the tool listed with --list-parameters, by name.
inline std::map<juce::String, float> listedInstrumentValues (const juce::String& output)
{
    std::map<juce::String, float> values;
    juce::StringArray lines;
    lines.addLines (output);

    for (const auto& line : lines)
    {
        const auto fields = juce::StringArray::fromTokens (line, "\t", "");

        if (fields.size() != 3 || fields[0] != "param")
            continue;

        for (const auto& row : parameterTable)
            if (fields[1] == row.name)
                values[fields[1]] = fields[2].getFloatValue();
    }

    return values;
}
