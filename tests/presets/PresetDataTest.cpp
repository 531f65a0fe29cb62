/*
 * Tests how the preset library recognises preset data: a bare state block, or a 16-byte header of
 * four words (maker, product, version, total size) followed by a payload. The cases fix which
 * sizes, codes and totals are accepted by a library that expects a 220-byte state and by one that
 * accepts any size. Further tests cover what addPresetHeader puts in front of a block and how file
 * names become display names.
 */
#include "presets/PresetLibrary.h"
#include "tests/presets/PresetTestFolder.h"

#include <gtest/gtest.h>

namespace
{
// A block of n bytes; with a header, the words are the ones given.
juce::MemoryBlock headerBlock (size_t n, uint32_t maker, uint32_t product, uint32_t version, uint32_t total)
{
    // Starts zeroed. Bytes after the header get the pattern i * 7, kept to a byte, so a payload
    // taken from the wrong offset shows in the byte comparison.
    juce::MemoryBlock block (n, true);
    auto* bytes = static_cast<uint8_t*> (block.getData());

    for (size_t i = 16; i < n; ++i)
        bytes[i] = (uint8_t) (i * 7);

    uint32_t words[] = { maker, product, version, total };

    // Writes a word only where all four of its bytes fit, so a 12-byte block receives maker,
    // product and version but no total.
    for (size_t w = 0; w < 4 && 4 * w + 4 <= n; ++w)
        PresetFileFormat::writeWord (bytes + 4 * w, words[w]);

    return block;
}

juce::MemoryBlock bareBlock (size_t n)
{
    juce::MemoryBlock block (n, true);

    // Fills the block with 1, 2, 3, … so that an offset error shows in the comparison.
    for (size_t i = 0; i < n; ++i)
        static_cast<uint8_t*> (block.getData())[i] = (uint8_t) (i + 1);

    return block;
}

constexpr uint32_t maker = PresetFileFormat::makerCode;
constexpr uint32_t product = PresetFileFormat::productCode;
constexpr uint32_t version = PresetFileFormat::headerVersion;
}

TEST (PresetData, AcceptsExactlyTheFormsOfPresetData)
{
    PresetTestFolder folder;
    // Built with 220, the library takes a bare block only at exactly that size. Built with -1, it
    // takes bare data of any size from 4 bytes on.
    const auto fixedSize = makeTestLibrary (220);
    const auto anySize = makeTestLibrary (-1);

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        int stateSize;
        int payloadOffset; // -1: not preset data
    };

    // With a header, the payload needs at least one byte and may have any size up to a 65536-byte
    // file. The total word must equal the block size exactly and the product code must match; the
    // version word is not checked. A block that starts with the maker code is never taken as bare
    // data, even by the any-size library, which is why the 12-byte case is refused.
    const Case cases[] = {
        { "bare 220 bytes", bareBlock (220), 220, 0 },
        { "bare 219 bytes", bareBlock (219), 220, -1 },
        { "bare 221 bytes", bareBlock (221), 220, -1 },
        { "bare 3 bytes, any size", bareBlock (3), -1, -1 },
        { "bare 4 bytes, any size", bareBlock (4), -1, 0 },
        { "bare 5000 bytes, any size", bareBlock (5000), -1, 0 },
        { "header alone, 16 bytes", headerBlock (16, maker, product, version, 16), 220, -1 },
        { "header and 1 byte", headerBlock (17, maker, product, version, 17), 220, 16 },
        { "header and state", headerBlock (236, maker, product, version, 236), 220, 16 },
        { "total size one short", headerBlock (236, maker, product, version, 235), 220, -1 },
        { "total size one over", headerBlock (236, maker, product, version, 237), 220, -1 },
        { "version 2", headerBlock (236, maker, product, 0x02000000, 236), 220, 16 },
        { "version 0", headerBlock (236, maker, product, 0, 236), 220, 16 },
        { "foreign product code", headerBlock (236, maker, 0x41424344, version, 236), 220, -1 },
        { "foreign product code, any size", headerBlock (236, maker, 0x41424344, version, 236), -1, -1 },
        { "payload of 100 bytes", headerBlock (116, maker, product, version, 116), 220, 16 },
        { "payload of 400 bytes", headerBlock (416, maker, product, version, 416), 220, 16 },
        { "maker code, too short for a header", headerBlock (12, maker, product, version, 12), -1, -1 },
        { "larger than 64 KiB", headerBlock (70000, maker, product, version, 70000), 220, -1 },
        { "exactly 64 KiB", headerBlock (65536, maker, product, version, 65536), 220, 16 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case runs against the library for its expected state size, where -1 picks the
        // any-size one.
        const auto& library = c.stateSize == 220 ? *fixedSize : *anySize;
        const auto payload = library.parsePresetData (c.block.getData(), (int) c.block.getSize());

        if (c.payloadOffset < 0)
        {
            EXPECT_EQ (payload, nullptr);
            continue;
        }

        ASSERT_NE (payload, nullptr);
        // The payload is everything after the offset, byte for byte, so 236 bytes with a header
        // leave 220.
        const auto expectedSize = c.block.getSize() - (size_t) c.payloadOffset;
        ASSERT_EQ (payload->getSize(), expectedSize);
        EXPECT_EQ (std::memcmp (payload->getData(), static_cast<const char*> (c.block.getData()) + c.payloadOffset, expectedSize), 0);
    }
}

