/*
 * Builds the inputs that the archive tests share: PNGs written through libpng's simplified API, a
 * TrueType font read from the first of a few system paths that yields bytes, archives packed by
 * the writer, and a set of damaged archives. Each damaged archive is the healthy three-entry
 * archive with one change, either patched at a field that offsetFieldPosition or sizeFieldPosition
 * locates, or repacked with one entry's data replaced. MemoryAssetSource serves archive bytes from
 * memory and can report a length larger than the bytes it holds, so reads past its real end fail.
 */
#include "tests/archive/ArchiveTestData.h"

#include "toolkit/archive/AssetArchiveFormat.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
std::vector<uint8_t> writePng (png_image& image, const void* pixels, const void* colourMap)
{
    // The first call, with no buffer, only reports the size that the PNG needs. The second call
    // writes into a buffer of that size. If either call fails, the result is empty.
    png_alloc_size_t size = 0;

    if (! png_image_write_to_memory (&image, nullptr, &size, 0, pixels, 0, colourMap))
        return {};

    std::vector<uint8_t> png (size);

    if (! png_image_write_to_memory (&image, png.data(), &size, 0, pixels, 0, colourMap))
        return {};

    // Trims the buffer to the size reported by the second call.
    png.resize (size);
    return png;
}

png_image describeImage (int width, int height, uint32_t format)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32) width;
    image.height = (png_uint_32) height;
    image.format = format;
    // Colour-mapped formats get four entries, which matches the pixel indices 0 to 3 that
    // makeTestPngInFormat writes. Every other format has no colour map.
    image.colormap_entries = (format & PNG_FORMAT_FLAG_COLORMAP) != 0 ? 4 : 0;
    return image;
}
}

std::vector<uint8_t> makeTestPng (int width, int height, uint32_t argb)
{
    auto image = describeImage (width, height, PNG_FORMAT_RGBA);
    std::vector<uint8_t> pixels;

    // libpng's RGBA order takes red from bits 16 to 23, green from 8 to 15, blue from 0 to 7 and
    // alpha from 24 to 31. For example, 0xff00ff00 gives the bytes 0, 0xff, 0, 0xff for every
    // pixel.
    for (int i = 0; i < width * height; ++i)
        pixels.insert (pixels.end(), { (uint8_t) (argb >> 16), (uint8_t) (argb >> 8), (uint8_t) argb, (uint8_t) (argb >> 24) });

    return writePng (image, pixels.data(), nullptr);
}

std::vector<uint8_t> makeTestPngInFormat (int width, int height, uint32_t format)
{
    auto image = describeImage (width, height, format);
    // PNG_IMAGE_SIZE gives the buffer size for the row stride of 0 passed to writePng. The colour
    // map reserves four channels of up to two bytes per entry, the most an entry can take.
    std::vector<uint8_t> pixels (PNG_IMAGE_SIZE (image));
    std::vector<uint8_t> colourMap (image.colormap_entries * 4 * 2);

    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (uint8_t) (image.colormap_entries != 0 ? i % 4 : i * 37);

    for (size_t i = 0; i < colourMap.size(); ++i)
        colourMap[i] = (uint8_t) (i * 53);

    return writePng (image, pixels.data(), colourMap.data());
}

std::vector<uint8_t> readTestFile (const std::string& path)
{
    std::ifstream in (path, std::ios::binary);
    // Reads up to end of file. A file that cannot be opened yields an empty range and so an empty
    // vector.
    return { std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char>() };
}

