#pragma once

#include <cstdint>

// Layout of the asset archive file, little-endian throughout:
//   0         magic "ravm"
//   4         entry count n (u32)
//   8         24 reserved bytes
//   32        n name fields of 64 bytes, each a NUL-terminated byte string
//   32 + 64n  n entry offsets (s32, from the start of the file)
//   32 + 68n  n entry sizes (s32)
//   32 + 72n  entry data (plain PNG and TrueType bytes)
namespace AssetArchiveFormat
{
constexpr uint32_t magic = 0x6D766172; // the bytes "ravm"
constexpr int64_t headerSize = 32;
constexpr int64_t nameFieldSize = 64;
constexpr int64_t indexBytesPerEntry = nameFieldSize + 4 + 4;

// Offsets and sizes are signed 32-bit values: no archive reaches 2 GiB.
constexpr int64_t largestArchiveSize = INT32_MAX;

// Size of the index block (header included) for a count read from a file: in 64 bits,
// so that no count can wrap it round to a small number.
constexpr int64_t indexSize (uint32_t count) noexcept
{
    return headerSize + indexBytesPerEntry * (int64_t) count;
}

inline uint32_t readU32 (const uint8_t* bytes) noexcept
{
    return (uint32_t) bytes[0] | ((uint32_t) bytes[1] << 8) | ((uint32_t) bytes[2] << 16) | ((uint32_t) bytes[3] << 24);
}

inline int32_t readS32 (const uint8_t* bytes) noexcept
{
    return (int32_t) readU32 (bytes);
}

inline void writeU32 (uint8_t* bytes, uint32_t value) noexcept
{
    bytes[0] = (uint8_t) value;
    bytes[1] = (uint8_t) (value >> 8);
    bytes[2] = (uint8_t) (value >> 16);
    bytes[3] = (uint8_t) (value >> 24);
}
}
