/*
 * Tests AssetArchive, which reads named entries from a packed file and hands out cached byte
 * blocks, and the loaders that decode those entries into JUCE images and fonts. The fixture writes
 * archive bytes into a temporary folder. The tests cover files that are missing or unreadable,
 * entries that decode, damaged archives, caching until releaseEntry, and exact name lookup.
 * getUnreadableCount is checked to rise once for each request that yields nothing.
 */
#include "tests/archive/ArchiveTestData.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/archive/AssetArchiveFormat.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{
class AssetArchiveTest : public ::testing::Test
{
protected:
    // Writes the whole file anew. Files with different names can sit side by side in the temporary
    // folder.
    juce::File writeArchive (const std::vector<uint8_t>& bytes, const char* fileName = "Assets.mva")
    {
        auto file = temporary.folder.getChildFile (fileName);
        EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        return file;
    }

    // Overwrites one byte of the file in place, so that an archive that holds it open
    // sees the change on its next read.
    static void overwriteByte (const juce::File& file, int64_t position, char value)
    {
        // Opening for both input and output keeps the existing contents, where output alone would
        // truncate the file.
        std::fstream stream (file.getFullPathName().toStdString(), std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp (position);
        stream.put (value);
    }

    // Copies an entry into a vector. A missing entry gives an empty vector.
    static std::vector<uint8_t> entryBytes (AssetArchive& archive, const char* name)
    {
        // Seeded with -1 so the tests can see that getEntry sets the size itself.
        int size = -1;
        const auto* data = static_cast<const uint8_t*> (archive.getEntry (name, size));
        return data == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t> (data, data + size);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    ScopedTemporaryFolder temporary;
};
}

TEST_F (AssetArchiveTest, MissingOrUnreadableFilesGiveAnArchiveWithoutEntries)
{
    // A default file with no path, a name with no file, a directory, and a file of zero length.
    const juce::File files[] = {
        juce::File(),
        temporary.folder.getChildFile ("missing.mva"),
        temporary.folder,
        writeArchive ({}, "empty.mva"),
    };

    for (const auto& file : files)
    {
        AssetArchive archive (file);
        int size = -1;
        EXPECT_EQ (archive.getEntry ("image.png", size), nullptr) << file.getFullPathName();
        EXPECT_EQ (size, 0);
        EXPECT_FALSE (loadImageFromArchive (archive, "image.png").isValid());
        EXPECT_EQ (loadFontFromArchive (archive, "font.ttf"), juce::Font());
        // Each file gets a new archive, so the count is exactly the failed getEntry, image load
        // and font load.
        EXPECT_EQ (archive.getUnreadableCount(), 3) << "each thing asked for and not given";
    }
}

TEST_F (AssetArchiveTest, HealthyEntriesDecodeIntoPicturesAndFonts)
{
    const auto entries = makeHealthyEntries();
    // The third test entry is the font. Its data is empty when the machine has no TrueType font to
    // copy, and the test stops there.
    ASSERT_FALSE (entries[2].data.empty()) << "no TrueType font installed";
    AssetArchive archive (writeArchive (packTestArchive (entries)));

    const auto image = loadImageFromArchive (archive, "image.png");
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), 16);
    EXPECT_EQ (image.getHeight(), 8);
    EXPECT_EQ (image.getPixelAt (3, 5), juce::Colour (0xffff0000));

    const auto font = loadFontFromArchive (archive, "font.ttf");
    EXPECT_NE (font, juce::Font());
    EXPECT_EQ (font.getTypefaceName(), "DejaVu Sans");
    EXPECT_GT (font.getStringWidthFloat ("HP"), 0.0f);
    EXPECT_EQ (archive.getUnreadableCount(), 0);

    EXPECT_FALSE (loadImageFromArchive (archive, "missing.png").isValid());
    // Asking for a name the archive lacks adds one to the count.
    EXPECT_EQ (archive.getUnreadableCount(), 1) << "a name the archive lacks";
}

