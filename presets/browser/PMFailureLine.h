#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One line at the foot of the browser that tells the user what could not be done (a save,
// a deletion, an import, an export, a load), so that no failure passes for success. It
// stays until the next action in the browser, a click on it, or the browser's closing.
// Given the height of two lines (the editor's line over the preset bar), a text too long
// for one line puts the name and what follows it on a second line.
class PMFailureLine : public juce::Component
{
public:
    PMFailureLine();

    // Shows before + name + after, with the name shortened (never the rest) to fit one line,
    // or its line when there are two.
    void show (const juce::String& before, const juce::String& name, const juce::String& after);
    void hide();

    // The text as shown, its lines joined by a newline.
    juce::String getText() const { return secondLine.isEmpty() ? text : text + "\n" + secondLine; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void fitText();
    juce::String fit (const juce::String& start, const juce::String& end, float room) const;

    juce::Font font;
    juce::String before, name, after, text, secondLine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMFailureLine)
};
