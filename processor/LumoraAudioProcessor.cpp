#include "processor/LumoraAudioProcessor.h"

#include "presets/PresetLibrary.h"

LumoraAudioProcessor::LumoraAudioProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

LumoraAudioProcessor::~LumoraAudioProcessor() = default;

void LumoraAudioProcessor::createPresetLibrary()
{
    presetLibrary = std::make_unique<PresetLibrary> (getPresetFileExtension(), getStateSize(), getSharedGroupId(),
                                                     "Factory Presets", "User Presets");
}

void LumoraAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    writeParameterState (destData, false);
}

void LumoraAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    readParameterState (data, sizeInBytes, false);
}

void LumoraAudioProcessor::writeParameterState (juce::MemoryBlock&, bool) {}
void LumoraAudioProcessor::readParameterState (const void*, int, bool) {}
void LumoraAudioProcessor::triggerNoteOn (int, float) {}
void LumoraAudioProcessor::triggerNoteOff (int, float) {}
