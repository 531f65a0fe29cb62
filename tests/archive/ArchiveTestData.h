#pragma once

#include "toolkit/archive/AssetArchiveIndex.h"
#include "toolkit/archive/AssetArchiveWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// Archives and entry data for the asset archive's tests, shared by the JUCE-free tests and
// the toolkit's.

// An 8-bit RGBA PNG of one colour (0xAARRGGBB), written by libpng.
std::vector<uint8_t> makeTestPng (int width, int height, uint32_t argb);

// A PNG in one of libpng's simplified formats (PNG_FORMAT_GRAY, PNG_FORMAT_LINEAR_Y, a
// colour-mapped format...), with arbitrary pixels.
std::vector<uint8_t> makeTestPngInFormat (int width, int height, uint32_t format);

// The whole content of a file; nothing when it cannot be read.
std::vector<uint8_t> readTestFile (const std::string& path);

// The bytes of a TrueType font installed on the machine (DejaVu Sans, which Debian's
// fontconfig pulls in), or nothing when none is found.
std::vector<uint8_t> readSystemTestFont();

// An archive packed by the writer; fails the calling test when the writer refuses.
std::vector<uint8_t> packTestArchive (const std::vector<AssetArchiveEntry>& entries);

// Positions of an entry's offset and size fields in an archive of count entries.
int64_t offsetFieldPosition (int count, int entry);
int64_t sizeFieldPosition (int count, int entry);

// Archive bytes in memory. The length it reports may be set larger than what it holds,
// as for a file that shrinks after it was opened.
class MemoryAssetSource final : public AssetArchiveSource
{
public:
    explicit MemoryAssetSource (std::vector<uint8_t> bytes, int64_t reportedLength = -1);

    int64_t getLength() override { return reportedLength; }
    bool readAt (int64_t position, void* dest, size_t count) override;

private:
    std::vector<uint8_t> bytes;
    int64_t reportedLength;
};

// The healthy archive the damaged ones are made from: "first.png", "image.png" and
// "font.ttf", in this order.
std::vector<AssetArchiveEntry> makeHealthyEntries();

struct DamagedArchive
{
    std::string what;
    std::vector<uint8_t> bytes;
    std::string name;   // the entry looked up
    bool isFont;        // looked up as a font rather than as a picture
    bool servesNoBytes; // the index, the file or the entry is damaged: the archive serves no
                        // bytes for the name; otherwise the bytes are served but are no
                        // usable picture or font
};

// One damage per archive, each applied to the healthy archive.
std::vector<DamagedArchive> makeDamagedArchives();
