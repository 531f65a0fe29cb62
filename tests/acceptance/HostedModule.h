#pragma once

#include "engine/dsp/ParameterTable.h"
#include "tests/engine/InstrumentHarness.h"
#include "tools/render/PluginHost.h"
#include "tools/render/PluginRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <vector>

// One of the built plug-in modules.
enum class Module
{
    vst3,
    lv2,
    vst2
};

inline const char* modulePath (Module module)
{
    switch (module)
    {
        case Module::vst3: return TAVOK_VST3_MODULE;
        case Module::lv2: return TAVOK_LV2_MODULE;
        case Module::vst2: return TAVOK_VST2_MODULE;
    }

    return "";
}

inline const char* formatLabel (Module module)
{
    return module == Module::vst3 ? "VST3" : module == Module::lv2 ? "LV2"
                                                                   : "VST2";
}

inline std::ostream& operator<< (std::ostream& out, Module module)
{
    return out << formatLabel (module);
}

// The modules the build makes: a Windows build has no LV2.
inline std::vector<Module> builtModules()
{
#if JUCE_WINDOWS
    return { Module::vst3, Module::vst2 };
#else
    return { Module::vst3, Module::lv2, Module::vst2 };
#endif
}

// Names the parameterised tests after their module.
inline std::string moduleName (const ::testing::TestParamInfo<Module>& info)
{
    return formatLabel (info.param);
}

// Loads the module freshly; fails the test when it cannot.
inline std::unique_ptr<juce::AudioPluginInstance> loadModule (PluginHost& host, Module module,
                                                              double rate = 48000.0, int block = 512)
{
    juce::String error;
    auto plugin = host.load (modulePath (module), rate, block, error);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

// The instrument's own parameters by name, without what the host or the format adds
// (a bypass switch, and the VST3 wrapper's hidden controller parameters).
inline std::map<juce::String, juce::AudioProcessorParameter*> instrumentParameters (juce::AudioPluginInstance& plugin)
{
    std::map<juce::String, juce::AudioProcessorParameter*> found;

    for (auto* parameter : plugin.getParameters())
        if (parameter != plugin.getBypassParameter() && ! parameter->getName (1024).startsWith ("MIDI CC "))
            found[parameter->getName (1024)] = parameter;

    return found;
}

inline juce::AudioProcessorParameter* parameterNamed (juce::AudioPluginInstance& plugin, const juce::String& name)
{
    const auto parameters = instrumentParameters (plugin);
    const auto it = parameters.find (name);
    return it == parameters.end() ? nullptr : it->second;
}

// Sets a parameter by its table name to a plain value, as a host would: normalised.
inline void setPlain (juce::AudioPluginInstance& plugin, int index, float plain)
{
    const auto& row = parameterTable[index];
    auto* parameter = parameterNamed (plugin, row.name);
    ASSERT_NE (parameter, nullptr) << row.name;
    parameter->setValueNotifyingHost ((plain - row.minimum.f) / (row.maximum.f - row.minimum.f));
}

// A plain sine at the note's sounding frequency: no rotation, LFO, velocity routing,
// envelope shape or effects, the low-pass wide open and flat.
inline void setCleanSine (juce::AudioPluginInstance& plugin)
{
    for (const auto& [index, plain] : cleanSineSettings())
        setPlain (plugin, index, plain);
}

inline bool allFinite (const juce::AudioBuffer<float>& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return false;

    return true;
}

// Lets the message thread deliver what plug-ins post to their host.
inline void runMessageLoop (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// Values set on either side reach the other with the plug-in's next block. The plug-in
// is prepared first: hosting code expects that of a host.
inline void settle (juce::AudioPluginInstance& plugin)
{
    plugin.prepareToPlay (48000.0, 64);
    juce::AudioBuffer<float> buffer (juce::jmax (2, plugin.getTotalNumOutputChannels()), 64);
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
    runMessageLoop (20);
}
