// tavok-render: plays a MIDI file or a built-in phrase through a built plug-in (VST3,
// LV2 or VST 2 interface) and writes what it played to a WAV file.

#include "tools/render/Phrases.h"
#include "tools/render/PluginHost.h"
#include "tools/render/PluginRenderer.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <iomanip>
#include <iostream>

namespace
{
// Printed for --help and appended to argument errors.
const char* const usage =
    "usage: tavok-render --plugin PATH|URI [options]\n"
    "  --plugin PATH|URI   a .vst3 bundle, an .lv2 bundle folder, an LV2 URI or a VST 2 interface .so\n"
    "  --midi FILE         play a Standard MIDI File\n"
    "  --phrase NAME       play a built-in phrase: demo (default), silence, chordN (N held\n"
    "                      notes for ten seconds, 1..32)\n"
    "  --rate HZ           host sample rate (default 48000)\n"
    "  --block N           block size (default 512)\n"
    "  --tempo BPM         give the plug-in a play head playing at this tempo\n"
    "  --seconds S         length to render (default: the MIDI's length plus 2 s)\n"
    "  --set NAME=VALUE    set a parameter's normalised value 0..1 before playing (repeatable)\n"
    "  --state-in FILE     before playing, recall a state that --state-out wrote (before --set)\n"
    "  --state-out FILE    after playing, save the plug-in's state as the host stores it\n"
    "  --list-parameters   after playing, print each parameter as: param<TAB>NAME<TAB>VALUE\n"
    "  --out FILE.wav      write the audio here (default: nothing written)\n"
    "  --bits 16|24|32     WAV sample format, 32 being float (default 24)\n"
    "  --mono              render one output channel\n";

struct Options
{
    juce::String plugin, midiFile, phrase { "demo" }, out, stateIn, stateOut;
    double rate = 48000.0;
    int block = 512;
    std::optional<double> tempo;
    // Zero or below means no length was given and run derives one from the sequence.
    double seconds = -1.0;
    int bits = 24;
    bool mono = false;
    bool listParameters = false;
    juce::StringArray assignments;
};

// Reports on stderr and returns false so callers can write "return fail (...)".
bool fail (const juce::String& message)
{
    std::cerr << "tavok-render: " << message << "\n";
    return false;
}

bool parse (const juce::StringArray& args, Options& options)
{
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];

        // These two flags take no value; every other option consumes the next argument.
        if (arg == "--mono" || arg == "--list-parameters")
        {
            (arg == "--mono" ? options.mono : options.listParameters) = true;
            continue;
        }

        if (i + 1 >= args.size())
            return fail ("missing value after " + arg + "\n" + usage);

        const auto value = args[++i];

        if (arg == "--plugin")
            options.plugin = value;
        else if (arg == "--midi")
            options.midiFile = value;
        else if (arg == "--phrase")
            options.phrase = value;
        else if (arg == "--rate")
            options.rate = value.getDoubleValue();
        else if (arg == "--block")
            options.block = value.getIntValue();
        else if (arg == "--tempo")
            options.tempo = value.getDoubleValue();
        else if (arg == "--seconds")
            options.seconds = value.getDoubleValue();
        else if (arg == "--set")
            options.assignments.add (value);
        else if (arg == "--out")
            options.out = value;
        else if (arg == "--bits")
            options.bits = value.getIntValue();
        else if (arg == "--state-in")
            options.stateIn = value;
        else if (arg == "--state-out")
            options.stateOut = value;
        else
            return fail ("unknown option " + arg + "\n" + usage);
    }

    if (options.plugin.isEmpty())
        return fail (juce::String ("no plug-in given\n") + usage);

    // Written as a negated range so that NaN fails; text that is not a number parses to 0 and
    // fails as well.
    if (! (options.rate >= 8000.0 && options.rate <= 384000.0))
        return fail ("--rate must be 8000..384000");

    if (options.block < 1 || options.block > 65536)
        return fail ("--block must be 1..65536");

    if (options.tempo.has_value() && ! (*options.tempo > 0.0 && *options.tempo < 1000.0))
        return fail ("--tempo must be above 0 and below 1000");

    if (options.bits != 16 && options.bits != 24 && options.bits != 32)
        return fail ("--bits must be 16, 24 or 32");

    return true;
}

