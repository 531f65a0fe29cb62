#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// How the preset manager asks the user for a file: one to import, or where to export.
// The answer comes through the callback, perhaps long after the call returns (a chooser
// never runs a modal loop inside a host's process); an empty juce::File means the user
// cancelled. Opening a chooser while another is open replaces the first, whose callback
// is then never called; so does destroying the chooser.
class PresetFileChooser
{
public:
    using Callback = std::function<void (const juce::File&)>;

    virtual ~PresetFileChooser() = default;

    virtual void chooseFileToImport (Callback done) = 0;
    // The system's dialogue warns before an existing file is chosen.
    virtual void chooseExportTarget (Callback done) = 0;
};
