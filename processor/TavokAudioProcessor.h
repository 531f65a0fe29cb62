#pragma once

#include "engine/SynthBaseChannel.h"
#include "engine/dsp/ParameterTable.h"
#include "presets/PresetFileFormat.h"
#include "processor/LumoraAudioProcessor.h"
#include "processor/MidiCcMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// The instrument as the host sees it: 55 parameters, MIDI in, the synth engine rendered
// at twice the host rate and decimated, tempo and bar position from the play head, the
// controller map and the state block.
class TavokAudioProcessor : public LumoraAudioProcessor
{
public:
    TavokAudioProcessor();
    ~TavokAudioProcessor() override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using LumoraAudioProcessor::processBlock;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    const juce::String& getPresetFileExtension() const override { return presetExtension; }
    const juce::String& getSharedGroupId() const override { return sharedGroupId; }
    int getStateSize() const override;
    void writeParameterState (juce::MemoryBlock& destination, bool forPreset) override;
    void readParameterState (const void* data, int sizeInBytes, bool forPreset) override;
    void triggerNoteOn (int note, float velocity) override;
    void triggerNoteOff (int note, float velocity) override;

    // The engine's way into the host's callback lock, which is recursive: the audio
    // thread already holds it while it drives the engine.
    static void lockEngineCallback (bool enter, void* context);

    // The play position before a host has reported one.
    static constexpr int64_t noPosition = -1000000;

    // Whether the engine plays at twice this host rate. At a rate it cannot play (beyond
    // 768 kHz, or below 500 Hz) the instrument refuses: it stays silent and leaves its
    // engine alone rather than play out of tune, until a rate it can play comes.
    static bool canPlayAt (double hostRate);
    bool isHostRateSupported() const { return hostRateSupported; }

    // Host tempo limits, in beats per minute, and the tempo assumed when a play head gives
    // a position without one.
    static constexpr double minimumTempo = 60.0;
    static constexpr double maximumTempo = 240.0;
    static constexpr double tempoWhenUnreported = 120.0;

protected:
    // Makes the engine from the lock callback, its context and the engine rate. Tests
    // hand in an engine of their own to watch what the processor tells it.
    using EngineFactory = std::function<std::unique_ptr<SynthBase::Channel> (LockCallback, void*, double)>;
    explicit TavokAudioProcessor (const EngineFactory& makeEngine);

    double getHostSampleRate() const { return hostSampleRate; }
    int64_t getPlayPosition() const { return playPosition; }
    double getLastTempo() const { return lastTempo; }

private:
    void setParameterTargets (int numSamples);
    void handleMidi (const juce::MidiBuffer& midi);
    void readPlayHead();
    // Renders the block's engine frames; true when every one of them was silent (and the
    // render buffer then holds nothing of them).
    bool renderFrames (int numFrames);
    // Decimates the render buffer into the host's, or writes zeros for a silent block.
    void writeOutput (juce::AudioBuffer<float>& buffer, bool silent);

    double hostSampleRate = 44100.0;
    bool hostRateSupported = true;
    int64_t playPosition = noPosition;
    double lastTempo = 0.0;
    juce::AudioBuffer<float> renderBuffer;
    MidiCcMap ccMap;
    std::unique_ptr<SynthBase::Channel> engine;
    juce::String presetExtension { PresetFileFormat::fileExtension };
    juce::String sharedGroupId { "com.morvalden.tavok.shared" };
    // The 55 parameters as the host sees them (normalised values 0..1). Each one's range is
    // 0..1 without skew or steps, so its plain value is its normalised value.
    std::array<juce::AudioParameterFloat*, parameterCount> parameters {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavokAudioProcessor)
};