bool setParameters (juce::AudioPluginInstance& plugin, const juce::StringArray& assignments)
{
    for (const auto& assignment : assignments)
    {
        // Splits at the last "=", so "a=b=0.5" sets the parameter named "a=b" to 0.5.
        const auto name = assignment.upToLastOccurrenceOf ("=", false, false).trim();
        const auto valueText = assignment.fromLastOccurrenceOf ("=", false, false).trim();
        const float value = valueText.getFloatValue();

        // Without "=", both halves are the whole text, hence the explicit check.
        if (! assignment.containsChar ('=') || ! std::isfinite (value) || value < 0.0f || value > 1.0f)
            return fail ("--set wants NAME=VALUE with VALUE in 0..1: " + assignment);

        juce::AudioProcessorParameter* found = nullptr;

        for (auto* parameter : plugin.getParameters())
            if (parameter->getName (1024) == name)
                found = parameter;

        if (found == nullptr)
            return fail ("the plug-in has no parameter \"" + name + "\"");

        // The values are normalised, so 0.5 is the middle of the range whatever the displayed
        // units.
        found->setValueNotifyingHost (value);
    }

    return true;
}

// Writes through a temporary file beside the target and moves it into place, so that a
// failed write leaves no half file.
bool writeWhole (const juce::File& file, const std::function<bool (const juce::File&)>& write)
{
    // createDirectory also succeeds when the folder already exists.
    if (! file.getParentDirectory().createDirectory())
        return fail ("cannot create the folder " + file.getParentDirectory().getFullPathName());

    // Named beside the target so the final move stays within one folder; a temporary left behind
    // is deleted when this goes out of scope.
    juce::TemporaryFile temporary (file);

    if (! write (temporary.getFile()))
        return fail ("writing " + file.getFullPathName() + " failed");

    if (! temporary.overwriteTargetFileWithTemporary())
        return fail ("cannot move the file into " + file.getFullPathName());

    return true;
}

// Called after the renderer has prepared the plug-in and before --set, so assignments override
// recalled values.
bool readState (juce::AudioPluginInstance& plugin, const juce::File& file)
{
    // A host's saved state is small; a bigger file is not one.
    constexpr juce::int64 maxStateBytes = 16 * 1024 * 1024;
    juce::MemoryBlock state;

    // The size check comes before loading, so an oversized file is never read; an empty file is
    // rejected as well.
    if (! file.existsAsFile() || file.getSize() > maxStateBytes || ! file.loadFileAsData (state) || state.isEmpty())
        return fail ("cannot read a saved state from " + file.getFullPathName());

    // The bytes are handed over exactly as writeState saved them from getStateInformation.
    plugin.setStateInformation (state.getData(), (int) state.getSize());
    return true;
}

void listParameters (juce::AudioPluginInstance& plugin)
{
    for (auto* parameter : plugin.getParameters())
        std::cout << "param\t" << parameter->getName (1024) << "\t" << std::setprecision (9) << parameter->getValue() << "\n";
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double rate, int bits)
{
    return writeWhole (file, [&] (const juce::File& temporary) {
        juce::WavAudioFormat wav;
        auto stream = std::make_unique<juce::FileOutputStream> (temporary);

        if (stream->failedToOpen())
            return false;

        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (stream.get(), rate, (unsigned int) audio.getNumChannels(), bits, {}, 0));

        if (writer == nullptr)
            return false;

        stream.release(); // the writer owns it now
        return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    });
}

bool writeState (juce::AudioPluginInstance& plugin, const juce::File& file)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);

    if (state.isEmpty())
        return fail ("the plug-in gave no state to save");

    return writeWhole (file, [&] (const juce::File& temporary) {
        juce::FileOutputStream stream (temporary);
        const bool written = stream.openedOk() && stream.write (state.getData(), state.getSize());
        // Flushes before the status check so that errors in buffered bytes show up.
        stream.flush();
        return written && ! stream.getStatus().failed();
    });
}

