/*
 * Tests the processor's parameter state block, which holds 55 parameter values as little-endian
 * 32-bit floats (220 bytes) in index order. The tests expect host state to be the block followed
 * by a preset name that SessionPreset::readFrom accepts, and writeParameterState to append the
 * block after any bytes already present. Reading a block fills parameters as far as its bytes go
 * and zeroes the rest. Values that are not finite become defaults, and all values are held to
 * 0..1. The fixture sets and reads parameters through the host-facing calls and builds blocks byte
 * by byte for comparison.
 */
#include "processor/StateBlock.h"
#include "tests/processor/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
struct ProcessorState : ::testing::Test
{
    // Reads a parameter's current value by its index in the processor's parameter list.
    float value (int index) const { return processor.getParameters()[index]->getValue(); }
    // Sets the parameter through setValueNotifyingHost, the same call a host-driven change makes.
    void set (int index, float v) { processor.getParameters()[index]->setValueNotifyingHost (v); }

    // A state block of the given floats, little-endian, as a host or a preset file holds it.
    static juce::MemoryBlock blockOf (const std::vector<float>& values)
    {
        // Four bytes per float: 55 values give 220 bytes.
        juce::MemoryBlock block (values.size() * 4);
        for (size_t i = 0; i < values.size(); ++i)
        {
            // Copying the float's bits into an integer with memcpy is well-defined where a pointer
            // cast is not.
            uint32_t bits;
            std::memcpy (&bits, &values[i], 4);
            // Byte b takes bits >> 8b, so the lowest byte comes first on any machine. For example,
            // 1/64 = 0x3c800000 gives 00 00 80 3c.
            for (int b = 0; b < 4; ++b)
                static_cast<uint8_t*> (block.getData())[i * 4 + (size_t) b] = (uint8_t) (bits >> (8 * b));
        }
        return block;
    }

    // Declared before the processor, so JUCE is set up before the processor is built and shut down
    // after it is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    TestProcessor processor;
};
}

TEST_F (ProcessorState, WriterAppendsFiftyFiveLittleEndianFloatsInIndexOrder)
{
    // Each i/64 is exact in a float and stays below 1 (54/64 = 0.84375), so the values survive
    // storage unchanged and are not clamped.
    for (int i = 0; i < 55; ++i)
        set (i, (float) i / 64.0f);

    // Host state begins with the state block; the current preset's name follows it.
    juce::MemoryBlock hostState;
    processor.getStateInformation (hostState);
    // More than 220 bytes, because the preset name comes after the block.
    ASSERT_GT (hostState.getSize(), 220u);
    const juce::MemoryBlock block (hostState.getData(), 220);
    // The name is read from the bytes that follow the block, using the remaining length.
    EXPECT_TRUE (SessionPreset::readFrom (static_cast<const char*> (hostState.getData()) + 220, hostState.getSize() - 220));

    juce::MemoryBlock presetState;
    processor.writeParameterState (presetState, true);
    EXPECT_EQ (presetState, block); // preset data is the state block alone
    EXPECT_EQ (block, blockOf ([] { std::vector<float> v; for (int i = 0; i < 55; ++i) v.push_back ((float) i / 64.0f); return v; }()));

    // Bytes of parameter 1 (1/64 = 0x3c800000), lowest first.
    const auto* bytes = static_cast<const uint8_t*> (block.getData());
    EXPECT_EQ (bytes[4], 0x00);
    EXPECT_EQ (bytes[6], 0x80);
    EXPECT_EQ (bytes[7], 0x3c);

    // Three bytes are already in the block. The write must keep them and append after them, giving
    // 3 + 220 = 223 bytes.
    juce::MemoryBlock withHeader ("abc", 3);
    processor.writeParameterState (withHeader, true);
    ASSERT_EQ (withHeader.getSize(), 223u);
    EXPECT_EQ (std::memcmp (withHeader.getData(), "abc", 3), 0);
    EXPECT_EQ (std::memcmp (static_cast<const char*> (withHeader.getData()) + 3, block.getData(), 220), 0);
}

TEST_F (ProcessorState, RoundTripIsExactAndShortOrLongBlocksAreTakenAsFarAsTheyGo)
{
    std::vector<float> values;
    // Each (i + 1)/56 is nudged up by one unit in the last place, so a value rounded anywhere on
    // the way would show as a mismatch.
    for (int i = 0; i < 55; ++i)
        values.push_back (std::nextafter ((float) (i + 1) / 56.0f, 1.0f));

    processor.setStateInformation (blockOf (values).getData(), 220);
    juce::MemoryBlock written;
    processor.getStateInformation (written);
    ASSERT_GE (written.getSize(), 220u);
    // The first 220 bytes written must match the block read, bit for bit.
    EXPECT_EQ (juce::MemoryBlock (written.getData(), 220), blockOf (values));

    // 100 bytes: parameters 0..24 from the block, the rest read as 0.
    processor.setStateInformation (blockOf (values).getData(), 100);
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ (value (i), i < 25 ? values[(size_t) i] : 0.0f) << i;

    // 300 bytes: the last 80 are ignored.
    auto longer = values;
    // Twenty extra floats of 0.5 make a 300-byte block. None of them may reach the 55 parameters.
    longer.resize (75, 0.5f);
    processor.setStateInformation (blockOf (longer).getData(), 300);
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ (value (i), values[(size_t) i]) << i;

    // A null pointer with size 0 counts as a block with no bytes, so every parameter reads as 0.
    processor.setStateInformation (nullptr, 0);
    for (int i = 0; i < 55; ++i)
        EXPECT_EQ (value (i), 0.0f) << i;
}

TEST_F (ProcessorState, ValuesThatAreNotFiniteBecomeDefaultsAndAllAreHeldTo0To1)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        int index;
        float stored;
        float expected;
    };
    // Infinities are handled like NaN: they give the parameter's default rather than being clamped
    // to 0 or 1. Finite values out of range are clamped (1.5 and 3e38 give 1, -0.25 gives 0). The
    // smallest denormal is kept as it is, not flushed to zero.
    const Case cases[] = {
        { 0, nan, 0.5f }, // "Main Volume" default
        { 1, inf, 0.213333f },
        { 2, -inf, 0.38f },
        { 26, -nan, 1.0f }, // "LFO 1 Key Sync" default
        { 3, 1.5f, 1.0f },
        { 4, -0.25f, 0.0f },
        { 5, 3.0e38f, 1.0f },
        { 6, 0.3f, 0.3f },
        { 7, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min() },
    };

    // The other parameters get 0.5, an in-range value, so only the listed cases differ.
    std::vector<float> stored (55, 0.5f);
    for (const auto& c : cases)
        stored[(size_t) c.index] = c.stored;

    processor.setStateInformation (blockOf (stored).getData(), 220);

    for (const auto& c : cases)
        EXPECT_EQ (value (c.index), c.expected) << c.index;

    // Whatever was stored, every parameter must end up finite and within 0..1.
    for (int i = 0; i < 55; ++i)
    {
        EXPECT_TRUE (std::isfinite (value (i))) << i;
        EXPECT_GE (value (i), 0.0f);
        EXPECT_LE (value (i), 1.0f);
    }

    // sanitise falls back to the default it is given: NaN with 0.25 gives 0.25.
    EXPECT_EQ (StateBlock::sanitise (nan, 0.25f), 0.25f);
}
