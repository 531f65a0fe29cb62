#include "tests/acceptance/HostedModule.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <cstring>
#include <dlfcn.h>
#include <set>

namespace
{
struct HostedIdentity : ::testing::TestWithParam<Module>
{
    PluginHost host;
};

// The built VST3 module opened as a VST3 host opens it: its binary loaded, its entry
// function called and its class factory at hand until the end of the scope.
struct Vst3ModuleFactory
{
    Vst3ModuleFactory()
    {
        const auto binary = juce::File (TAVOK_VST3_MODULE).getChildFile ("Contents/x86_64-linux/Tavok.so");
        handle = dlopen (binary.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

        if (handle == nullptr)
        {
            ADD_FAILURE() << dlerror();
            return;
        }

        using EntryFunction = bool (*) (void*);
        using FactoryFunction = Steinberg::IPluginFactory* (*) ();
        auto entry = reinterpret_cast<EntryFunction> (dlsym (handle, "ModuleEntry"));
        exit = reinterpret_cast<ExitFunction> (dlsym (handle, "ModuleExit"));
        auto getFactory = reinterpret_cast<FactoryFunction> (dlsym (handle, "GetPluginFactory"));

        if (entry == nullptr || exit == nullptr || getFactory == nullptr || ! entry (handle))
        {
            ADD_FAILURE() << "the module lacks its VST3 entry points or refused to start";
            exit = nullptr;
            return;
        }

        factory = getFactory();
        EXPECT_NE (factory, nullptr);
    }

    ~Vst3ModuleFactory()
    {
        if (factory != nullptr)
            factory->release();

        if (exit != nullptr)
            exit();

        if (handle != nullptr)
            dlclose (handle);
    }

    // The class information of the audio component, the class a host instantiates.
    bool findComponentClass (Steinberg::PClassInfo& info) const
    {
        for (int i = 0; factory != nullptr && i < factory->countClasses(); ++i)
            if (factory->getClassInfo (i, &info) == Steinberg::kResultOk
                && std::strcmp (info.category, kVstAudioEffectClass) == 0)
                return true;

        return false;
    }

    using ExitFunction = bool (*)();

    void* handle = nullptr;
    ExitFunction exit = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Vst3ModuleFactory)
};

// Turns a VST3 UTF-16 string into text.
juce::String fromVst3String (const Steinberg::Vst::String128 text)
{
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
}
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

    // One program, named after the instrument: the LV2 bundle lists it as a preset, the
    // VST 2 interface as its program. (JUCE's VST3 host lists programs only through a
    // program-change parameter, which a plug-in with one program has not; the VST3
    // program list is checked through the module's own interfaces below.)
    if (GetParam() != Module::vst3)
    {
        EXPECT_EQ (plugin->getNumPrograms(), 1);
        EXPECT_EQ (plugin->getProgramName (0), "Tavok");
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
    Vst3ModuleFactory module;
    Steinberg::PClassInfo info {};
    ASSERT_TRUE (module.findComponentClass (info));

    const char expected[16] = { 'V', 'S', 'T', 'V', 'e', 'v', 'o', 't', 'a', 'v', 'o', 'k', 0, 0, 0, 0 };
    EXPECT_EQ (std::memcmp (info.cid, expected, 16), 0);
    EXPECT_STREQ (info.name, "Tavok");
}

// The one program, as a VST3 host lists it in its program menu: through the edit
// controller's unit information, with the controller connected to its component.
TEST (HostedVst3, ProgramListHoldsOneProgramNamedAfterTheInstrument)
{
    using namespace Steinberg;

    Vst3ModuleFactory module;
    PClassInfo info {};
    ASSERT_TRUE (module.findComponentClass (info));

    Vst::IComponent* component = nullptr;
    ASSERT_EQ (module.factory->createInstance (info.cid, Vst::IComponent_iid, reinterpret_cast<void**> (&component)), kResultOk);
    ASSERT_NE (component, nullptr);
    ASSERT_EQ (component->initialize (nullptr), kResultOk);

    TUID controllerClass {};
    ASSERT_EQ (component->getControllerClassId (controllerClass), kResultOk);
    Vst::IEditController* controller = nullptr;
    ASSERT_EQ (module.factory->createInstance (controllerClass, Vst::IEditController_iid, reinterpret_cast<void**> (&controller)), kResultOk);
    ASSERT_NE (controller, nullptr);
    ASSERT_EQ (controller->initialize (nullptr), kResultOk);

    Vst::IConnectionPoint* componentPoint = nullptr;
    Vst::IConnectionPoint* controllerPoint = nullptr;
    ASSERT_EQ (component->queryInterface (Vst::IConnectionPoint_iid, reinterpret_cast<void**> (&componentPoint)), kResultOk);
    ASSERT_EQ (controller->queryInterface (Vst::IConnectionPoint_iid, reinterpret_cast<void**> (&controllerPoint)), kResultOk);
    componentPoint->connect (controllerPoint);
    controllerPoint->connect (componentPoint);

    Vst::IUnitInfo* units = nullptr;
    ASSERT_EQ (controller->queryInterface (Vst::IUnitInfo_iid, reinterpret_cast<void**> (&units)), kResultOk);

    ASSERT_EQ (units->getProgramListCount(), 1);
    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (list.programCount, 1);

    Vst::UnitInfo root {};
    ASSERT_EQ (units->getUnitInfo (0, root), kResultOk);
    EXPECT_EQ (root.programListId, list.id) << "the root unit names the program list";

    Vst::String128 name {};
    ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
    EXPECT_EQ (fromVst3String (name), "Tavok");

    units->release();
    componentPoint->disconnect (controllerPoint);
    controllerPoint->disconnect (componentPoint);
    componentPoint->release();
    controllerPoint->release();
    controller->terminate();
    controller->release();
    component->terminate();
    component->release();
}
