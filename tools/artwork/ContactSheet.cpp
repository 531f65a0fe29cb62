/*
 * Builds one review image from sections of named pictures, in two passes over the same data. The
 * first pass gives each picture a draw scale, a size label and a box, then places the boxes left
 * to right in rows that wrap under each section's title, adding up the sheet's height as it goes.
 * The second pass creates a sheet of exactly that height and paints the titles, then each box's
 * ground, outline, resampled picture and two label lines. Each placed entry holds a pointer to a
 * tile, so the tile vectors must not change between the passes.
 */
#include "tools/artwork/ContactSheet.h"

#include "tools/artwork/Palette.h"
#include "tools/artwork/Shapes.h"

#include <algorithm>

namespace
{
// Pixel sizes of the sheet: every sheet is 2400 wide. The margin frames it, gap separates boxes
// and rows, and pad surrounds each picture inside its box. The cap limits the drawn width of a
// picture.
constexpr int sheetWidth = 2400, margin = 40, gap = 24, pad = 14, maxPictureWidth = 2300;

// One laid-out picture: its two label lines, the image, the factor it is drawn at, and its box
// size including padding.
struct Tile
{
    juce::String name, size;
    juce::Image image;
    float scale = 1.0f;
    int width = 0, height = 0;
};
} // namespace

juce::Image makeContactSheet (const std::vector<ContactSheetSection>& sections, const ArtworkFonts& fonts)
{
    const auto nameFont = fonts.semiBoldAt (19.0f);
    const auto sizeFont = fonts.regularAt (17.0f);
    const auto titleFont = fonts.semiBoldAt (34.0f, 0.06f);
    const int labelHeight = 52, titleHeight = 70;

    // Lay every section out in rows first, to know the sheet's height.
    struct Placed
    {
        const Tile* tile;
        int x, y;
        juce::Colour ground;
    };
    // Sized once to the section count and never resized. Each inner vector is complete before its
    // tiles are placed, so the pointers kept in placed stay valid through painting.
    std::vector<std::vector<Tile>> tiles (sections.size());
    std::vector<Placed> placed;
    std::vector<std::pair<juce::String, int>> titles;
    int y = margin;
    for (size_t s = 0; s < sections.size(); ++s)
    {
        titles.emplace_back (sections[s].title, y);
        y += titleHeight;
        for (const auto& [name, image] : sections[s].pictures)
        {
            Tile t;
            t.name = name;
            t.size = juce::String (image.getWidth()) + " x " + juce::String (image.getHeight()) + " px";
            t.image = image;
            // Large pictures shrink to fit; small ones grow so that their detail can be judged.
            const int longest = std::max (image.getWidth(), image.getHeight());
            // For example, a 10 x 10 picture gets 8 (drawn 80 x 80), a 32 x 20 one gets 4, a
            // 48-pixel one gets 2, and anything over 64 stays at 1.
            t.scale = longest <= 12 ? 8.0f : (longest <= 36 ? 4.0f : (longest <= 64 ? 2.0f : 1.0f));
            // Wide pictures are then shrunk under the cap: a 4600-pixel-wide picture gets 2300 /
            // 4600 = 0.5 and is labelled "shown at 50 %".
            t.scale = std::min (t.scale, (float) maxPictureWidth / (float) image.getWidth());
            if (t.scale != 1.0f)
                t.size << "  (shown at " << juce::roundToInt (t.scale * 100.0f) << " %)";
            const float labelWidth = std::max (Shapes::textWidth (nameFont, t.name), Shapes::textWidth (sizeFont, t.size));
            // The box is as wide as the scaled picture plus pad on both sides, or as the longer
            // label plus 8, whichever is wider.
            t.width = std::max ((int) std::ceil (image.getWidth() * t.scale) + 2 * pad, (int) std::ceil (labelWidth) + 8);
            t.height = (int) std::ceil (image.getHeight() * t.scale) + 2 * pad;
            tiles[s].push_back (t);
        }
        int x = margin, rowHeight = 0;
        for (const auto& t : tiles[s])
        {
            // A row wraps only when it already holds a box, so a box wider than the usable width
            // still gets a row to itself instead of leaving an empty row.
            if (x > margin && x + t.width > sheetWidth - margin)
            {
                x = margin;
                // The next row starts below the tallest box of this row, the label strip under it
                // and a gap.
                y += rowHeight + labelHeight + gap;
                rowHeight = 0;
            }
            placed.push_back ({ &t, x, y, sections[s].ground });
            x += t.width + gap;
            rowHeight = std::max (rowHeight, t.height);
        }
        // After a section's last row, twice the gap separates it from the next title.
        y += rowHeight + labelHeight + gap * 2;
    }

    // The height comes from the layout pass, plus the bottom margin; the image starts cleared.
    juce::Image sheet (juce::Image::ARGB, sheetWidth, y + margin, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xfff4f4f2));
    for (const auto& [title, ty] : titles)
    {
        g.setColour (Palette::ink);
        // The title is drawn 24 pixels into the 70-pixel title band that the layout reserved above
        // the section's first row.
        Shapes::drawTextLine (g, title, titleFont, (float) margin, (float) ty + 24.0f);
    }
    for (const auto& p : placed)
    {
        const auto& t = *p.tile;
        const auto box = juce::Rectangle<int> (p.x, p.y, t.width, t.height);
        g.setColour (p.ground);
        g.fillRect (box);
        g.setColour (Palette::ink.withAlpha (0.2f));
        g.drawRect (box, 1);
        // The picture fills its scaled size exactly, offset by pad from the box's top-left corner.
        const auto area = juce::Rectangle<float> (t.image.getWidth() * t.scale, t.image.getHeight() * t.scale)
                              .withPosition ((float) p.x + pad, (float) p.y + pad);
        g.setOpacity (1.0f);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (t.image, area, juce::RectanglePlacement::stretchToFit);
        g.setColour (Palette::ink);
        // Both label lines hang below the box, at 17 and 40 pixels, inside the 52-pixel strip that
        // the layout left under each row.
        Shapes::drawTextLine (g, t.name, nameFont, (float) p.x + 2.0f, (float) box.getBottom() + 17.0f);
        g.setColour (Palette::ink.withAlpha (0.65f));
        Shapes::drawTextLine (g, t.size, sizeFont, (float) p.x + 2.0f, (float) box.getBottom() + 40.0f);
    }
    return sheet;
}
