#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The full-size plate behind a pop-up: it dims what lies under it and reports a press,
// so that a click anywhere outside the pop-up closes it.
class MVPlateView : public juce::Component
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void plateClicked() = 0;
    };

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;

    Delegate* delegate = nullptr;
    juce::Colour colour;
};
