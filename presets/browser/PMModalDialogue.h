#pragma once

#include "presets/browser/PMSimpleButton.h"

// The confirmation asked before a user preset is deleted, drawn inside the browser over a
// dimmed backdrop (never a window of its own, and never a modal loop): Delete or Cancel.
class PMModalDialogue : public juce::Component,
                        public PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        // result 1: Delete was pressed.
        virtual void dialogueAnswered (int result, int bank, int index) = 0;
    };

    PMModalDialogue (juce::Component* parent, Delegate* delegate);

    // Shows the question about the preset at bank and index, topmost in the parent.
    void show (const juce::String& title, const juce::String& text, int bank, int index);

    const juce::Label& getTitleLabel() const { return titleLabel; }
    const juce::Label& getTextLabel() const { return textLabel; }
    PMSimpleButton& getDeleteButton() { return deleteButton; }
    PMSimpleButton& getCancelButton() { return cancelButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    void buttonClicked (PMSimpleButton* button) override;

private:
    int bank = 0, index = 0;
    juce::Label titleLabel, textLabel;
    PMSimpleButton deleteButton, cancelButton;
    juce::Font font;
    juce::Component* parent;
    Delegate* delegate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMModalDialogue)
};
