#pragma once

#include "toolkit/MVBackgroundElement.h"
#include "toolkit/MVParameterComponent.h"
#include "toolkit/ParameterGesture.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The rotary control of the older widget generation: one parameter shown as the rotation
// of a knob picture, changed by vertical dragging (finer with Alt), double-click to the
// default and the mouse wheel. Its static artwork and label belong to the composed
// background; the knob itself paints only the rotating picture, or a plain knob.
class MVImageKnob : public MVParameterComponent,
                    public MVBackgroundElement
{
public:
    MVImageKnob();
    ~MVImageKnob() override;

    void setValue (float newValue, bool repaint) override;
    void setValueAndRepaint (float newValue) override;
    void setValueFor (int parameterIndex, float newValue) override;

    // -half sweep at 0, upright at 0.5, +half sweep at 1 (radians).
    virtual float valueToAngle (float value);
    virtual void paintFallback (juce::Graphics& g, float angle);

    void setKnobImage (juce::Image image) { knobImage = std::move (image); }
    const juce::Image& getKnobImage() const noexcept { return knobImage; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void enablementChanged() override;

protected:
    juce::Image knobImage;
    int lastMouseX = 0;
    int lastMouseY = 0;
    float halfSweep = 2.3561945f;

private:
    ParameterGesture gesture { *this };
    // A press was accepted and its drag has not been released or cancelled.
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE (MVImageKnob)
};
