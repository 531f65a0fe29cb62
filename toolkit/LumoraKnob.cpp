/*
 * Builds the two knob kinds from archive artwork. LumoraKnob::setup turns a size and marks index
 * into picture names, takes its on-screen size from the front picture, and passes the marks
 * picture and label to the image knob's background. Its paint draws size 0 as a vector disc
 * instead of the picture. ResizeableLumoraKnob loads every size's front and all its marks at
 * setup, so selectArtwork only swaps images and placeAt resizes from the current front. Both kinds
 * get their label style from labelStyleFor, which shifts the label by knobLabelOffset.
 */
#include "toolkit/LumoraKnob.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"

#include <cmath>
#include <iterator>

namespace
{
// Labels lie 10 background pixels (5 on screen) lower than a plain label below.
constexpr juce::Point<float> knobLabelOffset { 0.0f, 10.0f };

bool usesSmallLabel (int sizeIndex)
{
    // Sizes 0 and 1 take the body text style and a size word in their picture names; every other
    // index takes the title style and an empty word.
    return sizeIndex == 0 || sizeIndex == 1;
}

juce::String sizeWord (int sizeIndex)
{
    return usesSmallLabel (sizeIndex) ? AssetCatalogue::knobSizeWords[sizeIndex] : "";
}

juce::String marksWord (int marksIndex)
{
    // Only marks 3 and 5 have words of their own; every other index, including one out of range,
    // falls to the shared word.
    switch (marksIndex)
    {
        case 3:
        case 5: return AssetCatalogue::knobMarksWords[marksIndex];
        default: return AssetCatalogue::knobOtherMarksWord;
    }
}

juce::Image load (AssetArchive& archive, const std::string& name)
{
    return loadImageFromArchive (archive, name.c_str());
}

// A knob's size on screen: half its front picture. Without the picture it keeps the size
// the archive's picture would give it, so that it still shows its plain drawing and can
// be turned; a size with no picture at all gets none.
juce::Point<float> shownKnobSize (const juce::Image& front, int sizeIndex)
{
    if (front.isValid())
        return { (float) front.getWidth() * 0.5f, (float) front.getHeight() * 0.5f };

    // This check keeps the lookup inside the catalogue table; an index outside it gives a 0 x 0
    // knob.
    if (sizeIndex < 0 || sizeIndex >= (int) std::size (AssetCatalogue::knobFrontPixels))
        return {};

    // The listed pixel count is used for both sides, so the fallback knob is always square.
    const auto listed = (float) AssetCatalogue::knobFrontPixels[sizeIndex] * 0.5f;
    return { listed, listed };
}

TextStyle labelStyleFor (AssetArchive& archive, bool small)
{
    // The small style is used as the archive makes it; the large one is the title style placed
    // below the knob.
    auto style = small ? makeBodyTextStyle (archive, {}) : makeTitleTextStyle (archive, {}, LabelPosition::below);
    style.offset = knobLabelOffset;
    return style;
}
}

LumoraKnob::LumoraKnob() = default;

juce::String LumoraKnob::frontPictureName (int size)
{
    return AssetCatalogue::knobFrontName (sizeWord (size).toStdString());
}

juce::String LumoraKnob::marksPictureName (int size, int marks)
{
    return AssetCatalogue::knobMarksName (sizeWord (size).toStdString(), marksWord (marks).toStdString());
}

void LumoraKnob::setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive,
                        int newSizeIndex, int newMarksIndex, juce::String labelText)
{
    sizeIndex = newSizeIndex;
    marksIndex = newMarksIndex;

    auto front = load (archive, frontPictureName (sizeIndex).toStdString());
    // knobSize is computed here and only read by placeAt, so setup must come before placeAt; a 60
    // x 40 front gives 30 x 20.
    knobSize = shownKnobSize (front, sizeIndex);
    setParameterIndex (newParameterIndex);
    setDelegate (newDelegate);
    setKnobImage (front);

    setBackgroundAndLabel (load (archive, marksPictureName (sizeIndex, marksIndex).toStdString()), labelText,
                           labelStyleFor (archive, usesSmallLabel (sizeIndex)));
}

void LumoraKnob::placeAt (float x, float y)
{
    setBounds ((int) x, (int) y, (int) knobSize.x, (int) knobSize.y);
}

void LumoraKnob::drawLabel (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin)
{
    if (drawsLabel)
        MVImageKnob::drawLabel (g, area, origin);
}

