/*
 * Draws a fixed set of widget pictures in code and packs them as PNGs into an asset archive.
 * `drawGalleryArtwork` calls the small drawing helpers, each of which paints on a fresh
 * transparent canvas using three shared colours. It returns name and image pairs whose names are
 * file paths, some with a folder prefix. `writeGalleryArchive` encodes each picture to PNG in
 * memory and passes the list, in the same order, to `writeAssetArchive`.
 */
#include "tools/widget-gallery/GalleryArtwork.h"

#include "toolkit/archive/AssetArchiveWriter.h"

namespace
{
const juce::Colour ink (0xff4a4a4a);
const juce::Colour paper (0xffe8e6e1);
const juce::Colour accent (0xffe07a2e);

juce::Image canvas (int w, int h)
{
    // The final true clears the image, so anything not painted stays fully transparent.
    return juce::Image (juce::Image::ARGB, w, h, true);
}

// A 96-pixel knob: a dark disc inset by 4 pixels, a lighter ring, and an accent pointer standing
// upright at the top centre, spanning x 44..52 around the centre at 48.
juce::Image knobFront()
{
    auto image = canvas (96, 96);
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xff2d2f33));
    g.fillEllipse (4.0f, 4.0f, 88.0f, 88.0f);
    g.setColour (juce::Colour (0xff50545a));
    g.drawEllipse (6.0f, 6.0f, 84.0f, 84.0f, 3.0f);
    g.setColour (accent);
    g.fillRoundedRectangle (44.0f, 10.0f, 8.0f, 30.0f, 4.0f);
    return image;
}

// Eleven ticks (i = 0..10) evenly spread from the start angle across the sweep, with JUCE
// measuring angles clockwise from twelve o'clock. Every tick starts at radius 56; those at i = 0,
// 5 and 10 reach 66, the rest 62.
juce::Image knobMarks()
{
    auto image = canvas (136, 136);
    juce::Graphics g (image);
    g.setColour (ink);
    const auto centre = juce::Point<float> (68.0f, 68.0f);

    for (int i = 0; i <= 10; ++i)
    {
        const auto angle = -2.3561945f + 4.712389f * (float) i / 10.0f;
        const auto inner = centre.getPointOnCircumference (56.0f, angle);
        const auto outer = centre.getPointOnCircumference (i % 5 == 0 ? 66.0f : 62.0f, angle);
        g.drawLine ({ inner, outer }, 3.0f);
    }

    return image;
}

// A rounded plate with an accent stripe 4 pixels thick along its longer side, leaving 6 pixels at
// each end.
juce::Image faderHandle (int w, int h)
{
    auto image = canvas (w, h);
    juce::Graphics g (image);
    g.setColour (juce::Colour (0xff3a3d42));
    g.fillRoundedRectangle (1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f, 6.0f);
    g.setColour (accent);

    if (w > h)
        g.fillRect (6.0f, (float) h / 2.0f - 2.0f, (float) w - 12.0f, 4.0f);
    else
        g.fillRect ((float) w / 2.0f - 2.0f, 6.0f, 4.0f, (float) h - 12.0f);

    return image;
}

// pressed picks the darker plate, and on adds a 16-pixel accent square centred in the 32-pixel
// box.
juce::Image checkbox (bool on, bool pressed)
{
    auto image = canvas (32, 32);
    juce::Graphics g (image);
    g.setColour (pressed ? juce::Colour (0xffc9c6bf) : paper);
    g.fillRoundedRectangle (2.0f, 2.0f, 28.0f, 28.0f, 5.0f);
    g.setColour (ink);
    g.drawRoundedRectangle (2.0f, 2.0f, 28.0f, 28.0f, 5.0f, 2.5f);

    if (on)
    {
        g.setColour (accent);
        g.fillRoundedRectangle (8.0f, 8.0f, 16.0f, 16.0f, 3.0f);
    }

    return image;
}

juce::Image led (juce::Colour colour)
{
    auto image = canvas (8, 8);
    juce::Graphics g (image);
    g.setColour (colour);
    g.fillRect (0, 0, 8, 8);
    return image;
}

// The frame is inset by 1.5 pixels so its 2-pixel stroke stays within the canvas.
juce::Image framedBox (int size, juce::Colour fill, juce::Colour frame, float radius)
{
    auto image = canvas (size, size);
    juce::Graphics g (image);
    g.setColour (fill);
    g.fillRoundedRectangle (1.0f, 1.0f, (float) size - 2.0f, (float) size - 2.0f, radius);
    g.setColour (frame);
    g.drawRoundedRectangle (1.5f, 1.5f, (float) size - 3.0f, (float) size - 3.0f, radius, 2.0f);
    return image;
}

juce::Image arrow (juce::Colour fill)
{
    auto image = canvas (20, 12);
    juce::Graphics g (image);
    juce::Path p;
    // A downward-pointing triangle: the full top edge, with its apex at the bottom centre.
    p.addTriangle (0.0f, 0.0f, 20.0f, 0.0f, 10.0f, 12.0f);
    g.setColour (fill);
    g.fillPath (p);
    return image;
}

