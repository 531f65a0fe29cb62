#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The save-as dialogue's name field: a single-line text editor with no password character,
// dressed by its dialogue.
class PMTextInput : public juce::TextEditor
{
public:
    PMTextInput() : juce::TextEditor (juce::String()) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMTextInput)
};
