/*
 * Tests how AssetArchiveIndex and readAssetEntry treat archives held in memory. A healthy archive
 * serves each entry byte for byte, and each damaged archive serves nothing usable. Reads cut short
 * by a shrunken source are not used, names match only whole and exact, and when a name appears
 * twice the first entry wins. The readEntry helpers read the index and then one entry, checking on
 * the way that a null result and a size of 0 always come together.
 */
#include "tests/archive/ArchiveTestData.h"
#include "toolkit/archive/AssetArchiveFormat.h"
#include "toolkit/archive/AssetArchiveIndex.h"
#include "toolkit/archive/AssetDataChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
std::vector<uint8_t> readEntry (AssetArchiveSource& source, const std::string& name)
{
    AssetArchiveIndex index;
    index.read (source);
    // Starting at -1 makes the check below fail if readAssetEntry leaves size unset.
    int size = -1;
    auto data = readAssetEntry (source, index, name.c_str(), size);
    EXPECT_EQ (data == nullptr, size == 0);
    return data == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t> (data.get(), data.get() + size);
}

std::vector<uint8_t> readEntry (const std::vector<uint8_t>& archive, const std::string& name)
{
    MemoryAssetSource source (archive);
    return readEntry (source, name);
}
}

TEST (AssetArchiveIndex, HealthyArchiveServesEveryEntryWithItsBytes)
{
    const auto entries = makeHealthyEntries();
    // Stops here when no system font was found, since the font entry would otherwise be empty.
    ASSERT_FALSE (entries[2].data.empty()) << "no TrueType font installed";
    const auto archive = packTestArchive (entries);

    for (const auto& entry : entries)
        EXPECT_EQ (readEntry (archive, entry.name), entry.data) << entry.name;

    // Checks the healthy inputs themselves, so that a rejection in the damaged cases is due to the
    // damage alone.
    EXPECT_TRUE (isCompletePng (entries[1].data.data(), entries[1].data.size()));
    EXPECT_TRUE (isUsableFont (entries[2].data.data(), entries[2].data.size()));
}

// Each damaged archive differs from the healthy one by one damage; none may crash, read
// outside its bytes (the sanitizer build checks) or yield usable content.
TEST (AssetArchiveIndex, DamagedArchivesServeNothingUsable)
{
    for (const auto& damaged : makeDamagedArchives())
    {
        SCOPED_TRACE (damaged.what);
        const auto data = readEntry (damaged.bytes, damaged.name);

        if (damaged.servesNoBytes)
        {
            EXPECT_TRUE (data.empty());

            // Refused by the index itself, not only by a read that happens to fail.
            MemoryAssetSource source (damaged.bytes);
            AssetArchiveIndex index;
            index.read (source);
            int64_t offset = -1, size = -1;
            // findEntry gives -1 for an unknown name. The index must either refuse the range or
            // give it size 0.
            EXPECT_TRUE (! index.getEntryRange (index.findEntry (damaged.name.c_str()), offset, size) || size == 0);
        }
        else
        {
            // This ASSERT ends the whole test, not just this case, on the first damaged archive
            // whose bytes went missing.
            ASSERT_FALSE (data.empty());
            EXPECT_FALSE (damaged.isFont ? isUsableFont (data.data(), data.size())
                                         : isCompletePng (data.data(), data.size()));
        }
    }
}

// A file that shrinks after it was opened: the length it reported no longer holds, and
// a read that comes up short must not be used.
TEST (AssetArchiveIndex, ReadsThatComeUpShortAreNotUsed)
{
    const auto healthy = packTestArchive (makeHealthyEntries());
    const auto reported = (int64_t) healthy.size();
    const auto imageOffset = AssetArchiveFormat::readU32 (healthy.data() + offsetFieldPosition (3, 1));

    // The source holds three bytes of the image but reports the healthy length. first.png's data
    // lies before the cut and must still be served.
    MemoryAssetSource cutInsideImage ({ healthy.begin(), healthy.begin() + imageOffset + 3 }, reported);
    EXPECT_TRUE (readEntry (cutInsideImage, "image.png").empty());
    EXPECT_FALSE (readEntry (cutInsideImage, "first.png").empty());

    // Forty bytes cover the header and only part of the first name field, so the index cannot be
    // read at all.
    MemoryAssetSource cutInsideIndex ({ healthy.begin(), healthy.begin() + 40 }, reported);
    AssetArchiveIndex index;
    index.read (cutInsideIndex);
    EXPECT_FALSE (index.hasIndex());
    EXPECT_EQ (index.findEntry ("first.png"), -1);
}

TEST (AssetArchiveIndex, NamesMatchWholeAndExactly)
{
    // 63 characters is the longest name that still leaves room for a NUL in the 64-byte field that
    // the writer test checks.
    const std::string longest (63, 'n');
    const auto archive = packTestArchive ({ { "knob.png", { 1 } }, { "fonts/a.ttf", { 2 } }, { longest, { 3 } } });
    MemoryAssetSource source (archive);
    AssetArchiveIndex index;
    index.read (source);

    const struct
    {
        std::string name;
        int entry;
    } lookups[] = {
        { "knob.png", 0 },
        { "fonts/a.ttf", 1 },
        { longest, 2 },
        { "Knob.png", -1 },
        { "knob.PNG", -1 },
        { "knob", -1 },
        { "knob.png ", -1 },
        { "fonts/", -1 },
        { "", -1 },
        { longest.substr (1), -1 },
        { longest + "n", -1 },
    };

    for (const auto& lookup : lookups)
        EXPECT_EQ (index.findEntry (lookup.name.c_str()), lookup.entry) << '"' << lookup.name << '"';

    EXPECT_EQ (index.findEntry (nullptr), -1);
}

TEST (AssetArchiveIndex, FirstOfTwoEntriesWithTheSameNameWins)
{
    auto archive = packTestArchive ({ { "a.png", { 1 } }, { "same.png", { 2, 2 } }, { "other.png", { 3, 3, 3 } } });
    // Writes "same.png" and its NUL over the third name field. This covers all nine characters of
    // "other.png", and the rest of the field is already zero.
    std::memcpy (archive.data() + AssetArchiveFormat::headerSize + 2 * AssetArchiveFormat::nameFieldSize, "same.png", 9);

    EXPECT_EQ (readEntry (archive, "same.png"), std::vector<uint8_t> ({ 2, 2 }));
    EXPECT_TRUE (readEntry (archive, "other.png").empty());
}
