/*
 * Checks that a module's saved state, taken after every instrument parameter is set to a random
 * value, restores into a fresh instance with bit-identical values and saves again to the same
 * bytes, and that the VST 2 module's state holds the 55 values as raw floats in table order.
 * valuesOf reads values by name through instrumentParameters, so bypass and hidden controller
 * parameters stay out of the comparison.
 */
#include "tests/acceptance/HostedModule.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace
{
struct HostedState : ::testing::TestWithParam<Module>
{
    PluginHost host;
};

std::map<juce::String, float> valuesOf (juce::AudioPluginInstance& plugin)
{
    std::map<juce::String, float> values;
    for (const auto& [name, parameter] : instrumentParameters (plugin))
        values[name] = parameter->getValue();
    return values;
}
}

TEST_P (HostedState, RestoresBitForBitIntoAFreshInstance)
{
    auto original = loadModule (host, GetParam());
    ASSERT_NE (original, nullptr);

    // Fixed seed, so the same values are saved on every run.
    std::mt19937 random (55);
    for (const auto& [name, parameter] : instrumentParameters (*original))
        parameter->setValueNotifyingHost (std::uniform_real_distribution<float> (0.0f, 1.0f) (random));

    settle (*original);

    juce::MemoryBlock state;
    original->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    auto fresh = loadModule (host, GetParam());
    ASSERT_NE (fresh, nullptr);
    fresh->setStateInformation (state.getData(), (int) state.getSize());
    settle (*fresh);

    const auto expected = valuesOf (*original);
    const auto restored = valuesOf (*fresh);
    ASSERT_EQ (restored.size(), 55u);

    for (const auto& [name, value] : expected)
    {
        // Compared as bit patterns, so values that compare equal as floats but differ in their
        // bits, such as 0 and -0, fail.
        uint32_t a, b;
        const float other = restored.at (name);
        std::memcpy (&a, &value, 4);
        std::memcpy (&b, &other, 4);
        EXPECT_EQ (a, b) << name << ": " << value << " became " << other;
    }

    juce::MemoryBlock again;
    fresh->getStateInformation (again);
    // The restored instance saves exactly the bytes it was given.
    EXPECT_EQ (again, state);

    // The state block is in there as it is: 55 little-endian floats.
    if (GetParam() == Module::vst2)
    {
        juce::MemoryBlock block;
        for (int i = 0; i < 55; ++i)
        {
            // Built in parameterTable order from the original's values; append copies each float's
            // four bytes as they lie in memory.
            const float v = expected.at (parameterTable[i].name);
            block.append (&v, 4);
        }
        const auto* begin = static_cast<const char*> (state.getData());
        const auto* end = begin + state.getSize();
        const auto* wanted = static_cast<const char*> (block.getData());
        // std::search finds the 220 bytes anywhere in the state, whatever the format wraps around
        // them.
        EXPECT_NE (std::search (begin, end, wanted, wanted + block.getSize()), end);
    }
}

INSTANTIATE_TEST_SUITE_P (Modules, HostedState, ::testing::Values (Module::vst3, Module::lv2, Module::vst2), moduleName);
