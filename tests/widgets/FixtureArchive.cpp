/*
 * Builds a throwaway asset archive for the widget tests. Each named picture is encoded as PNG
 * bytes, and the machine's test font is optionally added under both font names. The entries are
 * written to the temporary file, and only then is an AssetArchive opened on it. Failures are
 * reported as non-fatal expectations, so a failure does not stop construction.
 */
#include "tests/widgets/FixtureArchive.h"

#include "tests/archive/ArchiveTestData.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/archive/AssetArchiveWriter.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

namespace widgettest
{
FixtureArchive::FixtureArchive (const std::vector<std::pair<std::string, juce::Image>>& pictures, bool withFonts)
{
    std::vector<AssetArchiveEntry> entries;

    for (const auto& [name, picture] : pictures)
    {
        juce::MemoryOutputStream png;
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (picture, png)) << name;
        const auto* bytes = static_cast<const uint8_t*> (png.getData());
        entries.push_back ({ name, std::vector<uint8_t> (bytes, bytes + png.getDataSize()) });
    }

    if (withFonts)
    {
        const auto font = readSystemTestFont();
        EXPECT_FALSE (font.empty()) << "no font on this machine";

        for (auto* name : { AssetCatalogue::Fonts::regular, AssetCatalogue::Fonts::semiBold })
            entries.push_back ({ name, font });
    }

    std::string error;
    EXPECT_TRUE (writeAssetArchive (entries, file.getFile().getFullPathName().toStdString(), error)) << error;
    // Opened only after writing, so it reads the finished file; the header declares file before
    // archive, so the archive is destroyed before the temporary file goes.
    archive = std::make_unique<AssetArchive> (file.getFile());
}
}
