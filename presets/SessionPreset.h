#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Which preset was current when a host saved its session: the bank's and the preset's
// display names, and whether it was a listed preset (an imported file, or one that was
// not found, is known by its name alone). Host state carries it behind the state block,
// so that a restored session names the sound it plays.
struct SessionPreset
{
    juce::String bankName;
    juce::String presetName;
    bool listed = false;

    // Appends the record in its stored form: the tag "TvPs", a format byte (1), a flags
    // byte (bit 0: listed), then the bank name and the preset name, each as a 16-bit
    // little-endian byte count and that many bytes of UTF-8.
    void appendTo (juce::MemoryBlock& destination) const;

    // Reads a record stored by appendTo at the start of the bytes given; nothing when they
    // hold something else, are cut short, or hold names that are not UTF-8. Bytes after the
    // record are ignored.
    static std::optional<SessionPreset> readFrom (const void* data, size_t size);

    bool operator== (const SessionPreset& other) const
    {
        return bankName == other.bankName && presetName == other.presetName && listed == other.listed;
    }
};
