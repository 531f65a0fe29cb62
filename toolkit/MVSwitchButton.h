#pragma once

#include "toolkit/MVBackgroundElement.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A two-state switch drawn from an on, an off and a pressed picture; it toggles when the
// mouse button is released over it and tells its delegate.
class MVSwitchButton : public juce::Component,
                       public MVBackgroundElement
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void switchButtonToggled (MVSwitchButton* button, bool isOn) = 0;
    };

    MVSwitchButton() = default;

    void setImages (juce::Image onPicture, juce::Image offPicture, juce::Image pressedPicture);
    void setOn (bool shouldBeOn) noexcept { on = shouldBeOn; }
    bool isOn() const noexcept { return on; }
    bool isPressed() const noexcept { return pressed; }
    void setDelegate (Delegate* newDelegate) noexcept { delegate = newDelegate; }

    // The size of the plain face drawn without pictures, centred; (0, 0) fills the switch.
    // A switch that is larger than its picture (for an easier click) keeps its face at
    // the picture's size, clear of the label beside it.
    void setPlainFaceSize (juce::Point<float> size) noexcept { plainFaceSize = size; }
    juce::Rectangle<float> getPlainFaceArea() const noexcept;

    virtual void paintFallback (juce::Graphics& g);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    bool on = false;
    bool pressed = false;
    juce::Image onImage;
    juce::Image offImage;
    juce::Image pressedImage;
    Delegate* delegate = nullptr;
    juce::Point<float> plainFaceSize;

    JUCE_DECLARE_NON_COPYABLE (MVSwitchButton)
};

// True when a release at (x, y) lies on a component of that size, its right and bottom
// edges included.
bool isReleaseInside (const juce::MouseEvent& e, const juce::Component& c) noexcept;

// The plain face of a switch or button without pictures: a dark rounded box with a word,
// made smaller (or narrower) where the box is too small for it at the usual size.
void paintPlainButtonFace (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour fill,
                           bool pressed, const juce::String& text);
