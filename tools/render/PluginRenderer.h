#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <functional>
#include <optional>

// Plays MIDI through a hosted plug-in block by block, as a host's audio thread would,
// with an optional play head that runs at a fixed tempo from sample 0.
class PluginRenderer
{
public:
    struct Settings
    {
        double sampleRate = 48000.0;
        int blockSize = 512;         // the largest block, announced to prepareToPlay
        int numChannels = 2;         // output channels: 1 or 2
        std::optional<double> tempo; // beats per minute; no play head without it
    };

    // Prepares the plug-in; false (see getError) when it refuses the output layout.
    PluginRenderer (juce::AudioPluginInstance& plugin, const Settings& settings);
    ~PluginRenderer();

    bool isReady() const { return error.isEmpty(); }
    const juce::String& getError() const { return error; }

    // The length of each next block, 1..blockSize; every block is blockSize long without it.
    std::function<int()> nextBlockSize;

    // Renders numSamples samples from the current position, with each of the sequence's
    // events (timestamps in seconds from sample 0) in the block that holds its sample.
    // Successive calls go on through the same sequence.
    juce::AudioBuffer<float> render (const juce::MidiMessageSequence& sequence, int64_t numSamples);

    // Renders one block of numSamples samples (at most blockSize) into out, at outStart;
    // midi positions count from the block's start.
    void renderBlock (juce::MidiBuffer& midi, juce::AudioBuffer<float>& out, int outStart, int numSamples);

    // Seconds spent inside the plug-in's processBlock so far.
    double getProcessingSeconds() const { return processingSeconds; }

private:
    class FixedTempoPlayHead;

    juce::AudioPluginInstance& plugin;
    Settings settings;
    juce::String error;
    juce::AudioBuffer<float> blockBuffer;
    juce::MidiBuffer blockMidi;
    std::unique_ptr<FixedTempoPlayHead> playHead;
    int64_t position = 0;
    int nextEvent = 0;
    double processingSeconds = 0.0;
};
