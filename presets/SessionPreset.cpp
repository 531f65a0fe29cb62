/*
 * Writes and reads the record of which preset a session used. appendTo emits the tag, a version
 * byte, a flags byte and two length-prefixed UTF-8 names. readFrom checks the tag and version,
 * then reads the names back in the same order through readName's bounds and UTF-8 checks.
 */
#include "presets/SessionPreset.h"

#include "presets/PresetNameRule.h"

#include <cstring>
#include <string_view>

namespace
{
constexpr char tag[4] = { 'T', 'v', 'P', 's' };
constexpr uint8_t formatVersion = 1;
constexpr uint8_t listedFlag = 1;

void appendName (juce::MemoryBlock& destination, const juce::String& name)
{
    // Names are short; a longer one is cut at a character's edge rather than stored whole.
    constexpr size_t maxBytes = 0xffff;
    auto utf8 = name.toStdString();

    if (utf8.size() > maxBytes)
    {
        // Starting at byte 65535, this steps back over continuation bytes to the lead byte of the
        // character that byte falls in, then cuts there, so that character is dropped whole. For
        // example, a lead byte at 65533 followed by two continuation bytes leaves 65533 bytes.
        auto end = maxBytes;

        while (end > 0 && ((uint8_t) utf8[end] & 0xC0) == 0x80)
            --end;

        utf8.resize (end);
    }

    // The count is little-endian: a 300-byte name is stored as 0x2C, 0x01.
    const uint8_t length[2] = { (uint8_t) (utf8.size() & 0xff), (uint8_t) (utf8.size() >> 8) };
    destination.append (length, sizeof (length));
    destination.append (utf8.data(), utf8.size());
}

// Reads one name at pos, moving pos past it; false when the bytes run out or are no UTF-8.
bool readName (const uint8_t* bytes, size_t size, size_t& pos, juce::String& name)
{
    // pos never passes size here, so these subtractions cannot wrap.
    if (size - pos < 2)
        return false;

    const size_t length = (size_t) bytes[pos] | ((size_t) bytes[pos + 1] << 8);
    pos += 2;

    if (size - pos < length)
        return false;

    const std::string_view text (reinterpret_cast<const char*> (bytes + pos), length);

    // A NUL byte is refused as well, since the JUCE string would end there.
    if (! PresetNameRule::isWellFormedUtf8 (text) || text.find ('\0') != std::string_view::npos)
        return false;

    name = juce::String::fromUTF8 (text.data(), (int) text.size());
    pos += length;
    return true;
}
}

void SessionPreset::appendTo (juce::MemoryBlock& destination) const
{
    destination.append (tag, sizeof (tag));
    const uint8_t header[2] = { formatVersion, listed ? listedFlag : (uint8_t) 0 };
    destination.append (header, sizeof (header));
    appendName (destination, bankName);
    appendName (destination, presetName);
}

std::optional<SessionPreset> SessionPreset::readFrom (const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*> (data);

    if (bytes == nullptr || size < sizeof (tag) + 2 || std::memcmp (bytes, tag, sizeof (tag)) != 0
        || bytes[sizeof (tag)] != formatVersion)
        return std::nullopt;

    SessionPreset preset;
    // Only bit 0 of the flags byte is read; the other bits are ignored.
    preset.listed = (bytes[sizeof (tag) + 1] & listedFlag) != 0;
    size_t pos = sizeof (tag) + 2;

    if (! readName (bytes, size, pos, preset.bankName) || ! readName (bytes, size, pos, preset.presetName))
        return std::nullopt;

    return preset;
}
