/*
 * Stores parameter values as their float bit patterns, four bytes each, reads them back with zeros
 * for missing bytes, and clamps values loaded from outside.
 */
#include "processor/StateBlock.h"

#include <cmath>
#include <cstring>

namespace StateBlock
{
void append (juce::MemoryBlock& destination, const float* values, int count)
{
    juce::MemoryOutputStream out (destination, true);

    for (int i = 0; i < count; ++i)
    {
        uint32_t bits;
        // The bits copy unchanged, so NaN and infinities round-trip until sanitise replaces them.
        std::memcpy (&bits, values + i, sizeof (bits));
        out.writeInt ((int) bits);
    }
}

void read (const void* data, int sizeInBytes, float* values, int count)
{
    const auto* bytes = static_cast<const uint8_t*> (data);
    // Null data or a negative size counts as no bytes, so every value then reads as 0.
    const int available = (bytes == nullptr || sizeInBytes < 0) ? 0 : sizeInBytes;

    for (int i = 0; i < count; ++i)
    {
        const int offset = i * bytesPerValue;
        uint32_t bits = 0;

        if (offset + bytesPerValue <= available)
            bits = juce::ByteOrder::littleEndianInt (bytes + offset);

        std::memcpy (values + i, &bits, sizeof (bits));
    }
}

float sanitise (float storedValue, float defaultValue)
{
    if (! std::isfinite (storedValue))
        storedValue = defaultValue;

    return juce::jlimit (0.0f, 1.0f, storedValue);
}
}
