#pragma once

#include "toolkit/MVBackgroundElement.h"
#include "toolkit/MVParameterComponent.h"
#include "toolkit/ParameterGesture.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The mouse rules that the image knob and the fader share. While enabled: a press opens
// the host's change gesture, each drag step moves the value (by the widget's own
// dragChange), is clamped to 0..1 and reported at once, the release closes the gesture,
// a double-click resets to the default as one gesture of its own, and a wheel step
// changes the value without a gesture. Pointer entry and exit are reported always.
//
// The gesture stays balanced whatever happens in between: the release closes it even when
// the widget was disabled meanwhile, disabling or destroying the widget closes it at once
// and ends the drag, and nothing ends a gesture that was not begun.
class MVDragControl : public MVParameterComponent,
                      public MVBackgroundElement
{
public:
    ~MVDragControl() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void enablementChanged() override;

    // The change of value for a drag of `pixels` in the raising direction along a control
    // `length` pixels long: pixels x factor / max(60, length), a tenth of that when fine.
    static float dragValueChange (int pixels, float factor, bool fine, int length) noexcept;

    // The value after one wheel step: 0.2 of the wheel's vertical delta (0.02 when fine),
    // added in double precision, limited to 0..1.
    static float valueAfterWheel (float value, float wheelDeltaY, bool fine) noexcept;

protected:
    MVDragControl() = default;

    // The change of value that a drag event brings, measured from the last mouse position.
    virtual float dragChange (const juce::MouseEvent& e) = 0;

    int lastMouseX = 0;
    int lastMouseY = 0;

private:
    ParameterGesture gesture { *this };
    // A press was accepted and its drag has been neither released nor cancelled.
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE (MVDragControl)
};
