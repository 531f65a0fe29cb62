#pragma once

#include <juce_core/juce_core.h>

// The state block that host sessions and preset files carry: one little-endian IEEE
// float32 per parameter, in parameter index order, with no header. 55 parameters make
// 220 bytes.
namespace StateBlock
{
constexpr int bytesPerValue = 4;

// Appends count values after whatever destination already holds.
void append (juce::MemoryBlock& destination, const float* values, int count);

// Reads count values from the start of data. A value whose four bytes are not all
// there reads as 0; bytes past the last value are ignored. The values come back as
// stored, unchecked.
void read (const void* data, int sizeInBytes, float* values, int count);

// A stored value made fit for a parameter: the data comes from outside (a host
// session, a preset file), so a value that is not finite becomes the parameter's
// default and every value is held to 0..1.
float sanitise (float storedValue, float defaultValue);
}
