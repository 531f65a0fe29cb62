/*
 * Tests the writer: the exact byte layout of a packed archive, the names it refuses, and
 * writeAssetArchive replacing a file whole or leaving it as it was. TemporaryFolder gives each
 * test a private folder under the system temporary directory and deletes the folder and its
 * contents when it goes out of scope.
 */
#include "tests/archive/ArchiveTestData.h"
#include "toolkit/archive/AssetArchiveFormat.h"
#include "toolkit/archive/AssetArchiveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

namespace
{
namespace fs = std::filesystem;

struct TemporaryFolder
{
    TemporaryFolder()
    {
        // mkdtemp rewrites the XXXXXX in the pattern in place and creates the folder, which is why
        // the pattern must be a writable string.
        std::string pattern = (fs::temp_directory_path() / "tavok-archive-XXXXXX").string();
        path = mkdtemp (pattern.data());
    }

    ~TemporaryFolder() { fs::remove_all (path); }

    fs::path path;
};
}

TEST (AssetArchiveWriter, PacksIndexThenDataInTheArchiveLayout)
{
    const auto archive = packTestArchive ({ { "a.png", { 1, 2, 3 } }, { "fonts/b.ttf", { 4, 5 } } });

    // 32-byte header, two 64-byte names, two offsets, two sizes, then 5 bytes of data.
    ASSERT_EQ (archive.size(), 32u + 2 * 72 + 5);
    // The archive starts with the 4-byte magic "ravm", followed by the entry count.
    EXPECT_EQ (std::string (archive.begin(), archive.begin() + 4), "ravm");
    EXPECT_EQ (AssetArchiveFormat::readU32 (&archive[4]), 2u);
    // Bytes 8 to 31 of the header are written as zeros.
    EXPECT_EQ (std::vector<uint8_t> (archive.begin() + 8, archive.begin() + 32), std::vector<uint8_t> (24, 0));

    const auto nameField = [&] (int i) { return std::vector<uint8_t> (archive.begin() + 32 + 64 * i, archive.begin() + 96 + 64 * i); };
    auto expectedA = std::vector<uint8_t> (64, 0);
    std::copy_n ("a.png", 5, expectedA.begin());
    auto expectedB = std::vector<uint8_t> (64, 0);
    std::copy_n ("fonts/b.ttf", 11, expectedB.begin());
    EXPECT_EQ (nameField (0), expectedA);
    EXPECT_EQ (nameField (1), expectedB);

    // Data starts right after the index, at 32 + 2 × 72 = 176. The second entry follows the
    // first's three bytes, at 179.
    EXPECT_EQ (AssetArchiveFormat::readU32 (&archive[offsetFieldPosition (2, 0)]), 176u);
    EXPECT_EQ (AssetArchiveFormat::readU32 (&archive[offsetFieldPosition (2, 1)]), 179u);
    EXPECT_EQ (AssetArchiveFormat::readU32 (&archive[sizeFieldPosition (2, 0)]), 3u);
    EXPECT_EQ (AssetArchiveFormat::readU32 (&archive[sizeFieldPosition (2, 1)]), 2u);
    EXPECT_EQ (std::vector<uint8_t> (archive.begin() + 176, archive.end()), std::vector<uint8_t> ({ 1, 2, 3, 4, 5 }));

    // With no entries, the archive is the header alone.
    EXPECT_EQ (packTestArchive ({}).size(), 32u);
}

TEST (AssetArchiveWriter, RefusesNamesTheReaderCouldNotFind)
{
    const struct
    {
        const char* what;
        std::vector<AssetArchiveEntry> entries;
    } refused[] = {
        { "empty name", { { "", { 1 } } } },
        { "64-byte name", { { std::string (64, 'x'), { 1 } } } },
        { "100-byte name", { { std::string (100, 'x'), { 1 } } } },
        { "NUL inside a name", { { std::string ("a\0b.png", 7), { 1 } } } },
        { "name given twice", { { "a.png", { 1 } }, { "b.png", { 2 } }, { "a.png", { 3 } } } },
    };

    for (const auto& entry : refused)
    {
        // The archive starts non-empty so that the check below shows a refusal also clears it.
        std::vector<uint8_t> archive { 9 };
        std::string error;
        EXPECT_FALSE (packAssetArchive (entry.entries, archive, error)) << entry.what;
        EXPECT_FALSE (error.empty()) << entry.what;
        EXPECT_TRUE (archive.empty()) << entry.what;
    }

    std::vector<uint8_t> archive;
    std::string error;
    // One byte under the 64-byte refusal is accepted.
    EXPECT_TRUE (packAssetArchive ({ { std::string (63, 'x'), { 1 } } }, archive, error)) << error;
}

TEST (AssetArchiveWriter, WritesTheFileWholeOrLeavesItAsItWas)
{
    TemporaryFolder folder;
    const auto path = folder.path / "Assets.mva";
    const std::vector<AssetArchiveEntry> entries { { "a.png", { 1, 2, 3 } } };
    std::string error;

    ASSERT_TRUE (writeAssetArchive (entries, path.string(), error)) << error;
    EXPECT_EQ (readTestFile (path.string()), packTestArchive (entries));

    const std::vector<AssetArchiveEntry> replacement { { "b.png", { 4 } } };
    ASSERT_TRUE (writeAssetArchive (replacement, path.string(), error)) << error;
    EXPECT_EQ (readTestFile (path.string()), packTestArchive (replacement));

    // A refused write must leave the previous archive untouched on disk.
    EXPECT_FALSE (writeAssetArchive ({ { std::string (64, 'x'), { 1 } } }, path.string(), error));
    EXPECT_EQ (readTestFile (path.string()), packTestArchive (replacement));

    // A folder that does not exist cannot be written into, and the failure must come with a
    // message.
    EXPECT_FALSE (writeAssetArchive (entries, (folder.path / "missing" / "Assets.mva").string(), error));
    EXPECT_FALSE (error.empty());

    // Nothing but the archive is left behind.
    EXPECT_EQ (std::distance (fs::directory_iterator (folder.path), fs::directory_iterator()), 1);
}
