#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "presets/SessionPreset.h"

#include <atomic>
#include <memory>
#include <optional>

class PresetLibrary;

// The maker's processor base: one output bus "Output" (stereo by default, mono accepted
// where the product allows it), no input, one host program, host state through the
// product's state block writer and reader followed by the current preset's name, and the
// two peak levels the editor's meters show.
class LumoraAudioProcessor : public juce::AudioProcessor,
                             public juce::ChangeBroadcaster,
                             private juce::AsyncUpdater
{
public:
    LumoraAudioProcessor();
    ~LumoraAudioProcessor() override;

    const juce::String getName() const override { return "Tavok"; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 0.0; }

    // One host program. It carries the instrument's name: hosts list it in their program
    // menus, and VST3 validators reject a program without a name.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int index) override { return index == 0 ? getName() : juce::String(); }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    // What the product hands its preset library.
    virtual const juce::String& getPresetFileExtension() const = 0;
    virtual const juce::String& getSharedGroupId() const = 0;
    virtual int getStateSize() const { return 4919; }

    // The product's state block. forPreset tells host state (false) from preset data (true).
    virtual void writeParameterState (juce::MemoryBlock& destination, bool forPreset);
    virtual void readParameterState (const void* data, int sizeInBytes, bool forPreset);

    // Plays or releases a note from outside MIDI.
    virtual void triggerNoteOn (int note, float velocity);
    virtual void triggerNoteOff (int note, float velocity);

    // Running maxima of the absolute output samples: raised by the audio thread, read and
    // reset to 0 by the editor's timer. Relaxed atomics: nothing else is ordered by them,
    // and a raise lost to a concurrent reset only affects a meter.
    std::atomic<float> peakLeft { 0.0f };
    std::atomic<float> peakRight { 0.0f };

    // The preset library, owned here and deleted with the processor; null until the
    // product's constructor has made it. The editor's preset manager works on it.
    PresetLibrary* getPresetLibrary() const { return presetLibrary.get(); }

protected:
    // Makes the preset library from the product's preset extension, state size and group
    // identifier; it scans the preset folders at once. Called by the product's
    // constructor once those values are stored.
    void createPresetLibrary();

private:
    // The library lives on the message thread; a session restored on another thread
    // reaches it there, and until then is what a session saved meanwhile names.
    void restoreSessionPreset (const SessionPreset& preset);
    void handleAsyncUpdate() override;

    std::unique_ptr<PresetLibrary> presetLibrary;
    juce::CriticalSection pendingPresetLock;
    std::optional<SessionPreset> pendingPreset;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LumoraAudioProcessor)
};
