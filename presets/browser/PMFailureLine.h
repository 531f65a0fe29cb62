#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One line at the foot of the browser that tells the user what could not be done (a save,
// a deletion, an import, an export, a load), so that no failure passes for success. It
// stays until the next action in the browser, a click on it, or the browser's closing.
class PMFailureLine : public juce::Component
{
public:
    PMFailureLine();

    // Shows before + name + after, with the name shortened (never the rest) to fit one line.
    void show (const juce::String& before, const juce::String& name, const juce::String& after);
    void hide();

    const juce::String& getText() const { return text; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void fitText();

    juce::Font font;
    juce::String before, name, after, text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMFailureLine)
};
