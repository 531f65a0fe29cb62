// The asset archive under any bytes, as an installed file a user's machine may damage: the
// index reader, the lookups, the checks that stand between an entry and JUCE's picture and
// font loaders, and those loaders. Every lookup gives a complete entry (the bytes its
// index range names, all of them) or none, the same through the editor's archive as at
// byte level; a picture that passes the checks decodes at the size its header gives, and
// a font that passes draws text.

#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTemporaryFolder.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/archive/AssetArchiveFormat.h"
#include "toolkit/archive/AssetArchiveIndex.h"
#include "toolkit/archive/AssetDataChecks.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
juce::File archiveFile;

class InputSource final : public AssetArchiveSource
{
public:
    InputSource (const uint8_t* bytes, size_t count) : data (bytes), size (count) {}

    int64_t getLength() override { return (int64_t) size; }

    bool readAt (int64_t position, void* dest, size_t count) override
    {
        if (position < 0 || (uint64_t) position > size || count > size - (size_t) position)
            return false;

        if (count > 0)
            std::memcpy (dest, data + position, count);

        return true;
    }

private:
    const uint8_t* data;
    size_t size;
};

// The names the instrument asks for, every name the archive itself holds, and a few at
// the edges of the 64-byte name field.
std::vector<std::string> namesToLookUp (const uint8_t* data, size_t size, int count)
{
    std::vector<std::string> names;

    for (const auto& entry : AssetCatalogue::entries())
        names.push_back (entry.name);

    for (int i = 0; i < count; ++i)
    {
        const auto* field = reinterpret_cast<const char*> (data + AssetArchiveFormat::headerSize
                                                           + AssetArchiveFormat::nameFieldSize * i);
        names.emplace_back (field, strnlen (field, (size_t) AssetArchiveFormat::nameFieldSize));

        if (names.size() > 300)
            break;
    }

    (void) size;
    names.emplace_back ("");
    names.emplace_back (63, 'a');
    names.emplace_back (64, 'a');
    return names;
}

int firstFieldHolding (const uint8_t* data, int count, const std::string& name)
{
    if (name.size() >= (size_t) AssetArchiveFormat::nameFieldSize)
        return -1;

    for (int i = 0; i < count; ++i)
        if (std::memcmp (data + AssetArchiveFormat::headerSize + AssetArchiveFormat::nameFieldSize * i,
                         name.c_str(), name.size() + 1)
            == 0)
            return i;

    return -1;
}

// Width and height from a PNG's header chunk.
void pngSize (const uint8_t* png, uint32_t& width, uint32_t& height)
{
    width = ((uint32_t) png[16] << 24) | ((uint32_t) png[17] << 16) | ((uint32_t) png[18] << 8) | png[19];
    height = ((uint32_t) png[20] << 24) | ((uint32_t) png[21] << 16) | ((uint32_t) png[22] << 8) | png[23];
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto folder = makeFuzzTemporaryFolder ("archive");

    archiveFile = juce::File (folder).getChildFile ("Assets.mva");
    setenv ("DISPLAY", ":none", 1);
    // Never shut down: JUCE's own statics may already be gone when the fuzzer exits.
    juce::initialiseJuce_GUI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FUZZ_REQUIRE (archiveFile.replaceWithData (data, size));
    AssetArchive archive (archiveFile);

    InputSource source (data, size);
    AssetArchiveIndex index;
    index.read (source);

    const int count = index.getNumEntries();
    FUZZ_REQUIRE (count >= 0);
    FUZZ_REQUIRE (count == 0 || index.hasIndex());

    if (index.hasIndex())
        FUZZ_REQUIRE (AssetArchiveFormat::indexSize ((uint32_t) count) <= (int64_t) size);

    for (const auto& name : namesToLookUp (data, size, count))
    {
        const int entry = index.findEntry (name.c_str());
        FUZZ_REQUIRE (entry == firstFieldHolding (data, count, name));

        int64_t offset = 0, length = 0;
        const bool inside = index.getEntryRange (entry, offset, length);
        FUZZ_REQUIRE (! inside || (offset >= 0 && length >= 0 && offset + length <= (int64_t) size));

        int entrySize = -1;
        const auto bytes = readAssetEntry (source, index, name.c_str(), entrySize);

        // The editor's archive serves the same bytes from the file.
        int servedSize = -1;
        const auto* served = archive.getEntry (name.c_str(), servedSize);
        FUZZ_REQUIRE ((served == nullptr) == (bytes == nullptr) && servedSize == entrySize);

        if (bytes == nullptr)
        {
            FUZZ_REQUIRE (entrySize == 0);
            FUZZ_REQUIRE (! inside || length == 0);
            continue;
        }

        FUZZ_REQUIRE (inside && entrySize == length && entrySize > 0);
        FUZZ_REQUIRE (std::memcmp (bytes.get(), data + offset, (size_t) length) == 0);
        FUZZ_REQUIRE (std::memcmp (served, data + offset, (size_t) length) == 0);
        archive.releaseEntry (name.c_str());

        const bool completePng = isCompletePng (bytes.get(), (size_t) entrySize);
        const auto image = loadImageFromArchive (archive, name.c_str());
        FUZZ_REQUIRE (image.isValid() == completePng);

        if (completePng)
        {
            uint32_t width = 0, height = 0;
            pngSize (bytes.get(), width, height);
            FUZZ_REQUIRE (width <= largestAssetImageSide && height <= largestAssetImageSide);
            FUZZ_REQUIRE (image.getWidth() == (int) width && image.getHeight() == (int) height);
        }

        const bool usableFont = isUsableFont (bytes.get(), (size_t) entrySize);
        const auto font = loadFontFromArchive (archive, name.c_str());

        if (usableFont)
        {
            // JUCE reads the font's metrics and glyphs only once it draws with it.
            juce::Image canvas (juce::Image::ARGB, 48, 16, true);
            juce::Graphics g (canvas);
            g.setFont (font.withHeight (12.0f));
            g.drawText ("Tavok 0.5 dB", canvas.getBounds(), juce::Justification::centred);
            FUZZ_REQUIRE (std::isfinite (font.withHeight (12.0f).getStringWidthFloat ("Ag")));
        }
    }

    return 0;
}