TEST (PresetData, HeaderPutInFrontOfAStateBlock)
{
    PresetTestFolder folder;
    const auto library = makeTestLibrary();

    const auto state = makeState (0.25f);
    auto block = state;
    // Changes the block in place, growing it by the 16 header bytes in front of the state.
    library->addPresetHeader (block);

    ASSERT_EQ (block.getSize(), 236u);
    // The header starts with the fixed code words and ends with the total size of the block, 236 =
    // 16 + 220.
    const uint8_t expected[16] = { 'v', 'r', 'o', 'M', 'o', 'v', 'e', 'V', 0, 0, 0, 1, 236, 0, 0, 0 };
    EXPECT_EQ (std::memcmp (block.getData(), expected, 16), 0);
    EXPECT_EQ (std::memcmp (static_cast<const char*> (block.getData()) + 16, state.getData(), 220), 0);

    // An empty block still gets a full header, whose total of 16 is the header alone.
    juce::MemoryBlock empty;
    library->addPresetHeader (empty);
    ASSERT_EQ (empty.getSize(), 16u);
    EXPECT_EQ (PresetFileFormat::readWord (static_cast<const uint8_t*> (empty.getData()) + 12), 16u);
}

TEST (PresetData, DisplayNames)
{
    struct Case
    {
        const char* name;
        bool keepPrefix;
        const char* shown;
    };

    // A display name drops the last extension, whatever it is. Unless the prefix is kept, it also
    // drops everything up to and including the first "_". A name with no "_" becomes "Unknown
    // name", and "01_" alone leaves an empty name. Dots inside a name survive, as in "A_B.x" and
    // "Take 2.5".
    const Case cases[] = {
        { "007_ASIAN LEAD.tavokpreset", false, "ASIAN LEAD" },
        { "01_LEAD", false, "LEAD" },
        { "LEAD", false, "Unknown name" },
        { "", false, "Unknown name" },
        { "01_Bass.tavokpreset", true, "01_Bass" },
        { "Take 2.5.tavokpreset", true, "Take 2.5" },
        { "01_.tavokpreset", false, "" },
        { "01_A_B.x.tavokpreset", false, "A_B.x" },
        { "02_PADS.v2", false, "PADS" },
        { "My Sound.tavokpreset", true, "My Sound" },
        { "Foo.bar.tavokpreset", true, "Foo.bar" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (PresetLibrary::makeDisplayName (c.name, c.keepPrefix), juce::String (c.shown)) << c.name;
}
