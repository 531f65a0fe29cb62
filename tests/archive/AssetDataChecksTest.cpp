/*
 * Tests isCompletePng on every simplified pixel format that libpng writes, and on PNGs that are
 * cut short, of another file type or larger than largestAssetImageSide. It also tests isUsableFont
 * on an installed TrueType font and on empty input, a truncated font, a PNG and zeros.
 */
#include "tests/archive/ArchiveTestData.h"
#include "toolkit/archive/AssetDataChecks.h"

#include <gtest/gtest.h>
#include <png.h>

TEST (AssetDataChecks, AcceptsCompletePngsOfEveryPixelFormat)
{
    const struct
    {
        const char* what;
        uint32_t format;
    } formats[] = {
        { "grey", PNG_FORMAT_GRAY },
        { "grey and alpha", PNG_FORMAT_GA },
        { "RGB", PNG_FORMAT_RGB },
        { "RGBA", PNG_FORMAT_RGBA },
        { "16-bit grey", PNG_FORMAT_LINEAR_Y },
        { "16-bit RGBA", PNG_FORMAT_LINEAR_RGB_ALPHA },
        { "palette", PNG_FORMAT_RGB_COLORMAP },
        { "palette with transparency", PNG_FORMAT_RGBA_COLORMAP },
    };

    for (const auto& f : formats)
    {
        const auto png = makeTestPngInFormat (7, 5, f.format);
        // An empty result means libpng refused to write the format, so the check below would test
        // nothing.
        ASSERT_FALSE (png.empty()) << f.what;
        EXPECT_TRUE (isCompletePng (png.data(), png.size())) << f.what;
    }
}

TEST (AssetDataChecks, RejectsWhatIsNotACompletePictureOfSaneSize)
{
    const auto png = makeTestPng (8, 8, 0xff123456);
    const std::vector<uint8_t> jpegStart { 0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 'J', 'F', 'I', 'F', 0 };

    EXPECT_FALSE (isCompletePng (nullptr, 0));
    EXPECT_FALSE (isCompletePng (png.data(), 0));
    // The first 8 bytes are the PNG signature, with no chunks after it.
    EXPECT_FALSE (isCompletePng (png.data(), 8)) << "signature alone";
    // Dropping the final byte cuts the IEND chunk's checksum short.
    EXPECT_FALSE (isCompletePng (png.data(), png.size() - 1)) << "last byte missing";
    EXPECT_FALSE (isCompletePng (jpegStart.data(), jpegStart.size()));

    // largestAssetImageSide is accepted, while one pixel more in either direction is refused.
    const auto widest = makeTestPng ((int) largestAssetImageSide, 1, 0xff000000);
    const auto tooWide = makeTestPng ((int) largestAssetImageSide + 1, 1, 0xff000000);
    const auto tooTall = makeTestPng (1, (int) largestAssetImageSide + 1, 0xff000000);
    EXPECT_TRUE (isCompletePng (widest.data(), widest.size()));
    EXPECT_FALSE (isCompletePng (tooWide.data(), tooWide.size()));
    EXPECT_FALSE (isCompletePng (tooTall.data(), tooTall.size()));
}

TEST (AssetDataChecks, AcceptsOnlyFontsFreeTypeOpens)
{
    const auto font = readSystemTestFont();
    ASSERT_FALSE (font.empty()) << "no TrueType font installed";
    EXPECT_TRUE (isUsableFont (font.data(), font.size()));

    const auto png = makeTestPng (8, 8, 0xff123456);
    const std::vector<uint8_t> zeros (1024, 0);
    EXPECT_FALSE (isUsableFont (nullptr, 0));
    EXPECT_FALSE (isUsableFont (font.data(), 0));
    // 12 bytes are just the sfnt offset table, with none of the table records that follow it.
    EXPECT_FALSE (isUsableFont (font.data(), 12)) << "table directory cut short";
    EXPECT_FALSE (isUsableFont (png.data(), png.size()));
    EXPECT_FALSE (isUsableFont (zeros.data(), zeros.size()));
}
