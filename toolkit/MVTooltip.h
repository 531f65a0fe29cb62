#pragma once

#include "toolkit/BoxPieces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

// A small floating label shown next to a control: it attaches itself to the nearest
// ancestor marked MVTooltipParent, places itself on a chosen side of the control, fades
// in, holds while showing, and fades out once its owner clears the showing flag. It
// takes no mouse clicks.
class MVTooltip : public juce::Component,
                  public juce::Timer
{
public:
    MVTooltip();
    ~MVTooltip() override;

    // position: 0 above, 1 right, 2 below, 3 left, 4 to 7 off the target's corners
    // (above left, above right, below left, below right), anything else centred on it.
    virtual void show (juce::Component* target, int width, int height, int position, float gap,
                       juce::Point<float> offset, int justification);

    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    // Cleared by the owner to let the tooltip fade out.
    void setShowing (bool shouldShow) noexcept { showing = shouldShow; }
    bool isShowingTip() const noexcept { return showing; }

    float getLevel() const noexcept { return level; }
    const juce::Font& getFont() const noexcept { return font; }

    // One fade step; the timer runs it every 16 ms.
    void timerCallback() override;

    virtual void paintBox (juce::Graphics& g);
    virtual void paintText (juce::Graphics& g);
    void paint (juce::Graphics&) override;

protected:
    float borderWidth = 0.5f;
    bool showing = false;
    juce::String text;
    juce::Colour textColour { 0xa0000000 };
    juce::Colour fillColour { 0xd0ffffe0 };
    juce::Colour outlineColour { 0xa0000000 };
    juce::Font font;
    float level = 0.0f;
    float step = 0.1f;
    float cornerRadius = 2.0f;
    int justification = juce::Justification::centred;

private:
    JUCE_DECLARE_NON_COPYABLE (MVTooltip)
};

// The instrument's tooltip: a box cut from a picture in nine pieces, an arrow under it,
// and the text in Overpass Regular 14, dark grey. Always 36 pixels high.
class LumoraTooltip : public MVTooltip
{
public:
    explicit LumoraTooltip (AssetArchive& archive);

    void sliceBoxImage (const juce::Image& box);

    void show (juce::Component* target, int width, int height, int position, float gap,
               juce::Point<float> offset, int justification) override;

    void paintBox (juce::Graphics& g) override;
    void paintText (juce::Graphics& g) override;

    bool hasBoxImage() const noexcept { return hasBox; }
    float getCornerSize() const noexcept { return pieces.cornerSize; }
    juce::Colour getCentreColour() const noexcept { return pieces.centreColour; }
    const BoxPieces& getPieces() const noexcept { return pieces; }

private:
    // The box's pieces, corner size and centre colour, cut in thirds.
    BoxPieces pieces;
    bool arrowVisible = false;
    juce::Image arrowImage;
    juce::Font textFont;
    bool hasBox = false;
};
