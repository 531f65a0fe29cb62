#pragma once

#include <juce_graphics/juce_graphics.h>

// The preset bar's arrow drawn by code, for when the asset archive's arrow pictures cannot
// be read: a chevron on a transparent ground, at double size like the pictures it stands
// in for (80 x 80 pixels, shown 40 x 40 centred on the bar's 32 x 32 buttons).
juce::Image makePlainPresetArrow (bool pointsRight, juce::Colour colour);
