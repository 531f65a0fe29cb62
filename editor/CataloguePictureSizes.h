#pragma once

#include "editor/LayoutTables.h"
#include "toolkit/AssetCatalogue.h"

// The on-screen sizes of the pictures that size controls, as the asset catalogue lists
// them: what the layouts give knobs and note-length buttons when the archive holds the
// listed pictures. Plain C++, for the artwork generator as well.
inline EditorLayouts::PictureSizes cataloguePictureSizes()
{
    EditorLayouts::PictureSizes sizes {};
    for (int size = 0; size < 4; ++size)
        sizes.knobFront[size] = { 0, 0, AssetCatalogue::knobFrontPixels[size] / 2, AssetCatalogue::knobFrontPixels[size] / 2 };

    const auto item = AssetCatalogue::notePictureName (0, AssetCatalogue::NoteState::off);
    for (const auto& entry : AssetCatalogue::entries())
        if (entry.name == item)
            sizes.noteItem = { 0, 0, entry.width / 2, entry.height / 2 };

    return sizes;
}