std::vector<uint8_t> readSystemTestFont()
{
    // The first path that yields any bytes wins. An empty file is skipped just like a missing one.
    for (const char* path : { "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                              "/usr/share/fonts/truetype/freefont/FreeSans.ttf" })
    {
        auto bytes = readTestFile (path);

        if (! bytes.empty())
            return bytes;
    }

    return {};
}

std::vector<uint8_t> packTestArchive (const std::vector<AssetArchiveEntry>& entries)
{
    std::vector<uint8_t> archive;
    std::string error;
    // EXPECT_TRUE records a failure but does not end the test, so the caller still receives
    // whatever the writer left in the archive.
    EXPECT_TRUE (packAssetArchive (entries, archive, error)) << error;
    return archive;
}

int64_t offsetFieldPosition (int count, int entry)
{
    // The index holds count name fields, then count 4-byte offsets, then count 4-byte sizes. With
    // the 32-byte header and 64-byte names that the writer test checks, count 3 and entry 1 give
    // 32 + 192 + 4 = 228.
    return AssetArchiveFormat::headerSize + AssetArchiveFormat::nameFieldSize * count + 4 * entry;
}

int64_t sizeFieldPosition (int count, int entry)
{
    // The size fields follow all count offsets. For the same example, 228 + 12 = 240.
    return offsetFieldPosition (count, entry) + 4 * count;
}

// A negative length means the source reports the number of bytes it really holds.
MemoryAssetSource::MemoryAssetSource (std::vector<uint8_t> b, int64_t length)
    : bytes (std::move (b)), reportedLength (length < 0 ? (int64_t) bytes.size() : length)
{
}

bool MemoryAssetSource::readAt (int64_t position, void* dest, size_t count)
{
    // Testing count against bytes.size() minus position, instead of adding position and count,
    // cannot overflow, because position has already been checked to be at most the size. A read
    // that ends past the held bytes fails even when reportedLength claims more.
    if (position < 0 || position > (int64_t) bytes.size() || count > bytes.size() - (size_t) position)
        return false;

    // A zero-length read, allowed even at position == size, never passes dest to memcpy.
    if (count > 0)
        std::memcpy (dest, bytes.data() + position, count);

    return true;
}

std::vector<AssetArchiveEntry> makeHealthyEntries()
{
    // The font entry is empty when no system font is found. The index test asserts against that
    // before relying on it.
    return { { "first.png", makeTestPng (4, 4, 0xff00ff00) },
             { "image.png", makeTestPng (16, 8, 0xffff0000) },
             { "font.ttf", readSystemTestFont() } };
}

std::vector<DamagedArchive> makeDamagedArchives()
{
    // All damage is measured from this one packed archive. Entry 1, "image.png", is the target of
    // most cases.
    const auto healthyEntries = makeHealthyEntries();
    const auto healthy = packTestArchive (healthyEntries);
    const int count = (int) healthyEntries.size();
    const int image = 1;
    // The image's offset is read back from the packed index, while its size comes from the entry
    // data itself.
    const auto imageOffset = (int64_t) AssetArchiveFormat::readU32 (healthy.data() + offsetFieldPosition (count, image));
    const auto imageSize = (int64_t) healthyEntries[image].data.size();
    const auto fileSize = (int64_t) healthy.size();

    // The healthy archive with 4 bytes overwritten by a little-endian value.
    auto withField = [&] (int64_t position, int64_t value) {
        auto bytes = healthy;
        AssetArchiveFormat::writeU32 (bytes.data() + position, (uint32_t) value);
        return bytes;
    };

    // The entry count is the 32-bit field at byte 4, right after the magic.
    auto withCount = [&] (uint32_t n) { return withField (4, n); };

    auto cutTo = [&] (int64_t size) {
        // Keeps the first size bytes. size must not exceed the healthy archive's length.
        return std::vector<uint8_t> (healthy.begin(), healthy.begin() + size);
    };

    // Repacking keeps the index consistent with the new data, so only the entry's content is
    // damaged. Later entries' offsets move accordingly.
    auto withImageData = [&] (std::vector<uint8_t> data) {
        auto entries = healthyEntries;
        entries[image].data = std::move (data);
        return packTestArchive (entries);
    };

    auto withFontData = [&] (std::vector<uint8_t> data) {
        auto entries = healthyEntries;
        entries[2].data = std::move (data);
        return packTestArchive (entries);
    };

    const auto& png = healthyEntries[image].data;
    const auto imageOffsetField = offsetFieldPosition (count, image);
    const auto imageSizeField = sizeFieldPosition (count, image);

    // The name field of "image.png" filled to all 64 bytes, so that it runs straight into
    // the next field ("font.ttf"); a reader that looks for the NUL past the field finds
    // the name below.
    auto noNul = healthy;
    std::memset (noNul.data() + AssetArchiveFormat::headerSize + AssetArchiveFormat::nameFieldSize * image, 'i',
                 (size_t) AssetArchiveFormat::nameFieldSize);
    const std::string sixtyFour (64, 'i');

    // A picture whose data chunk is damaged: one byte in the middle of IDAT flipped, so
    // its checksum no longer matches.
    auto badCrc = png;
    // The search uses the 4 characters of "IDAT" without the NUL. The iterator lands on the chunk
    // type, so idat[8] is the fifth byte of the chunk's data, which comes after the 4-byte type.
    const auto idat = std::search (badCrc.begin(), badCrc.end(), std::begin ("IDAT"), std::begin ("IDAT") + 4);
    idat[8] ^= 0x55;

    // A picture without its closing IEND chunk (the last 12 bytes).
    const std::vector<uint8_t> noEnd (png.begin(), png.end() - 12);

    // Deterministic filler: byte i is i * 131 + 7 modulo 256, for example 7, 138 and 13 for i = 0,
    // 1 and 2.
    std::vector<uint8_t> garbage (4096);

    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = (uint8_t) (i * 131 + 7);

    // The first four bytes of a TrueType file, then garbage.
    auto garbageFont = garbage;
    garbageFont[0] = 0;
    garbageFont[1] = 1;
    garbageFont[2] = 0;
    garbageFont[3] = 0;

    // Each case lists the description, the bytes, the name to look up, whether it is read as a
    // font, and whether the index must refuse it. With 72 index bytes per entry, 0x38E38E39 × 72
    // is 2^36 + 8, which becomes 8 when cut to 32 bits. The last six cases pack an index that is
    // sound, so their bytes are served and only the content checks reject them.
    return {
        { "empty file", {}, "image.png", false, true },
        { "shorter than the count", cutTo (7), "image.png", false, true },
        { "wrong magic", [&] { auto b = healthy; b[0] = 'R'; return b; }(), "image.png", false, true },
        { "no entries (n = 0)", withCount (0), "image.png", false, true },
        { "n larger than the file holds", withCount (1000), "image.png", false, true },
        { "n whose index size wraps round in 32 bits", withCount (0x38E38E39), "image.png", false, true },
        { "n = 0xffffffff", withCount (0xffffffff), "image.png", false, true },
        { "index one byte short", cutTo (AssetArchiveFormat::indexSize ((uint32_t) count) - 1), "first.png", false, true },
        { "negative offset", withField (imageOffsetField, -1), "image.png", false, true },
        { "most negative offset", withField (imageOffsetField, INT32_MIN), "image.png", false, true },
        { "offset at the end of the file", withField (imageOffsetField, fileSize), "image.png", false, true },
        { "negative size", withField (imageSizeField, -5), "image.png", false, true },
        { "size one byte past the end", withField (imageSizeField, fileSize - imageOffset + 1), "image.png", false, true },
        { "offset plus size wrapping round in 32 bits", withField (imageSizeField, INT32_MAX), "image.png", false, true },
        { "file cut inside the entry", cutTo (imageOffset + imageSize / 2), "image.png", false, true },
        { "name field without a NUL, looked up by its 64 bytes", noNul, sixtyFour, false, true },
        { "name field without a NUL, looked up across the next field", noNul, sixtyFour + "font.ttf", false, true },
        { "0-byte entry", withImageData ({}), "image.png", false, true },
        { "truncated PNG", withImageData ({ png.begin(), png.begin() + (long) png.size() / 2 }), "image.png", false, false },
        { "PNG with a damaged data chunk", withImageData (badCrc), "image.png", false, false },
        { "PNG without its end chunk", withImageData (noEnd), "image.png", false, false },
        { "PNG signature followed by garbage", withImageData ([&] { auto g = garbage; std::copy (png.begin(), png.begin() + 8, g.begin()); return g; }()), "image.png", false, false },
        { "garbage TTF", withFontData (garbageFont), "font.ttf", true, false },
        { "a picture where a font belongs", withFontData (png), "font.ttf", true, false },
    };
}
