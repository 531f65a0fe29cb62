#pragma once

#include <juce_graphics/juce_graphics.h>

// Plain pictures drawn with simple shapes under the asset archive's entry names, so that
// the gallery can show the widgets with artwork before the instrument's own is drawn.
// Double size, like all artwork: each is shown at half its pixel size.
struct GalleryPicture
{
    juce::String name;
    juce::Image image;
};

juce::Array<GalleryPicture> drawGalleryArtwork();

// Packs the pictures as PNG entries into an asset archive file. False on failure.
bool writeGalleryArchive (const juce::Array<GalleryPicture>& pictures, const juce::File& file, juce::String& error);
