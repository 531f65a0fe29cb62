#pragma once

#include "toolkit/MVDragControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The rotary control of the older widget generation: one parameter shown as the rotation
// of a knob picture, changed by vertical dragging (finer with Alt), double-click to the
// default and the mouse wheel. Its static artwork and label belong to the composed
// background; the knob itself paints only the rotating picture, or a plain knob.
class MVImageKnob : public MVDragControl
{
public:
    MVImageKnob() = default;

    // Store, and repaint when asked, only when the value changes.
    void setValue (float newValue, bool repaintNow) override;
    void setValueAndRepaint (float newValue) override;
    void setValueFor (int parameterIndex, float newValue) override;

    // -half sweep at 0, upright at 0.5, +half sweep at 1 (radians).
    virtual float valueToAngle (float value);
    virtual void paintFallback (juce::Graphics& g, float angle);

    void setKnobImage (juce::Image image) { knobImage = std::move (image); }
    const juce::Image& getKnobImage() const noexcept { return knobImage; }

    void paint (juce::Graphics&) override;

protected:
    // Dragging up raises the value: a full sweep takes about 133 pixels on knobs up to
    // 60 pixels high.
    float dragChange (const juce::MouseEvent& e) override;

    juce::Image knobImage;
    float halfSweep = 2.3561945f;

private:
    JUCE_DECLARE_NON_COPYABLE (MVImageKnob)
};
