// The preset browser's compiled-in pictures: buttons with captions on the browser's dark
// ground, headings, the trash button and the nine frame pieces. Coordinates are picture pixels.

#include "tools/artwork/Painters.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Shapes.h"

namespace
{
using juce::Colour;
using juce::Path;
using juce::Rectangle;
using Shapes::strokeRound;

// Selects how paintButton draws a button: pressed darkens the tint and the text, and disabled
// switches to grey.
enum class ButtonState
{
    normal,
    pressed,
    disabled
};

// The symbol drawn to the left of a caption; with none, the caption is centred on its own.
enum class ButtonIcon
{
    none,
    tick,
    plus,
    arrowIn,
    arrowOut
};

// An icon in a square box of side s.
void drawIcon (juce::Graphics& g, ButtonIcon icon, Rectangle<float> box)
{
    // Maps fractions of the box to points: (0.5, 0.5) is the centre whatever the box's size.
    const auto at = [box] (float x, float y) { return box.getRelativePoint (x, y); };
    Path p;
    switch (icon)
    {
        case ButtonIcon::tick:
            // A short stroke down to (0.38, 0.82), then a long one up to the top right.
            p.startNewSubPath (at (0.1f, 0.55f));
            p.lineTo (at (0.38f, 0.82f));
            p.lineTo (at (0.92f, 0.22f));
            break;
        case ButtonIcon::plus:
            p.startNewSubPath (at (0.5f, 0.12f));
            p.lineTo (at (0.5f, 0.88f));
            p.startNewSubPath (at (0.12f, 0.5f));
            p.lineTo (at (0.88f, 0.5f));
            break;
        case ButtonIcon::arrowIn:
        case ButtonIcon::arrowOut:
        {
            // An open tray, and an arrow going down into it or up out of it.
            p.startNewSubPath (at (0.08f, 0.55f));
            p.lineTo (at (0.08f, 0.92f));
            p.lineTo (at (0.92f, 0.92f));
            p.lineTo (at (0.92f, 0.55f));
            const bool in = icon == ButtonIcon::arrowIn;
            // Y grows downwards. For arrowIn the shaft runs from 0.04 to a tip at 0.7, and the
            // wings end at 0.46, above the tip, so the arrow points down. arrowOut swaps tail and
            // tip and puts the wings below the tip at 0.28, so it points up.
            const float tipY = in ? 0.7f : 0.04f, tailY = in ? 0.04f : 0.7f, wing = in ? -0.24f : 0.24f;
            p.startNewSubPath (at (0.5f, tailY));
            p.lineTo (at (0.5f, tipY));
            p.startNewSubPath (at (0.26f, tipY + wing));
            p.lineTo (at (0.5f, tipY));
            p.lineTo (at (0.74f, tipY + wing));
            break;
        }
        case ButtonIcon::none:
            break;
    }
    // The icon is stroked in whatever colour the caller set on g; none strokes an empty path.
    strokeRound (g, p, 3.0f);
}

// A rounded button with a translucent tinted fill and light text; the pressed picture is a
// darker version of the normal one, the disabled one grey with dimmed text.
void paintButton (juce::Image& image, const ArtworkFonts& fonts, const juce::String& caption, ButtonIcon icon,
                  Colour tint, ButtonState state)
{
    const float w = (float) image.getWidth(), h = (float) image.getHeight();
    // Disabled replaces the caller's tint, so every disabled button gets the same grey.
    if (state == ButtonState::disabled)
        tint = Palette::tintGrey;
    // When pressed, colours are blended 45% of the way to black; the other states leave them
    // unchanged.
    const float darken = state == ButtonState::pressed ? 0.45f : 0.0f;
    const auto shade = [darken] (Colour c) { return c.interpolatedWith (juce::Colours::black, darken); };

    Shapes::BoxLook look;
    look.fill = shade (tint).withAlpha (state == ButtonState::disabled ? 0.16f : 0.24f);
    look.border = shade (tint).withAlpha (state == ButtonState::disabled ? 0.3f : 0.6f);
    look.borderWidth = 2.0f;
    // The top highlight is strongest in the normal state.
    look.topLight = juce::Colours::white.withAlpha (state == ButtonState::normal ? 0.12f : 0.04f);
    look.topLightWidth = 2.0f;
    Shapes::paintBox (image, { 1.0f, 1.0f, w - 2.0f, h - 2.0f }, 9.0f, look);

    const Colour text = state == ButtonState::disabled ? Colour (0xff7a7a7a) : shade (Palette::browserText);
    const Colour iconColour = state == ButtonState::disabled ? Colour (0xff7a7a7a) : shade (tint.brighter (0.25f));

    // The caption at 12 on screen, a little smaller where a long caption would crowd its button.
    const float iconSize = icon == ButtonIcon::none ? 0.0f : 18.0f, gap = icon == ButtonIcon::none ? 0.0f : 9.0f;
    auto font = fonts.semiBoldAt (24.0f);
    // The font shrinks one unit at a time until icon, gap and caption fit within the width minus
    // 22, but never below height 16, even if the caption still does not fit. For example, a
    // 200-pixel button with an icon leaves 178 pixels, so the caption may take 151.
    while (iconSize + gap + Shapes::textWidth (font, caption) > w - 22.0f && font.getHeight() > 16.0f)
        font = fonts.semiBoldAt (font.getHeight() - 1.0f);

    const float total = iconSize + gap + Shapes::textWidth (font, caption);
    // Icon and caption are centred as one group: with w 200 and total 120, left is 40, the icon
    // covers 40..58 and the text starts at 67.
    const float left = (w - total) * 0.5f, centreY = h * 0.5f;
    juce::Graphics g (image);
    if (icon != ButtonIcon::none)
    {
        g.setColour (iconColour);
        drawIcon (g, icon, Rectangle<float> (iconSize, iconSize).withCentre ({ left + iconSize * 0.5f, centreY }));
    }
    g.setColour (text);
    Shapes::drawTextLine (g, caption, font, left + iconSize + gap, centreY);
}

// A lid bar with a handle on top and a tapering bin with two ribs, drawn at fixed picture
// coordinates rather than scaled to the image.
void paintTrash (juce::Image& image, Colour colour)
{
    juce::Graphics g (image);
    g.setColour (colour);
    Path lid, body;
    lid.startNewSubPath (8.5f, 10.5f);
    lid.lineTo (27.5f, 10.5f);
    lid.startNewSubPath (15.0f, 10.5f);
    lid.lineTo (15.0f, 7.5f);
    lid.lineTo (21.0f, 7.5f);
    lid.lineTo (21.0f, 10.5f);
    body.startNewSubPath (11.0f, 14.0f);
    body.lineTo (12.5f, 29.0f);
    body.lineTo (23.5f, 29.0f);
    body.lineTo (25.0f, 14.0f);
    for (float x : { 15.5f, 20.5f })
    {
        body.startNewSubPath (x, 17.0f);
        body.lineTo (x, 25.5f);
    }
    // The lid's stroke is a little thicker than the body's.
    strokeRound (g, lid, 2.4f);
    strokeRound (g, body, 2.2f);
}

void paintHeading (juce::Image& image, const ArtworkFonts& fonts, const juce::String& text)
{
    // Light grey capitals, 7 pixels high on screen, left-aligned with the field below.
    auto font = fonts.semiBoldAt (14.5f, 0.1f);
    // Letter spacing starts at 0.1 and drops by 0.02 while the text is wider than the picture
    // minus one pixel, stopping once the spacing is no longer above 0. The font height never
    // changes.
    while (Shapes::textWidth (font, text) > (float) image.getWidth() - 1.0f && font.getExtraKerningFactor() > 0.0f)
        font = font.withExtraKerningFactor (font.getExtraKerningFactor() - 0.02f);
    juce::Graphics g (image);
    g.setColour (Palette::browserHeading);
    // Drawn half a pixel in from the left and centred vertically.
    Shapes::drawTextLine (g, text, font, 0.5f, (float) image.getHeight() * 0.5f);
}

// The browser's frame: one rounded panel 96 x 96 cut into nine 32 x 32 pieces. Its edge lies
// 12 pixels in from the outside; a shadow fills those pixels and fades to nothing at the
// picture's outer edge; a 2-pixel lighter line runs inside the edge; corners round with 12.
juce::Image frame()
{
    // Painted once, on the first call, and returned by value on that call and on every later one.
    static const juce::Image whole = [] {
        juce::Image image (juce::Image::ARGB, 96, 96, true);
        Shapes::BoxLook look;
        look.fill = Palette::browserGround;
        look.border = Palette::browserLine;
        look.borderWidth = 2.0f;
        look.shadow = juce::Colours::black.withAlpha (0.55f);
        look.shadowReach = 12.0f;
        // The box spans 12..84, which leaves 12 pixels on every side for the shadow, reaching
        // exactly to the picture's edge.
        Shapes::paintBox (image, { 12.0f, 12.0f, 72.0f, 72.0f }, 12.0f, look);
        return image;
    }();
    return whole;
}

void paintFramePiece (juce::Image& image, int column, int row)
{
    juce::Graphics g (image);
    // The whole frame is shifted left by 32 per column and up by 32 per row, so the chosen piece
    // lands at the picture's top left. For column 2, row 1 it is drawn at (-64, -32), putting
    // frame pixels 64..96 across and 32..64 down at the origin.
    g.drawImageAt (frame(), -32 * column, -32 * row);
}
} // namespace