// The loaders check what they hand to JUCE, whose decoders crash on damaged data.
TEST_F (AssetArchiveTest, DamagedArchivesGiveNullPicturesAndTheDefaultFont)
{
    // Each damaged case carries a description, the entry name, whether it is a font, and whether
    // the archive should serve no bytes for it.
    for (const auto& damaged : makeDamagedArchives())
    {
        SCOPED_TRACE (damaged.what);
        AssetArchive archive (writeArchive (damaged.bytes));

        if (damaged.servesNoBytes)
        {
            EXPECT_TRUE (entryBytes (archive, damaged.name.c_str()).empty());
        }

        // Taken after the entryBytes call above, so only the loader's own failure is measured.
        const auto before = archive.getUnreadableCount();
        if (damaged.isFont)
        {
            EXPECT_EQ (loadFontFromArchive (archive, damaged.name.c_str()), juce::Font());
        }
        else
        {
            EXPECT_FALSE (loadImageFromArchive (archive, damaged.name.c_str()).isValid());
        }
        EXPECT_EQ (archive.getUnreadableCount(), before + 1) << "the damaged entry counts as unreadable";
    }
}

TEST_F (AssetArchiveTest, EntriesAreCachedUntilReleasedAndThenReadAgain)
{
    const auto bytes = packTestArchive ({ { "a.bin", { 10, 11, 12 } }, { "b.bin", { 20, 21 } } });
    const auto file = writeArchive (bytes);
    // The stored offset of a.bin's data, entry 0 of 2, which is where its first byte lies in the
    // file.
    const auto aOffset = AssetArchiveFormat::readU32 (bytes.data() + offsetFieldPosition (2, 0));
    AssetArchive archive (file);

    int size = 0;
    const auto* first = archive.getEntry ("a.bin", size);
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (size, 3);

    // Changes a.bin's first byte on disk from 10 to 99.
    overwriteByte (file, aOffset, 99);
    EXPECT_EQ (archive.getEntry ("a.bin", size), first) << "the cached block, not a new read";
    EXPECT_EQ (entryBytes (archive, "a.bin"), std::vector<uint8_t> ({ 10, 11, 12 }));

    // Releasing a name that was never fetched, an unknown name or null must leave a.bin's cached
    // block in place.
    archive.releaseEntry ("b.bin"); // never fetched: changes nothing
    archive.releaseEntry ("nothing.bin");
    archive.releaseEntry (nullptr);
    EXPECT_EQ (archive.getEntry ("a.bin", size), first);

    // Once released, the next getEntry reads the file again and sees the 99.
    archive.releaseEntry ("a.bin");
    EXPECT_EQ (entryBytes (archive, "a.bin"), std::vector<uint8_t> ({ 99, 11, 12 })) << "read from the file again";
    EXPECT_EQ (entryBytes (archive, "b.bin"), std::vector<uint8_t> ({ 20, 21 }));
}

TEST_F (AssetArchiveTest, LookupIsExactAndTheFirstOfTwoEqualNamesWins)
{
    const std::string longest (63, 'L');
    auto bytes = packTestArchive ({ { "knob.png", { 1 } }, { longest, { 2 } }, { "other.png", { 3 } } });
    // Overwrites the third name field, which follows the header after two fields, with "knob.png"
    // and its terminating zero. Two entries now share a name, and other.png no longer exists.
    std::memcpy (bytes.data() + AssetArchiveFormat::headerSize + 2 * AssetArchiveFormat::nameFieldSize, "knob.png", 9);
    AssetArchive archive (writeArchive (bytes));

    // Of the two entries now named knob.png, the first, holding { 1 }, is the one returned.
    EXPECT_EQ (entryBytes (archive, "knob.png"), std::vector<uint8_t> ({ 1 }));
    EXPECT_EQ (entryBytes (archive, longest.c_str()), std::vector<uint8_t> ({ 2 }));

    // Bytes that are not UTF-8 name nothing: neither the overlong "k" nor a stray byte is
    // taken for another name.
    EXPECT_EQ (entryBytes (archive, "knob.png"), std::vector<uint8_t> ({ 1 }));

    // Case, prefix and trailing-dot variants, the renamed entry, an empty name, and byte strings
    // that are not valid UTF-8 must all fail and set the size to 0.
    for (const auto* missing : { "Knob.png", "knob", "knob.png.", "other.png", "", "\xc1\xabnob.png", "\x80", "knob\xc0\x80.png" })
    {
        int size = -1;
        EXPECT_EQ (archive.getEntry (missing, size), nullptr) << '"' << missing << '"';
        EXPECT_EQ (size, 0);
    }

    int size = -1;
    // A null name gives null.
    EXPECT_EQ (archive.getEntry (nullptr, size), nullptr);
}