// A word on a rounded plate: radio and tab button faces.
juce::Image captioned (int w, int h, const juce::String& text, juce::Colour fill, juce::Colour textColour)
{
    auto image = canvas (w, h);
    juce::Graphics g (image);
    g.setColour (fill);
    g.fillRoundedRectangle (1.0f, 1.0f, (float) w - 2.0f, (float) h - 2.0f, 6.0f);
    g.setColour (textColour);
    // The font height is half the plate height: 20 for the 40-pixel note and tab buttons.
    g.setFont ((float) h * 0.5f);
    g.drawText (text, 0, 0, w, h, juce::Justification::centred, false);
    return image;
}
}

juce::Array<GalleryPicture> drawGalleryArtwork()
{
    juce::Array<GalleryPicture> pictures;
    // Each picture's image is moved into the list rather than copied.
    const auto add = [&pictures] (const juce::String& name, juce::Image image) { pictures.add ({ name, std::move (image) }); };

    add ("knob_M_front.png", knobFront());
    add ("knob_M_marks_range.png", knobMarks());
    add ("fader_handle_vertical.png", faderHandle (76, 36));
    add ("fader_handle_horizontal.png", faderHandle (36, 76));
    add ("checkbox_on.png", checkbox (true, false));
    add ("checkbox_off.png", checkbox (false, false));
    add ("checkbox_mousedown.png", checkbox (false, true));
    add ("led_green.png", led (juce::Colour (0xff3fbf5f)));
    add ("led_yellow.png", led (juce::Colour (0xffd9c84a)));
    add ("led_red.png", led (juce::Colour (0xffd9453f)));
    add ("led_off.png", led (juce::Colour (0xff3a3a3a)));
    add ("scale9_tooltip_box.png", framedBox (30, juce::Colour (0xfff6f4ef), ink, 8.0f));
    add ("scale9_tooltip_arrow.png", arrow (ink));
    add ("scale9_notepopup_box.png", framedBox (40, juce::Colour (0xff202020), accent, 10.0f));

    // The first string is the file-name stem and the second the visible label; the stem uses "-"
    // because "/" separates folders in these names, as the tab names below show.
    const char* notes[][2] = { { "1-2", "1/2" }, { "1-4d", "1/4." }, { "1-4", "1/4" },
                               { "1-8d", "1/8." }, { "1-8", "1/8" }, { "1-16", "1/16" } };
    // Each of the six notes gets three states, giving 18 pictures.
    for (const auto& note : notes)
    {
        const juce::String stem = juce::String ("radio_notepicker_") + note[0];
        add (stem + "_off.png", captioned (64, 40, note[1], juce::Colour (0xff33363b), paper));
        add (stem + "_on.png", captioned (64, 40, note[1], accent, juce::Colours::white));
        add (stem + "_mousedown.png", captioned (64, 40, note[1], juce::Colour (0xff55585e), paper));
    }

    const char* tabs[][2] = { { "osc", "OSC" }, { "lfo-filter", "LFO / FILTER" }, { "effects", "EFFECTS" }, { "master", "MASTER" } };
    for (const auto& tab : tabs)
    {
        const juce::String stem = juce::String ("tavok/tabbar_") + tab[0];
        // The width grows with the label: "OSC" gives 40 + 18×3 = 94 pixels and "LFO / FILTER"
        // gives 40 + 18×12 = 256.
        const auto width = 40 + 18 * juce::String (tab[1]).length();
        add (stem + "_active.png", captioned (width, 40, tab[1], accent, juce::Colours::white));
        add (stem + "_default.png", captioned (width, 40, tab[1], paper, ink));
        add (stem + "_mousedown.png", captioned (width, 40, tab[1], juce::Colour (0xffc9c6bf), ink));
    }

    return pictures;
}

// Stops at the first picture that fails to encode, and then no archive is written; otherwise any
// failure message from writeAssetArchive is passed through in error.
bool writeGalleryArchive (const juce::Array<GalleryPicture>& pictures, const juce::File& file, juce::String& error)
{
    std::vector<AssetArchiveEntry> entries;
    juce::PNGImageFormat png;

    for (const auto& picture : pictures)
    {
        juce::MemoryOutputStream stream;

        if (! png.writeImageToStream (picture.image, stream))
        {
            error = "cannot encode " + picture.name;
            return false;
        }

        // The encoded bytes are copied out of the stream, which is destroyed at the end of each
        // loop pass.
        const auto* bytes = static_cast<const uint8_t*> (stream.getData());
        entries.push_back ({ picture.name.toStdString(), std::vector<uint8_t> (bytes, bytes + stream.getDataSize()) });
    }

    std::string reason;

    if (! writeAssetArchive (entries, file.getFullPathName().toStdString(), reason))
    {
        error = reason;
        return false;
    }

    return true;
}
