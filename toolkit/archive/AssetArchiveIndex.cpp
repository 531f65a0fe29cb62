/*
 * Reads and checks an asset archive's index. read copies the whole index block in one read,
 * findEntry looks names up in it, and getEntryRange checks entries against the file length saved
 * by read. readAssetEntry chains the two lookups. Until a read succeeds, every lookup fails.
 */
#include "toolkit/archive/AssetArchiveIndex.h"

#include "toolkit/archive/AssetArchiveFormat.h"

#include <cstring>
#include <new>

using namespace AssetArchiveFormat;

void AssetArchiveIndex::read (AssetArchiveSource& source)
{
    // Cleared first, so that every early return leaves an index with no entries rather than the
    // previous archive's.
    block.reset();
    count = 0;
    sourceLength = 0;

    const auto length = source.getLength();
    uint8_t header[8];

    if (length < (int64_t) sizeof (header) || ! source.readAt (0, header, sizeof (header)))
        return;

    if (readU32 (header) != magic)
        return;

    const auto entries = readU32 (header + 4);
    // For 1000 entries the index is 32 + 72 x 1000 = 72032 bytes. A count near 2^32 gives a 64-bit
    // size larger than the file, which is refused.
    const auto size = indexSize (entries);

    if (size > length || size > largestArchiveSize)
        return;

    // With nothrow, a count that is in range but too large for memory gives a missing index.
    std::unique_ptr<uint8_t[]> newBlock (new (std::nothrow) uint8_t[(size_t) size]);

    if (newBlock == nullptr || ! source.readAt (0, newBlock.get(), (size_t) size))
        return;

    block = std::move (newBlock);
    count = (int) entries;
    sourceLength = length;
}

int AssetArchiveIndex::findEntry (const char* name) const noexcept
{
    if (block == nullptr || name == nullptr)
        return -1;

    // The comparison takes the NUL too, and stays inside the 64-byte field.
    const auto nameLength = strnlen (name, (size_t) nameFieldSize);

    if (nameLength >= (size_t) nameFieldSize)
        return -1;

    const auto* names = block.get() + headerSize;

    for (int i = 0; i < count; ++i)
        if (std::memcmp (names + i * nameFieldSize, name, nameLength + 1) == 0)
            return i;

    return -1;
}

bool AssetArchiveIndex::getEntryRange (int entry, int64_t& offset, int64_t& size) const noexcept
{
    offset = 0;
    size = 0;

    if (block == nullptr || entry < 0 || entry >= count)
        return false;

    const auto* offsets = block.get() + headerSize + nameFieldSize * count;
    const auto* sizes = offsets + 4 * (int64_t) count;
    const int64_t entryOffset = readS32 (offsets + 4 * entry);
    const int64_t entrySize = readS32 (sizes + 4 * entry);

    // The sum is in 64 bits, so two values up to INT32_MAX cannot overflow.
    if (entryOffset < 0 || entrySize < 0 || entryOffset + entrySize > sourceLength)
        return false;

    offset = entryOffset;
    size = entrySize;
    return true;
}

std::unique_ptr<uint8_t[]> readAssetEntry (AssetArchiveSource& source, const AssetArchiveIndex& index,
                                           const char* name, int& size)
{
    size = 0;
    int64_t offset = 0, length = 0;

    // findEntry's -1 fails the range check, so a missing name needs no test of its own.
    if (! index.getEntryRange (index.findEntry (name), offset, length) || length == 0)
        return {};

    std::unique_ptr<uint8_t[]> data (new (std::nothrow) uint8_t[(size_t) length]);

    if (data == nullptr || ! source.readAt (offset, data.get(), (size_t) length))
        return {};

    size = (int) length;
    return data;
}