// The order matters: the sequence is read first, then the plug-in is loaded and prepared. State is
// recalled before parameters are set, and rendering follows. After that, the samples are checked
// and the WAV written, and only then are parameters listed and state saved.
bool run (const Options& options)
{
    juce::MidiMessageSequence sequence;
    juce::String error;

    if (options.midiFile.isNotEmpty())
    {
        // A relative MIDI path is taken from the working directory.
        if (! Phrases::readMidiFile (juce::File::getCurrentWorkingDirectory().getChildFile (options.midiFile), sequence, error))
            return fail (error);
    }
    else if (! Phrases::byName (options.phrase, sequence))
    {
        return fail ("unknown phrase \"" + options.phrase + "\"");
    }

    PluginHost host;
    auto plugin = host.load (options.plugin, options.rate, options.block, error);

    if (plugin == nullptr)
        return fail (error);

    PluginRenderer::Settings settings;
    settings.sampleRate = options.rate;
    settings.blockSize = options.block;
    settings.numChannels = options.mono ? 1 : 2;
    settings.tempo = options.tempo;

    // The renderer prepares the plug-in, which must happen before state and parameters are
    // applied.
    PluginRenderer renderer (*plugin, settings);

    if (! renderer.isReady())
        return fail (renderer.getError());

    const auto here = juce::File::getCurrentWorkingDirectory();

    if (options.stateIn.isNotEmpty() && ! readState (*plugin, here.getChildFile (options.stateIn)))
        return false;

    if (! setParameters (*plugin, options.assignments))
        return false;

    // Without --seconds, the sequence's end plus two seconds: an end at 8.0 s gives 10 s, which is
    // 480000 samples at 48000 Hz.
    const double seconds = options.seconds > 0.0 ? options.seconds : sequence.getEndTime() + 2.0;
    // Rounds up so a fractional last sample is still rendered.
    const auto numSamples = (int64_t) std::ceil (seconds * options.rate);

    std::cout << "Playing " << plugin->getName() << " (" << PluginHost::nameOf (PluginHost::formatOf (options.plugin))
              << ") at " << options.rate << " Hz in blocks of " << options.block << "\n";

    const auto audio = renderer.render (sequence, numSamples);

    // A single NaN or infinite sample fails the run before any WAV or state file is written.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return fail ("the plug-in produced a sample that is not a number");

    const double audioSeconds = (double) numSamples / options.rate;
    const double processing = renderer.getProcessingSeconds();
    // Real-time factor as the engine's benchmark gives it: seconds of audio per second of
    // processing.
    std::cout << "Rendered " << audioSeconds << " s in " << processing << " s: real-time factor "
              << audioSeconds / juce::jmax (1.0e-9, processing) << ", peak "
              << audio.getMagnitude (0, audio.getNumSamples()) << "\n";

    if (options.out.isNotEmpty())
    {
        const auto file = here.getChildFile (options.out);

        if (! writeWav (file, audio, options.rate, options.bits))
            return false;

        std::cout << "Wrote " << file.getFullPathName() << "\n";
    }

    // What the plug-in posted to its host while it played reaches the host's side first.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    if (options.listParameters)
        listParameters (*plugin);

    if (options.stateOut.isNotEmpty())
    {
        const auto file = here.getChildFile (options.stateOut);

        if (! writeState (*plugin, file))
            return false;

        std::cout << "Saved the state in " << file.getFullPathName() << "\n";
    }

    return true;
}
}

int main (int argc, char* argv[])
{
    // Sets up JUCE's message manager, which the dispatch loop in run needs.
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    // Help is found anywhere among the arguments, so "--plugin x --help" still only prints usage.
    if (args.contains ("--help") || args.contains ("-h"))
    {
        std::cout << usage;
        return 0;
    }

    Options options;

    if (! parse (args, options))
        return 2;

    // Exit codes: 0 on success, 2 for bad arguments and 1 for any later failure.
    return run (options) ? 0 : 1;
}
