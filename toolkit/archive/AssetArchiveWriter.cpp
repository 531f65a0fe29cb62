/*
 * Packs named byte blocks into an asset archive and writes it to disk. packAssetArchive checks the
 * names, sizes the archive in 64 bits, lays out the index and copies each entry's data.
 * writeAssetArchive packs first and touches the file system only after packing succeeds.
 */
#include "toolkit/archive/AssetArchiveWriter.h"

#include "toolkit/archive/AssetArchiveFormat.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

using namespace AssetArchiveFormat;

namespace
{
bool checkNames (const std::vector<AssetArchiveEntry>& entries, std::string& error)
{
    // insert reports false for a name it already holds, so one pass catches every duplicate.
    std::set<std::string> seen;

    for (const auto& entry : entries)
    {
        // Each failing test sets error and falls through to return false; only a name that passes
        // every test reaches continue. A NUL inside a name is refused because findEntry compares
        // names only up to their first NUL.
        if (entry.name.empty())
            error = "an entry has an empty name";
        else if ((int64_t) entry.name.size() >= nameFieldSize)
            error = "entry name \"" + entry.name + "\" is " + std::to_string (entry.name.size())
                    + " bytes long; names hold at most " + std::to_string (nameFieldSize - 1);
        else if (entry.name.find ('\0') != std::string::npos)
            error = "an entry name holds a NUL byte";
        else if (! seen.insert (entry.name).second)
            error = "entry name \"" + entry.name + "\" is given twice";
        else
            continue;

        return false;
    }

    return true;
}
}

bool packAssetArchive (const std::vector<AssetArchiveEntry>& entries, std::vector<uint8_t>& archive,
                       std::string& error)
{
    archive.clear();

    if (! checkNames (entries, error))
        return false;

    // The count is checked before any multiplication: (INT32_MAX - 32) / 72 is 29826161, the most
    // entries whose index alone stays within the limit.
    if ((int64_t) entries.size() > (largestArchiveSize - headerSize) / indexBytesPerEntry)
    {
        error = "too many entries";
        return false;
    }

    const auto count = (uint32_t) entries.size();
    auto total = indexSize (count);

    for (const auto& entry : entries)
    {
        // The total is checked after each addition, so it never climbs far past the limit and
        // cannot overflow 64 bits.
        total += (int64_t) entry.data.size();

        if (total > largestArchiveSize)
        {
            error = "the archive would reach 2 GiB, more than its offsets can address";
            return false;
        }
    }

    // The buffer is zero-filled, so the reserved bytes and the rest of each name field are already
    // 0, which ends every name with a NUL.
    archive.assign ((size_t) total, 0);
    auto* bytes = archive.data();

    writeU32 (bytes, magic);
    writeU32 (bytes + 4, count);

    auto* names = bytes + headerSize;
    auto* offsets = names + nameFieldSize * count;
    auto* sizes = offsets + 4 * count;
    auto position = indexSize (count);

    for (uint32_t i = 0; i < count; ++i)
    {
        const auto& entry = entries[i];
        std::memcpy (names + nameFieldSize * i, entry.name.data(), entry.name.size());
        // Data follows the index in entry order: for two entries of 10 and 5 bytes, the first
        // starts at 32 + 144 = 176 and the second at 186.
        writeU32 (offsets + 4 * i, (uint32_t) position);
        writeU32 (sizes + 4 * i, (uint32_t) entry.data.size());

        if (! entry.data.empty())
            std::memcpy (bytes + position, entry.data.data(), entry.data.size());

        position += (int64_t) entry.data.size();
    }

    return true;
}

bool writeAssetArchive (const std::vector<AssetArchiveEntry>& entries, const std::string& path,
                        std::string& error)
{
    std::vector<uint8_t> archive;

    if (! packAssetArchive (entries, archive, error))
        return false;

    const auto temporaryPath = path + ".partial";
    auto* file = std::fopen (temporaryPath.c_str(), "wb");

    if (file == nullptr)
    {
        error = "cannot create " + temporaryPath + ": " + std::strerror (errno);
        return false;
    }

    const bool written = std::fwrite (archive.data(), 1, archive.size(), file) == archive.size();
    // The result of fclose is checked too, because buffered bytes are only written out when the
    // file is closed.
    const bool closed = std::fclose (file) == 0;

    if (! written || ! closed)
    {
        error = "cannot write " + temporaryPath;
        std::remove (temporaryPath.c_str());
        return false;
    }

    if (std::rename (temporaryPath.c_str(), path.c_str()) != 0)
    {
        error = "cannot replace " + path + ": " + std::strerror (errno);
        std::remove (temporaryPath.c_str());
        return false;
    }

    return true;
}
