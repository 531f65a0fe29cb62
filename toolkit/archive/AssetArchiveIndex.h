#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Where the archive's bytes come from: the open archive file for the instrument, memory
// for tests.
class AssetArchiveSource
{
public:
    virtual ~AssetArchiveSource() = default;

    // The number of bytes in the source, or a negative value when it is unknown.
    virtual int64_t getLength() = 0;

    // Reads exactly count bytes at position into dest. Returns false when fewer could be
    // read; dest's content is then unspecified and must not be used.
    virtual bool readAt (int64_t position, void* dest, size_t count) = 0;
};

// The archive's index: header, names, offsets and sizes, copied from the file in one read.
// Every value in it comes from a file that a user's machine can damage, so nothing is used
// before it has been checked against the file it came from.
class AssetArchiveIndex
{
public:
    AssetArchiveIndex() = default;

    // Reads the header and the whole index from the source. A source that is too short,
    // has the wrong magic, or whose index promises more bytes than it holds leaves the
    // index without entries.
    void read (AssetArchiveSource& source);

    bool hasIndex() const noexcept { return block != nullptr; }
    int getNumEntries() const noexcept { return count; }

    // Position of the first entry whose name field holds exactly this name and its NUL,
    // or -1. A name of 64 bytes or more, or a field without a NUL, never matches.
    int findEntry (const char* name) const noexcept;

    // The entry's offset and size, when both are non-negative and the entry lies wholly
    // inside the file. Any other entry is unusable and gives false.
    bool getEntryRange (int entry, int64_t& offset, int64_t& size) const noexcept;

private:
    std::unique_ptr<uint8_t[]> block;
    int count = 0;
    int64_t sourceLength = 0;
};

// Reads an entry's bytes into a new block that the caller owns. An entry that is not in
// the index, lies outside the file, holds no bytes, or cannot be read whole is missing:
// the result is null and size 0.
std::unique_ptr<uint8_t[]> readAssetEntry (AssetArchiveSource& source, const AssetArchiveIndex& index,
                                           const char* name, int& size);