// Registers one painter per picture name. Each lambda copies its caption, icon, tint and state, so
// it can still be called after this function returns.
void addBrowserPainters (PainterMap& painters)
{
    using S = ButtonState;
    using I = ButtonIcon;
    const auto button = [&painters] (const char* name, const char* caption, I icon, Colour tint, S state) {
        painters[name] = [=] (juce::Image& image, const ArtworkFonts& fonts) { paintButton (image, fonts, caption, icon, tint, state); };
    };

    // Each action gets a normal and a pressed picture; only the two Save buttons also get a
    // disabled one.
    button ("pm_save_default", "Save", I::tick, Palette::tintGreen, S::normal);
    button ("pm_save_mousedown", "Save", I::tick, Palette::tintGreen, S::pressed);
    button ("pm_save_disabled", "Save", I::tick, Palette::tintGreen, S::disabled);
    button ("pm_saveas_default", "Save as...", I::plus, Palette::tintGreen, S::normal);
    button ("pm_saveas_mousedown", "Save as...", I::plus, Palette::tintGreen, S::pressed);
    button ("pm_load_default", "Load...", I::arrowIn, Palette::tintBlue, S::normal);
    button ("pm_load_mousedown", "Load...", I::arrowIn, Palette::tintBlue, S::pressed);
    button ("pm_export_default", "Export...", I::arrowOut, Palette::tintRed, S::normal);
    button ("pm_export_mousedown", "Export...", I::arrowOut, Palette::tintRed, S::pressed);
    button ("pm_cancel_default", "Cancel", I::none, Palette::tintRed, S::normal);
    button ("pm_cancel_mousedown", "Cancel", I::none, Palette::tintRed, S::pressed);
    button ("pm_dialog_save_default", "Save", I::none, Palette::tintGreen, S::normal);
    button ("pm_dialog_save_mousedown", "Save", I::none, Palette::tintGreen, S::pressed);
    button ("pm_dialog_save_disabled", "Save", I::none, Palette::tintGreen, S::disabled);
    button ("pm_overwrite_default", "Overwrite", I::none, Palette::tintOlive, S::normal);
    button ("pm_overwrite_mousedown", "Overwrite", I::none, Palette::tintOlive, S::pressed);
    button ("pm_delete_default", "Delete", I::none, Palette::tintGreen, S::normal);
    button ("pm_delete_mousedown", "Delete", I::none, Palette::tintGreen, S::pressed);

    painters["pm_trash_default"] = [] (juce::Image& i, const ArtworkFonts&) { paintTrash (i, Palette::trashMuted); };
    painters["pm_trash_mousedown"] = [] (juce::Image& i, const ArtworkFonts&) { paintTrash (i, Palette::trashBright); };

    const auto heading = [&painters] (const char* name, const char* text) { painters[name] = [=] (juce::Image& i, const ArtworkFonts& fonts) { paintHeading (i, fonts, text); }; };
    heading ("pm_heading_preset_name", "PRESET NAME");
    heading ("pm_heading_category", "CATEGORY");
    heading ("pm_heading_preset", "PRESET");

    // Each piece's name with its column and row in the 3 x 3 frame, counted from 0 at the top
    // left.
    const struct
    {
        const char* name;
        int column, row;
    } pieces[] = { { "pm_frame_top_left", 0, 0 }, { "pm_frame_top", 1, 0 }, { "pm_frame_top_right", 2, 0 }, { "pm_frame_right", 2, 1 }, { "pm_frame_bottom_right", 2, 2 }, { "pm_frame_bottom", 1, 2 }, { "pm_frame_bottom_left", 0, 2 }, { "pm_frame_left", 0, 1 }, { "pm_frame_centre", 1, 1 } };
    // piece is captured by value because the loop variable ends with each iteration.
    for (const auto& piece : pieces)
        painters[piece.name] = [piece] (juce::Image& i, const ArtworkFonts&) { paintFramePiece (i, piece.column, piece.row); };
}
