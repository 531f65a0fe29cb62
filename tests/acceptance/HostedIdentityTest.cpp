#include "tests/acceptance/HostedModule.h"

#include <pluginterfaces/base/ipluginbase.h>

#include <cstring>
#include <dlfcn.h>
#include <set>

namespace
{
struct HostedIdentity : ::testing::TestWithParam<Module>
{
    PluginHost host;
};
}

TEST_P (HostedIdentity, NameMakerVersionAndKind)
{
    auto plugin = loadModule (host, GetParam());
    ASSERT_NE (plugin, nullptr);
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (plugin->getName(), "Tavok");
    EXPECT_EQ (description.manufacturerName, "Morvalden");
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 0);
    EXPECT_EQ (description.numOutputChannels, 2);
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 0);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);

    switch (GetParam())
    {
        case Module::vst3:
            EXPECT_EQ (description.name, "Tavok");
            EXPECT_EQ (description.version, "1.1.1");
            EXPECT_EQ (description.category, "Instrument|Synth");
            EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
            break;
        case Module::lv2:
            EXPECT_EQ (description.name, "Tavok");
            EXPECT_EQ (description.fileOrIdentifier, "https://morvalden.example/plugins/tavok");
            EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
            break;
        case Module::vst2:
            // The VST 2 interface names a plug-in by its effect name and tells it by its
            // unique ID, 'Vevo'.
            EXPECT_EQ (description.descriptiveName, "Tavok");
            EXPECT_EQ (description.uniqueId, 0x5665766f);
            EXPECT_TRUE (description.version.startsWith ("1.1.1"));
            break;
    }
}

TEST_P (HostedIdentity, ExactlyTheFiftyFiveParametersWithTheirNamesAndDefaults)
{
    auto plugin = loadModule (host, GetParam());
    ASSERT_NE (plugin, nullptr);
    const auto parameters = instrumentParameters (*plugin);

    ASSERT_EQ (parameters.size(), 55u);

    for (uint32_t i = 0; i < parameterCount; ++i)
    {
        const auto& row = parameterTable[i];
        const auto it = parameters.find (row.name);
        ASSERT_NE (it, parameters.end()) << row.name;
        EXPECT_TRUE (it->second->isAutomatable()) << row.name;
        EXPECT_NEAR (it->second->getValue(), row.defaultValue, 1.0e-6) << row.name;

        // The VST 2 interface has no notion of a default value.
        if (GetParam() != Module::vst2)
        {
            EXPECT_NEAR (it->second->getDefaultValue(), row.defaultValue, 1.0e-6) << row.name;
        }
    }

    // In the formats that keep an order, it is the table's.
    if (GetParam() != Module::lv2)
    {
        for (int i = 0; i < 55; ++i)
            EXPECT_EQ (plugin->getParameters()[i]->getName (1024), juce::String (parameterTable[i].name));
    }

    // What the format adds: the VST3 wrapper a bypass switch and hidden controller
    // parameters, JUCE's LV2 and VST 2 hosting a bypass of their own.
    std::set<juce::String> extras;
    int hiddenControllers = 0;

    for (auto* parameter : plugin->getParameters())
    {
        const auto name = parameter->getName (1024);

        if (parameters.count (name) != 0)
            continue;

        if (name.startsWith ("MIDI CC "))
        {
            ++hiddenControllers;
            EXPECT_FALSE (parameter->isAutomatable()) << name;
        }
        else
        {
            extras.insert (name);
        }
    }

    if (GetParam() == Module::vst3)
    {
        EXPECT_EQ (extras, std::set<juce::String> { "Bypass" });
        EXPECT_EQ (hiddenControllers, 16 * 130);
    }
    else
    {
        EXPECT_LE (extras.size(), 1u);
        EXPECT_EQ (hiddenControllers, 0);
    }
}

INSTANTIATE_TEST_SUITE_P (Modules, HostedIdentity, ::testing::Values (Module::vst3, Module::lv2, Module::vst2), moduleName);

// A host that knew the VST 2 interface module finds the VST3 one under the same class
// identifier: "VST" and the 'Vevo' identifier, then the name in lower case.
TEST (HostedVst3, ComponentClassIdentifierIsDerivedFromTheVst2Identity)
{
    const auto binary = juce::File (TAVOK_VST3_MODULE).getChildFile ("Contents/x86_64-linux/Tavok.so");
    void* handle = dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE (handle, nullptr) << dlerror();

    using EntryFunction = bool (*) (void*);
    using ExitFunction = bool (*)();
    using FactoryFunction = Steinberg::IPluginFactory* (*) ();
    auto entry = reinterpret_cast<EntryFunction> (dlsym (handle, "ModuleEntry"));
    auto exit = reinterpret_cast<ExitFunction> (dlsym (handle, "ModuleExit"));
    auto getFactory = reinterpret_cast<FactoryFunction> (dlsym (handle, "GetPluginFactory"));
    ASSERT_TRUE (entry != nullptr && exit != nullptr && getFactory != nullptr);
    ASSERT_TRUE (entry (handle));

    auto* factory = getFactory();
    ASSERT_NE (factory, nullptr);

    const char expected[16] = { 'V', 'S', 'T', 'V', 'e', 'v', 'o', 't', 'a', 'v', 'o', 'k', 0, 0, 0, 0 };
    bool foundComponent = false;

    for (int i = 0; i < factory->countClasses(); ++i)
    {
        Steinberg::PClassInfo info {};
        ASSERT_EQ (factory->getClassInfo (i, &info), Steinberg::kResultOk);

        if (std::strcmp (info.category, "Audio Module Class") == 0)
        {
            foundComponent = true;
            EXPECT_EQ (std::memcmp (info.cid, expected, 16), 0);
            EXPECT_STREQ (info.name, "Tavok");
        }
    }

    EXPECT_TRUE (foundComponent);
    factory->release();
    exit();
    dlclose (handle);
}
