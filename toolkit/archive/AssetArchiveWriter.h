#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One named file to pack: its entry name ("fonts/overpass-regular.ttf", "tavok/bg.png")
// and its bytes.
struct AssetArchiveEntry
{
    std::string name;
    std::vector<uint8_t> data;
};

// Packs the entries, in the order given, into the bytes of an asset archive: the index
// first (names NUL-padded to 64 bytes, reserved bytes zero), then each entry's data.
// Refuses (false, with the reason in error) an empty name, a name of 64 bytes or more, a
// name holding a NUL, a name given twice, and an archive of 2 GiB or more.
bool packAssetArchive (const std::vector<AssetArchiveEntry>& entries, std::vector<uint8_t>& archive,
                       std::string& error);

// Packs the entries and writes the archive to a file, whole or not at all: the bytes go to
// a temporary file beside it, which then replaces the file. On failure the file is left as
// it was and error says why.
bool writeAssetArchive (const std::vector<AssetArchiveEntry>& entries, const std::string& path,
                        std::string& error);
