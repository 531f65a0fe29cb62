#pragma once

#include "tools/artwork/Painters.h"

#include <map>
#include <string>

using PreviewPictures = std::map<std::string, juce::Image>;

// The wide editor mocked up from the archive's pictures, at double size, for the contact
// sheet: how the pictures look together, placed as the editor's layout places them.
juce::Image makeEditorPreview (const PreviewPictures& pictures, const ArtworkFonts& fonts);
