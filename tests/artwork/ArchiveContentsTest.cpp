// The archive the build produced holds exactly the entries the code loads, and each decodes
// to what the code expects.

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// The archive that the build produced, at the path given by TAVOK_BUILT_ARCHIVE.
const juce::File builtArchive { TAVOK_BUILT_ARCHIVE };

TEST (BuiltArchive, HoldsEveryListedEntryAndNothingElse)
{
    juce::FileInputStream in (builtArchive);
    ASSERT_TRUE (in.openedOk()) << builtArchive.getFullPathName();
    // Reads the count field at byte 4 straight from the file. JUCE's readInt reads it as
    // little-endian, the same order the writer uses.
    in.setPosition (4);
    EXPECT_EQ ((size_t) in.readInt(), AssetCatalogue::entries().size());

    // JUCE's GUI subsystem is set up only for the archive reads. The count check above needs
    // nothing but the file stream.
    juce::ScopedJuceInitialiser_GUI juce;
    AssetArchive archive (builtArchive);
    for (const auto& entry : AssetCatalogue::entries())
    {
        SCOPED_TRACE (entry.name);
        int size = 0;
        EXPECT_NE (archive.getEntry (entry.name.c_str(), size), nullptr);
        EXPECT_GT (size, 0);
        // Each getEntry is paired with a releaseEntry for the same name.
        archive.releaseEntry (entry.name.c_str());
    }
}

TEST (BuiltArchive, PicturesDecodeAtTheirListedSizes)
{
    juce::ScopedJuceInitialiser_GUI juce;
    AssetArchive archive (builtArchive);
    for (const auto& entry : AssetCatalogue::entries())
    {
        // Fonts are skipped here and checked in the next test.
        if (entry.kind != AssetCatalogue::Kind::picture)
            continue;
        SCOPED_TRACE (entry.name);
        const auto image = loadImageFromArchive (archive, entry.name.c_str());
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), entry.width);
        EXPECT_EQ (image.getHeight(), entry.height);
        // Every listed picture must decode with an alpha channel.
        EXPECT_TRUE (image.hasAlphaChannel());
        // Shown at half size: an odd size would blur the picture by half a pixel.
        if (entry.doubleSize)
        {
            EXPECT_EQ (entry.width % 2, 0);
            EXPECT_EQ (entry.height % 2, 0);
        }
    }
}

TEST (BuiltArchive, FontsLoadAsTheirOverpassFaces)
{
    const struct
    {
        const char* name;
        const char* family;
        const char* style;
    } fonts[] = { { AssetCatalogue::Fonts::regular, "Overpass", "Regular" },
                  { AssetCatalogue::Fonts::semiBold, "Overpass", "SemiBold" },
                  { AssetCatalogue::Fonts::monoSemiBold, "Overpass Mono", "SemiBold" } };

    juce::ScopedJuceInitialiser_GUI juce;
    AssetArchive archive (builtArchive);
    for (const auto& font : fonts)
    {
        SCOPED_TRACE (font.name);
        const auto typeface = loadFontFromArchive (archive, font.name).getTypefacePtr();
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), font.family);
        EXPECT_EQ (typeface->getStyle(), font.style);
    }
    // Counting the font entries in the catalogue ensures that the table above covers all of them,
    // so a font added to the catalogue without a face check fails here.
    EXPECT_EQ (std::count_if (AssetCatalogue::entries().begin(), AssetCatalogue::entries().end(),
                              [] (const auto& e) { return e.kind == AssetCatalogue::Kind::font; }),
               std::size (fonts));
}
} // namespace
