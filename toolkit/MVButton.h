#pragma once

#include "toolkit/MVBackgroundElement.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A momentary picture button: a release over it, while enabled, tells its delegate.
class MVButton : public juce::Component,
                 public MVBackgroundElement
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void buttonClicked (MVButton* button) = 0;
    };

    MVButton() = default;

    // An invalid pressed picture keeps the previous one.
    void setup (juce::Image normal, float width, float height, Delegate* newDelegate, juce::Image pressed);

    bool isPressed() const noexcept { return pressed; }

    // The word on the plain face drawn without a picture ("Button" until set).
    void setPlainText (const juce::String& text);
    const juce::String& getPlainText() const noexcept { return plainText; }

    virtual void paintFallback (juce::Graphics& g);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    float imageWidth = 0.0f;
    float imageHeight = 0.0f;
    juce::Image normalImage;
    juce::Image pressedImage;
    bool hasPressedImage = false;
    Delegate* delegate = nullptr;
    bool pressed = false;
    juce::String plainText { "Button" };

    JUCE_DECLARE_NON_COPYABLE (MVButton)
};
