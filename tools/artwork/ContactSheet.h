#pragma once

#include "tools/artwork/Painters.h"

#include <vector>

// One sheet with every picture, each labelled with its entry name and pixel size, for people
// to review the artwork at a glance.
struct ContactSheetSection
{
    juce::String title;
    juce::Colour ground; // the colour the pictures are seen on in the instrument
    std::vector<std::pair<juce::String, juce::Image>> pictures;
};

juce::Image makeContactSheet (const std::vector<ContactSheetSection>& sections, const ArtworkFonts& fonts);
