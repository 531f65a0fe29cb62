#include "processor/LumoraAudioProcessor.h"

#include "presets/PresetLibrary.h"

LumoraAudioProcessor::LumoraAudioProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

LumoraAudioProcessor::~LumoraAudioProcessor()
{
    cancelPendingUpdate();
}

void LumoraAudioProcessor::createPresetLibrary()
{
    presetLibrary = std::make_unique<PresetLibrary> (getPresetFileExtension(), getStateSize(), getSharedGroupId(),
                                                     "Factory Presets", "User Presets");
}

// Host state is the state block, then the current preset's bank and name (SessionPreset):
// the state reader takes the values from the front and ignores the rest, so older readers
// and bare state blocks work as before. Preset files carry the state block alone.
void LumoraAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    writeParameterState (destData, false);

    if (presetLibrary == nullptr)
        return;

    std::optional<SessionPreset> preset;
    {
        const juce::ScopedLock lock (pendingPresetLock);
        preset = pendingPreset;
    }

    (preset.has_value() ? *preset : presetLibrary->getSessionPreset()).appendTo (destData);
}

void LumoraAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    readParameterState (data, sizeInBytes, false);

    const auto stateSize = getStateSize();

    if (presetLibrary == nullptr || data == nullptr || sizeInBytes <= stateSize)
        return;

    if (const auto preset = SessionPreset::readFrom (static_cast<const char*> (data) + stateSize, (size_t) (sizeInBytes - stateSize)))
        restoreSessionPreset (*preset);
}

void LumoraAudioProcessor::restoreSessionPreset (const SessionPreset& preset)
{
    {
        const juce::ScopedLock lock (pendingPresetLock);
        pendingPreset = preset;
    }

    // Without a message manager there is no message thread to wait for.
    if (juce::MessageManager::getInstanceWithoutCreating() == nullptr || juce::MessageManager::existsAndIsCurrentThread())
        handleAsyncUpdate();
    else
        triggerAsyncUpdate();
}

void LumoraAudioProcessor::handleAsyncUpdate()
{
    std::optional<SessionPreset> preset;
    {
        const juce::ScopedLock lock (pendingPresetLock);
        preset = pendingPreset;
    }

    if (! preset.has_value() || presetLibrary == nullptr)
        return;

    presetLibrary->restoreSessionPreset (*preset);

    // Only now is the library's preset what a session saved meanwhile must name; a newer
    // restore stays pending for its own update.
    {
        const juce::ScopedLock lock (pendingPresetLock);

        if (pendingPreset == preset)
            pendingPreset.reset();
    }

    sendChangeMessage(); // an open editor shows the restored preset
}

void LumoraAudioProcessor::writeParameterState (juce::MemoryBlock&, bool) {}
void LumoraAudioProcessor::readParameterState (const void*, int, bool) {}
void LumoraAudioProcessor::triggerNoteOn (int, float) {}
void LumoraAudioProcessor::triggerNoteOff (int, float) {}
