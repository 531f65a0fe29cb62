#pragma once

#include <cstddef>
#include <cstdint>

// The preset file format, shared by the preset library and the build-time tool that writes
// the factory presets: a 16-byte header of four little-endian words, then the state block.
// A bare state block without header is accepted on reading, never written.
//
//   offset  0: maker code   'Morv' (bytes on disk "vroM")
//   offset  4: product code 'Vevo' (bytes on disk "oveV")
//   offset  8: version, 0x01000000 when written, never examined when read
//   offset 12: total size of the file in bytes (payload length + 16)
//   offset 16: payload, the state block
namespace PresetFileFormat
{
constexpr uint32_t makerCode = 0x4D6F7276;
constexpr uint32_t productCode = 0x5665766F;
constexpr uint32_t headerVersion = 0x01000000;
constexpr size_t headerSize = 16;

constexpr const char* fileExtension = "tavokpreset";

// A bare state block of any size is accepted when the expected size is this value.
constexpr int anyStateSize = -1;

// A preset is 236 bytes; anything larger than this is not preset data and is not read.
constexpr size_t maxFileSize = 64 * 1024;

inline uint32_t readWord (const uint8_t* bytes)
{
    return (uint32_t) bytes[0] | ((uint32_t) bytes[1] << 8) | ((uint32_t) bytes[2] << 16) | ((uint32_t) bytes[3] << 24);
}

inline void writeWord (uint8_t* bytes, uint32_t word)
{
    bytes[0] = (uint8_t) word;
    bytes[1] = (uint8_t) (word >> 8);
    bytes[2] = (uint8_t) (word >> 16);
    bytes[3] = (uint8_t) (word >> 24);
}

// Where the payload of a block starts: 0 for a bare state block, 16 behind a header,
// or -1 when the block is not preset data. stateSize governs only the bare form.
inline int findPayload (const uint8_t* data, size_t size, int stateSize)
{
    if (data == nullptr || size < 4 || size > maxFileSize)
        return -1;

    if (readWord (data) != makerCode)
        return (stateSize == anyStateSize || size == (size_t) stateSize) ? 0 : -1;

    if (size < headerSize + 1)
        return -1;

    if (readWord (data + 4) != productCode || readWord (data + 12) != (uint32_t) size)
        return -1;

    return (int) headerSize;
}

// Fills the 16 header bytes for a payload of payloadSize bytes.
inline void writeHeader (uint8_t* header, size_t payloadSize, uint32_t version)
{
    writeWord (header, makerCode);
    writeWord (header + 4, productCode);
    writeWord (header + 8, version);
    writeWord (header + 12, (uint32_t) (payloadSize + headerSize));
}
}
