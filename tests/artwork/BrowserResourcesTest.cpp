// The preset browser's pictures and fonts are compiled into the module and reachable by name.

#include "presets/resources/BrowserResourceCatalogue.h"
#include "presets/resources/BrowserResources.h"

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
using BrowserResourceCatalogue::Kind;

// Walks the catalogue's picture entries only. Each one must resolve through BrowserResources::get,
// decode with JUCE's image cache and match the width and height the catalogue records.
// SCOPED_TRACE tags any failure with the entry's name.
TEST (BrowserResources, EveryListedPictureDecodesAtItsSize)
{
    juce::ScopedJuceInitialiser_GUI juce;
    int pictures = 0;
    for (const auto& entry : BrowserResourceCatalogue::entries())
    {
        if (entry.kind != Kind::picture)
            continue;
        SCOPED_TRACE (entry.name);
        ++pictures;
        const auto resource = BrowserResources::get (entry.name);
        ASSERT_NE (resource.data, nullptr);
        const auto image = juce::ImageCache::getFromMemory (resource.data, resource.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), entry.width);
        EXPECT_EQ (image.getHeight(), entry.height);
        // Both sides must be even. The sum is zero only when both remainders are zero: a 64x31
        // picture gives 0 + 1 and fails, so a half-size draw always lands on whole pixels.
        EXPECT_EQ (entry.width % 2 + entry.height % 2, 0) << "drawn at half size";
    }
    // Pins the number of picture entries at 32, so an entry dropped from the catalogue, or one
    // whose kind changed, fails here as well.
    EXPECT_EQ (pictures, 32);
}

TEST (BrowserResources, FontsAreOverpassRegularAndSemiBold)
{
    const struct
    {
        const char* name;
        const char* style;
    } fonts[] = { { "pm_font_overpass_regular", "Regular" }, { "pm_font_overpass_semibold", "SemiBold" } };

    juce::ScopedJuceInitialiser_GUI juce;
    for (const auto& font : fonts)
    {
        SCOPED_TRACE (font.name);
        const auto resource = BrowserResources::get (font.name);
        ASSERT_NE (resource.data, nullptr);
        // The embedded bytes are loaded as a typeface, whose family and style must match the pair
        // above, so each name gives the expected weight.
        const auto typeface = juce::Typeface::createSystemTypefaceFor (resource.data, (size_t) resource.size);
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), "Overpass");
        EXPECT_EQ (typeface->getStyle(), font.style);
    }
}

TEST (BrowserResources, UnknownNamesGiveNothing)
{
    // Near misses of a name (no suffix, with an extension, upper case), the empty string and a
    // null pointer must all give a null pointer with size zero.
    for (const char* name : { "pm_save", "pm_save_default.png", "PM_SAVE_DEFAULT", "", static_cast<const char*> (nullptr) })
    {
        const auto resource = BrowserResources::get (name);
        EXPECT_EQ (resource.data, nullptr);
        EXPECT_EQ (resource.size, 0);
    }
}
} // namespace
