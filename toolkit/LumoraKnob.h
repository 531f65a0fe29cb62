#pragma once

#include "toolkit/MVImageKnob.h"
#include "toolkit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class AssetArchive;

// The knobs of the newer generation: image knobs that take their artwork from the archive
// by a size (0 XS, 1 S, 2 M, 3 L) and a marks style, draw their label below themselves
// into the composed background, and take their size from their front picture (half its
// pixel size; without the picture, the size the archive's picture of that size gives).
// At size XS the turning part is painted as a small vector knob over the XS background
// artwork. Mouse handling, value and rotation are the image knob's.
class LumoraKnob : public MVImageKnob
{
public:
    LumoraKnob();

    // A knob of one fixed size. Sizes 0 and 1 are XS and S; others have no size word.
    // Marks 3 and 5 are "marks_range" and "shadow"; any other index names the marks
    // "grid", which the archive does not hold. Reads no value.
    void setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive, int newSizeIndex,
                int newMarksIndex, juce::String labelText);

    // Top-left corner at (x, y), truncated, with the size of the front picture on screen.
    virtual void placeAt (float x, float y);

    // The label, while drawsLabel is set.
    void drawLabel (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin) override;

    // The vector knob at size XS, the image knob's rotating picture otherwise.
    void paint (juce::Graphics&) override;

    // The picture names setup loads for a size and marks style: front, then background.
    static juce::String frontPictureName (int sizeIndex);
    static juce::String marksPictureName (int sizeIndex, int marksIndex);

    int getSizeIndex() const noexcept { return sizeIndex; }
    int getMarksIndex() const noexcept { return marksIndex; }
    juce::Point<float> getKnobSize() const noexcept { return knobSize; }

    bool drawsLabel = true;

protected:
    // A disc with a ring 2 pixels inside its edge, open 0.6 radians around the pointer,
    // and the pointer dot in the gap.
    void paintVectorKnob (juce::Graphics& g);

    int sizeIndex = 0;
    int marksIndex = 0;
    juce::Point<float> knobSize; // half the front picture's pixel width and height

private:
    JUCE_DECLARE_NON_COPYABLE (LumoraKnob)
};

// A knob holding the artwork of all four sizes, so that each layout can give it another
// size and marks style; its label takes the body style at XS and S, the title style at M
// and L (kept in smallLabelStyle and largeLabelStyle for the layouts to adjust).
class ResizeableLumoraKnob : public LumoraKnob
{
public:
    static constexpr int sizeCount = 4;
    static constexpr int marksCount = 6;

    ResizeableLumoraKnob();

    // Loads the 28 pictures (each size's front, then its six marks in order), makes the two
    // label styles and starts at size XS with marks 0.
    void setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive, juce::String labelText);

    // The front and marks pictures of that size and marks style; the label style is left
    // alone. Indices outside 0..3 and 0..5 change nothing.
    void selectArtwork (int newSizeIndex, int newMarksIndex);

    // Top-left corner at (x, y), truncated, with half the current front picture's size.
    void placeAt (float x, float y) override;

    TextStyle smallLabelStyle;
    TextStyle largeLabelStyle;

private:
    struct ArtworkSet
    {
        juce::Image front;
        std::array<juce::Image, marksCount> marks;
    };

    std::array<ArtworkSet, sizeCount> artwork;

    JUCE_DECLARE_NON_COPYABLE (ResizeableLumoraKnob)
};

// One knob of the editor with exactly the behaviour of ResizeableLumoraKnob.
class LumoraKnob2 : public ResizeableLumoraKnob
{
public:
    LumoraKnob2() = default;
};
