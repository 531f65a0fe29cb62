#pragma once

#include "presets/PresetRecord.h"
#include "presets/browser/PMSimpleButton.h"
#include "presets/browser/PresetBarStyle.h"

// The preset bar: the current preset's name between a previous and a next arrow. A click
// on the name opens the browser; the arrows step through the presets.
class PMRevealButton : public juce::Component,
                       public PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void openBrowser() = 0;
        virtual void showNextPreset() = 0;
        virtual void showPreviousPreset() = 0;
        virtual bool hasNextPreset() = 0;
        virtual bool hasPreviousPreset() = 0;
    };

    PMRevealButton (Delegate* delegate, PresetBarStyle style);

    // Shows the record's name (in the invalid colour when it is not valid) and enables the
    // arrows as the delegate answers.
    void setCurrentPreset (PresetRecord record);
    void setNavigationEnabled (bool previousEnabled, bool nextEnabled);

    const PresetRecord& getCurrentPreset() const { return currentPreset; }
    PMSimpleButton& getPreviousButton() { return previousButton; }
    PMSimpleButton& getNextButton() { return nextButton; }

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    void buttonClicked (PMSimpleButton* button) override;

private:
    PresetBarStyle style;
    juce::Justification justification { juce::Justification::centred };
    Delegate* delegate;
    PresetRecord currentPreset;
    PMSimpleButton previousButton, nextButton;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMRevealButton)
};
