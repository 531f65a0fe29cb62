#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The preset browser's picture button. Its own enabled flag governs its look and its
// clicks; for JUCE it always stays enabled. A click is a press and a release inside.
class PMSimpleButton : public juce::Component
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void buttonClicked (PMSimpleButton* button) = 0;
    };

    PMSimpleButton() = default;

    // The pictures for the normal, pressed and disabled looks, the delegate, and the size
    // the pictures are drawn at, centred (0 x 0: they fill the button).
    void setImages (juce::Image normal, juce::Image pressed, juce::Image disabled, Delegate* delegate,
                    juce::Point<float> size);
    void setButtonEnabled (bool shouldBeEnabled);
    bool isButtonEnabled() const { return enabled; }
    bool isPressed() const { return pressed; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    juce::String caption; // drawn only by the fallback paint
    juce::Image normalImage, pressedImage, disabledImage;
    juce::Point<float> imageSize;
    Delegate* delegate = nullptr;
    bool enabled = true;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMSimpleButton)
};
