#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Loads a built plug-in module through JUCE's hosting: a VST3 bundle (.vst3), an LV2
// bundle folder (.lv2) or an LV2 plug-in URI, or a VST 2 interface module (.so, or .dll on
// Windows, where the build hosts no LV2).
class PluginHost
{
public:
    enum class Format
    {
        vst3,
        lv2,
        vst2,
        unknown
    };

    PluginHost();
    ~PluginHost();

    static Format formatOf (const juce::String& pathOrUri);
    static juce::String nameOf (Format format);

    // The plug-in URI that an LV2 bundle's manifest declares, or an empty string.
    static juce::String lv2UriOfBundle (const juce::File& bundle);

    std::unique_ptr<juce::AudioPluginInstance> load (const juce::String& pathOrUri,
                                                     double sampleRate,
                                                     int blockSize,
                                                     juce::String& error);

private:
    juce::AudioPluginFormat* formatFor (Format format, const juce::String& pathOrUri);
    juce::AudioPluginFormat* find (const juce::String& pathOrUri, juce::PluginDescription& description, juce::String& error);

    juce::VST3PluginFormat vst3;
    juce::VSTPluginFormat vst2;
#if JUCE_PLUGINHOST_LV2
    std::unique_ptr<juce::LV2PluginFormat> lv2;
#endif

    JUCE_DECLARE_NON_COPYABLE (PluginHost)
};
