/*
 * Plays a hosted plug-in offline, block by block. The constructor checks the plug-in's output
 * channel count against the settings, forcing a mono or stereo main bus if they differ, and
 * attaches a fixed-tempo play head or none. It then prepares the plug-in. `render` cuts the event
 * sequence into blocks and hands each to `renderBlock`, which processes a scratch buffer and
 * copies it into the output. `position` and `nextEvent` persist across calls, so successive
 * renders continue the same timeline and sequence. `isReady` must be checked after construction: a
 * refused layout leaves the plug-in unprepared.
 */
#include "tools/render/PluginRenderer.h"

#include <cmath>

// Reports a steady transport in 4/4 starting at sample 0; renderBlock sets timeInSamples before
// each block.
class PluginRenderer::FixedTempoPlayHead : public juce::AudioPlayHead
{
public:
    FixedTempoPlayHead (double bpm, double rate) : tempo (bpm), sampleRate (rate) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        // For example, at 48000 Hz and 120 bpm, sample 96000 gives 2 s and 4 beats, so ppq 4, last
        // bar start 4 and bar count 1.
        const double seconds = (double) timeInSamples / sampleRate;
        const double beats = seconds * tempo / 60.0;

        PositionInfo info;
        info.setBpm (tempo);
        info.setTimeSignature (TimeSignature { 4, 4 });
        info.setIsPlaying (true);
        info.setTimeInSamples (timeInSamples);
        info.setTimeInSeconds (seconds);
        info.setPpqPosition (beats);
        info.setPpqPositionOfLastBarStart (std::floor (beats / 4.0) * 4.0);
        info.setBarCount ((int64_t) std::floor (beats / 4.0));
        return info;
    }

    int64_t timeInSamples = 0;

private:
    double tempo;
    double sampleRate;
};

PluginRenderer::PluginRenderer (juce::AudioPluginInstance& pluginToPlay, const Settings& settingsToUse)
    : plugin (pluginToPlay), settings (settingsToUse)
{
    // Formats describe the same output differently (a hosted VST 2 interface module shows
    // its two pins as two mono buses): what counts is the number of output channels.
    if (plugin.getTotalNumOutputChannels() != settings.numChannels)
    {
        // Only a count of 1 asks for mono; any other count asks for stereo, and the check below
        // fails if the total still differs.
        const auto outputSet = settings.numChannels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        auto layout = plugin.getBusesLayout();

        if (layout.outputBuses.isEmpty())
        {
            error = "The plug-in has no output bus";
            return;
        }

        // The extra output buses are disabled so the main bus alone sets the total count.
        for (int bus = 1; bus < layout.outputBuses.size(); ++bus)
            layout.getChannelSet (false, bus) = juce::AudioChannelSet::disabled();

        layout.getChannelSet (false, 0) = outputSet;

        // Both must hold: the plug-in accepts the layout and the resulting total equals the
        // requested count.
        if (! plugin.setBusesLayout (layout) || plugin.getTotalNumOutputChannels() != settings.numChannels)
        {
            error = "The plug-in does not accept a " + outputSet.getDescription() + " output";
            return;
        }
    }

    if (settings.tempo.has_value())
    {
        playHead = std::make_unique<FixedTempoPlayHead> (*settings.tempo, settings.sampleRate);
        plugin.setPlayHead (playHead.get());
    }
    else
    {
        // Without a tempo the plug-in sees no play head at all rather than a stale one.
        plugin.setPlayHead (nullptr);
    }

    // Non-realtime mode and the rate and block size are set before prepareToPlay, which is the
    // point where the plug-in reads them.
    plugin.setNonRealtime (true);
    plugin.setRateAndBufferSizeDetails (settings.sampleRate, settings.blockSize);
    plugin.prepareToPlay (settings.sampleRate, settings.blockSize);

    // processBlock uses one buffer for input and output, so it gets the larger channel count;
    // input channels hold the silence left by clear().
    const int channels = juce::jmax (plugin.getTotalNumInputChannels(), plugin.getTotalNumOutputChannels());
    blockBuffer.setSize (channels, settings.blockSize);
    // Reserves 4096 bytes of event storage before playing starts.
    blockMidi.ensureSize (4096);
}

PluginRenderer::~PluginRenderer()
{
    // Only a ready renderer reached prepareToPlay, so only then is there anything to release.
    if (isReady())
        plugin.releaseResources();

    // The play head is owned here and dies with this object, so the plug-in must not keep pointing
    // at it.
    plugin.setPlayHead (nullptr);
}

void PluginRenderer::renderBlock (juce::MidiBuffer& midi, juce::AudioBuffer<float>& out, int outStart, int numSamples)
{
    jassert (numSamples <= settings.blockSize);

    if (playHead != nullptr)
        playHead->timeInSamples = position;

    // Resizes without reallocating, reusing the storage sized in the constructor when a block is
    // shorter than blockSize.
    blockBuffer.setSize (blockBuffer.getNumChannels(), numSamples, false, false, true);
    blockBuffer.clear();

    // Only processBlock is timed, not the copy into out.
    const auto started = juce::Time::getHighResolutionTicks();
    plugin.processBlock (blockBuffer, midi);
    processingSeconds += juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - started);

    // Copies only the channels both buffers have.
    for (int channel = 0; channel < out.getNumChannels() && channel < blockBuffer.getNumChannels(); ++channel)
        out.copyFrom (channel, outStart, blockBuffer, channel, 0, numSamples);

    // Advancing position keeps the play head time and the event offsets continuous into the next
    // block and the next render call.
    position += numSamples;
}

juce::AudioBuffer<float> PluginRenderer::render (const juce::MidiMessageSequence& sequence, int64_t numSamples)
{
    juce::AudioBuffer<float> out (settings.numChannels, (int) numSamples);
    out.clear();

    // When not ready, a silent buffer of the requested length comes back.
    if (! isReady())
        return out;

    int64_t done = 0;

    while (done < numSamples)
    {
        int length = nextBlockSize ? nextBlockSize() : settings.blockSize;
        // Clamps to 1..min(blockSize, remaining): with blockSize 512 and 100 samples left, a
        // callback giving 700 yields 100 and one giving 0 yields 1.
        length = (int) juce::jlimit<int64_t> (1, juce::jmin<int64_t> (settings.blockSize, numSamples - done), length);

        const int64_t blockEnd = position + length;
        blockMidi.clear();

        while (nextEvent < sequence.getNumEvents())
        {
            const auto& message = sequence.getEventPointer (nextEvent)->message;
            // Seconds become the nearest sample: 0.5 s at 48000 Hz is sample 24000.
            const auto sample = (int64_t) std::llround (message.getTimeStamp() * settings.sampleRate);

            if (sample >= blockEnd)
                break;

            // Meta events (tempo, track names) belong to the file, not to the instrument.
            if (! message.isMetaEvent())
                blockMidi.addEvent (message, (int) juce::jmax<int64_t> (0, sample - position));

            ++nextEvent;
        }

        renderBlock (blockMidi, out, (int) done, length);
        done += length;
    }

    return out;
}
