#pragma once

#include "toolkit/MVBackgroundElement.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class AssetArchive;

// A level meter made of a row or column of LEDs: an LED lights when the level (in dB)
// exceeds its threshold by 2 dB. Thresholds follow a square-root curve from -100 dB;
// the top LEDs are yellow above -13 dB and red above -3 dB.
class MVMeters : public juce::Component,
                 public MVBackgroundElement
{
public:
    enum Band
    {
        green = 0,
        yellow = 1,
        red = 2,
        unlit = 3
    };

    MVMeters();

    // The threshold of LED i of n, in dB, and its colour band.
    static float ledThreshold (int i, int n) noexcept;
    static int ledBand (float threshold) noexcept;
    bool isLedLit (int i) const noexcept;
    juce::Rectangle<float> getLedArea (int i) const noexcept;

    virtual void paintLed (juce::Graphics& g, juce::Rectangle<float> area, int colourIndex);
    void paint (juce::Graphics&) override;

    // Set directly by the owner. The LED size and count start at the instrument's meter
    // values, so that a meter painted before its owner sets them draws sensibly.
    std::array<juce::Image, 3> ledImages; // green, yellow, red
    juce::Image offImage;
    float ledSize = 4.0f;
    bool horizontal = true;
    int ledCount = 30;
    float level = -100.0f;

private:
    JUCE_DECLARE_NON_COPYABLE (MVMeters)
};

// The instrument's stereo meter: two vertical 30-LED meters side by side with a peak
// hold that falls by 1 dB per update.
class LumoraMeters : public juce::Component
{
public:
    LumoraMeters() = default;

    void loadImages (AssetArchive& archive);
    void setLevels (float left, float right);

    MVMeters& getLeft() noexcept { return left; }
    MVMeters& getRight() noexcept { return right; }

    void resized() override;

private:
    MVMeters left;
    MVMeters right;

    JUCE_DECLARE_NON_COPYABLE (LumoraMeters)
};
