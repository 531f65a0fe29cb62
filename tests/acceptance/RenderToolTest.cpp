/*
 * Runs the render tool as a child process and checks it from outside: a rendered phrase written as
 * a WAV of the asked rate, channel count and length, a saved state that a later run recalls value
 * for value, and for bad arguments a nonzero exit, a message naming the problem and no output
 * file. runRenderTool puts the tool's path before the arguments and returns the exit code with
 * standard output and error together; listedValues parses the tab-separated "param" lines that
 * --list-parameters prints.
 */
#include "tests/acceptance/HostedModule.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <map>

namespace
{
// Runs the tool; its exit code (-1 when it does not start), and its output in `output`.
int runRenderTool (const juce::StringArray& arguments, juce::String& output)
{
    juce::ChildProcess tool;
    juce::StringArray command { TAVOK_RENDER_TOOL };
    command.addArray (arguments);

    // -1 tells a tool that never started from one that ran and failed; the error test relies on
    // that difference.
    if (! tool.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return -1;

    // Output is read first, then the wait allows up to 60 seconds for the exit.
    output = tool.readAllProcessOutput();
    tool.waitForProcessToFinish (60000);
    return (int) tool.getExitCode();
}

struct RenderTool : ::testing::TestWithParam<Module>
{
    // Each test gets its own temporary .wav path.
    juce::TemporaryFile wav { ".wav" };
};
}

TEST_P (RenderTool, PlaysThePhraseAtTheGivenRateAndWritesAWav)
{
    juce::String output;
    const int code = runRenderTool ({ "--plugin", modulePath (GetParam()), "--phrase", "demo", "--rate", "44100",
                                      "--block", "300", "--tempo", "128", "--seconds", "1.5", "--bits", "32",
                                      "--out", wav.getFile().getFullPathName() },
                                    output);
    ASSERT_EQ (code, 0) << output;
    EXPECT_TRUE (output.contains ("Wrote " + wav.getFile().getFullPathName())) << output;
    EXPECT_TRUE (output.contains ("real-time factor")) << output;

    juce::WavAudioFormat format;
    // Passing true hands the file stream to the reader, which deletes it.
    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (new juce::FileInputStream (wav.getFile()), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 44100.0);
    EXPECT_EQ (reader->numChannels, 2u);
    // 1.5 s at 44100 Hz is 66150 samples; ceil rounds up any duration that is not a whole number
    // of samples.
    EXPECT_EQ (reader->lengthInSamples, (juce::int64) std::ceil (1.5 * 44100.0));

    juce::AudioBuffer<float> audio (2, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    EXPECT_TRUE (allFinite (audio));
    // The phrase must be audible, not just finite.
    EXPECT_GT (audio.getRMSLevel (0, 0, audio.getNumSamples()), 0.01f);
}

namespace
{
// The values the tool prints with --list-parameters, by name.
std::map<juce::String, float> listedValues (const juce::String& output)
{
    std::map<juce::String, float> values;
    juce::StringArray lines;
    lines.addLines (output);

    for (const auto& line : lines)
    {
        // Tab is the only separator and no quote characters are used, so names with spaces stay in
        // one field.
        const auto fields = juce::StringArray::fromTokens (line, "\t", "");

        // Any line that is not exactly "param", name and value is ignored.
        if (fields.size() == 3 && fields[0] == "param")
            values[fields[1]] = fields[2].getFloatValue();
    }

    return values;
}
}

TEST_P (RenderTool, SavesAStateThatALaterRunRecallsValueForValue)
{
    juce::TemporaryFile state (".state");
    juce::String output;
    int code = runRenderTool ({ "--plugin", modulePath (GetParam()), "--phrase", "chord32", "--seconds", "0.1",
                                "--set", "Main Volume=0.25", "--set", "Osc 1 PWM=0.123456789", "--list-parameters",
                                "--state-out", state.getFile().getFullPathName() },
                              output);
    ASSERT_EQ (code, 0) << output;
    const auto saved = listedValues (output);
    // At least the table's count, since the listing may include parameters the format adds.
    ASSERT_GE (saved.size(), (size_t) parameterCount) << output;
    EXPECT_EQ (saved.at ("Main Volume"), 0.25f);
    // The value passed has more digits than a float holds; the tolerance covers that rounding and
    // the printed form.
    EXPECT_NEAR (saved.at ("Osc 1 PWM"), 0.123456789f, 1.0e-7f);

    code = runRenderTool ({ "--plugin", modulePath (GetParam()), "--phrase", "chord32", "--seconds", "0.1",
                            "--state-in", state.getFile().getFullPathName(), "--list-parameters" },
                          output);
    ASSERT_EQ (code, 0) << output;
    // The second run gets its values only from the state file and must list the same names with
    // equal values.
    EXPECT_EQ (listedValues (output), saved);
}

INSTANTIATE_TEST_SUITE_P (Modules, RenderTool, ::testing::Values (Module::vst3, Module::lv2, Module::vst2), moduleName);

TEST (RenderToolErrors, SaysWhatIsWrongAndWritesNothing)
{
    struct Case
    {
        juce::StringArray arguments;
        const char* message;
    };
    // Each case pairs arguments that must fail with a fragment of the message they must produce.
    const Case cases[] = {
        { { "--phrase", "demo" }, "no plug-in given" },
        { { "--plugin", "/nonexistent/Tavok.vst3" }, "No such file" },
        { { "--plugin", "/tmp/readme.txt" }, "Not a plug-in module" },
        { { "--plugin", TAVOK_VST3_MODULE, "--phrase", "nope" }, "unknown phrase" },
        { { "--plugin", TAVOK_VST3_MODULE, "--rate", "0" }, "--rate" },
        { { "--plugin", TAVOK_VST3_MODULE, "--set", "No Such Knob=0.5" }, "no parameter \"No Such Knob\"" },
        { { "--plugin", TAVOK_VST3_MODULE, "--set", "Main Volume=2" }, "VALUE in 0..1" },
        { { "--plugin", TAVOK_VST3_MODULE, "--midi", "/nonexistent.mid" }, "Cannot open" },
        { { "--plugin", TAVOK_VST3_MODULE, "--state-in", "/nonexistent.state" }, "cannot read a saved state" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.arguments.joinIntoString (" "));
        juce::TemporaryFile wav (".wav");
        auto arguments = c.arguments;
        // --out is added to every case, so a file written despite the error is caught below.
        arguments.addArray ({ "--out", wav.getFile().getFullPathName() });

        juce::String output;
        const int code = runRenderTool (arguments, output);
        // A tool that did not start would otherwise pass as a nonzero exit.
        ASSERT_NE (code, -1) << "the tool did not start";
        EXPECT_NE (code, 0);
        EXPECT_TRUE (output.contains (c.message)) << output;
        // Nothing may be written when the run fails.
        EXPECT_FALSE (wav.getFile().exists());
    }
}