void LumoraKnob::paint (juce::Graphics& g)
{
    // Only size 0 bypasses the image knob's drawing; sizes 1 to 3 draw the rotating picture.
    if (sizeIndex != 0)
    {
        MVImageKnob::paint (g);
        return;
    }

    paintVectorKnob (g);
}

void LumoraKnob::paintVectorKnob (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // Value 0 gives -halfSweep, 1 gives +halfSweep, and 0.5 gives 0, which puts the pointer
    // straight up.
    const auto theta = halfSweep * (2.0f * value - 1.0f); // clockwise from twelve o'clock

    g.setColour (juce::Colour (0xfffafafa));
    g.fillEllipse (0.0f, 0.0f, w, h);

    g.setColour (juce::Colour (0xff4a4a4a));
    const auto rx = (w - 4.0f) / 2.0f;
    const auto ry = (h - 4.0f) / 2.0f;

    // For widths of 4 or less the radius would be zero or negative, so the ring is skipped and
    // only the disc and dot are drawn.
    if (rx > 0.0f)
    {
        juce::Path ring;
        // JUCE measures arc angles clockwise from twelve o'clock, as theta is, so going from theta
        // + 0.3 to theta + 2π - 0.3 leaves a 0.6-radian gap centred on the pointer.
        ring.addCentredArc (rx + 2.0f, ry + 2.0f, rx, ry, 0.0f, theta + 0.3f,
                            theta + juce::MathConstants<float>::twoPi - 0.3f, true);
        g.strokePath (ring, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }

    // For a 20 x 20 knob at theta 0 this gives (10, 2), which is on the ring's radius of 8 around
    // (10, 10), so the 3-pixel dot sits in the ring's gap.
    const auto cx = w / 2.0f + (w / 2.0f - 2.0f) * std::sin (theta);
    const auto cy = h / 2.0f - (h / 2.0f - 2.0f) * std::cos (theta);
    g.fillEllipse (cx - 1.5f, cy - 1.5f, 3.0f, 3.0f);
}

ResizeableLumoraKnob::ResizeableLumoraKnob() = default;

void ResizeableLumoraKnob::setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive,
                                  juce::String labelText)
{
    // This loads 4 fronts and 4 × 6 marks, and a missing picture stays invalid.
    for (int size = 0; size < sizeCount; ++size)
    {
        auto& set = artwork[(size_t) size];
        set.front = load (archive, AssetCatalogue::knobFrontName (size));

        for (int marks = 0; marks < marksCount; ++marks)
            set.marks[(size_t) marks] = load (archive, AssetCatalogue::knobMarksName (size, marks));
    }

    // Both styles are made once so that the size chosen later can switch between them without
    // reading the archive again.
    smallLabelStyle = labelStyleFor (archive, true);
    largeLabelStyle = labelStyleFor (archive, false);

    sizeIndex = 0;
    marksIndex = 0;
    setParameterIndex (newParameterIndex);
    setDelegate (newDelegate);

    const auto& set = artwork[(size_t) sizeIndex];
    setKnobImage (set.front);
    setBackgroundImage (set.marks[(size_t) marksIndex]);
    label = labelText;
    // The style is picked here for size 0 only; selectArtwork does not update it.
    labelStyle = usesSmallLabel (sizeIndex) ? smallLabelStyle : largeLabelStyle;
}

void ResizeableLumoraKnob::selectArtwork (int newSizeIndex, int newMarksIndex)
{
    // A pair with either index out of range is rejected as a whole, so the artwork lookups below
    // always stay inside both arrays.
    if (newSizeIndex < 0 || newSizeIndex >= sizeCount || newMarksIndex < 0 || newMarksIndex >= marksCount)
        return;

    sizeIndex = newSizeIndex;
    marksIndex = newMarksIndex;

    const auto& set = artwork[(size_t) sizeIndex];
    setKnobImage (set.front);
    setBackgroundImage (set.marks[(size_t) marksIndex]);
    repaint();
}

void ResizeableLumoraKnob::placeAt (float x, float y)
{
    // A size index set some other way than selectArtwork has no artwork of its own.
    const auto front = sizeIndex >= 0 && sizeIndex < sizeCount ? artwork[(size_t) sizeIndex].front : juce::Image();
    // An invalid front falls back to the catalogue's pixel count, and a size index out of range
    // gives a zero size.
    const auto size = shownKnobSize (front, sizeIndex);
    setBounds ((int) x, (int) y, (int) size.x, (int) size.y);
}
