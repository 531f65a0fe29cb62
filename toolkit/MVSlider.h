#pragma once

#include "toolkit/MVDragControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

// The fader of the older widget generation: a handle moving along a straight track,
// vertical (0 at the bottom) or horizontal (0 at the left). It follows the image knob's
// press, release, double-click and wheel rules; a drag moves the value by the pointer's
// travel along the fader's axis, without the knob's 0.45.
class MVSlider : public MVDragControl
{
public:
    MVSlider();

    // Store and repaint, also when the value is unchanged.
    void setValueAndRepaint (float newValue) override;
    void setValueFor (int parameterIndex, float newValue) override;

    virtual void paintFallback (juce::Graphics& g);

    void setHandleImage (juce::Image image) { handleImage = std::move (image); }
    void setHorizontal (bool isHorizontal) noexcept { horizontal = isHorizontal; }
    bool isHorizontal() const noexcept { return horizontal; }
    void setHandleSize (float width, float height) noexcept;
    void setTrack (juce::Image image, bool show, float thickness);

    // Where the handle and the track are drawn for the current size and value: the handle
    // travels the fader's length minus its own, the track runs between its two ends.
    juce::Rectangle<float> getHandleArea() const noexcept;
    juce::Rectangle<float> getTrackArea() const noexcept;

    void paint (juce::Graphics&) override;

protected:
    float dragChange (const juce::MouseEvent& e) override;

    juce::Image handleImage;
    bool horizontal = false;
    // The instrument's fader sizes until the owner sets others, so that nothing is drawn
    // or laid out from an unset size.
    float handleHeight = 18.0f;
    float handleWidth = 38.0f;
    bool showTrack = false;
    juce::Image trackImage;
    float trackThickness = 2.0f;

private:
    JUCE_DECLARE_NON_COPYABLE (MVSlider)
};

// The fader of the instrument's window: handle pictures from the asset archive, a 38 x 18
// handle over a thin grey track.
class LumoraSlider : public MVSlider
{
public:
    LumoraSlider() = default;

    void setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive, juce::String label);

    void paint (juce::Graphics&) override;

protected:
    juce::Image horizontalHandleImage;
    juce::Image verticalHandleImage;
};
