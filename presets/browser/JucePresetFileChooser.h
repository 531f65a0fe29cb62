#pragma once

#include "presets/browser/PresetFileChooser.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The product's file chooser: JUCE's, launched asynchronously ("Import Preset" and
// "Export Preset", the system's own dialogue where there is one), filtered to preset files
// in any letter case.
class JucePresetFileChooser : public PresetFileChooser
{
public:
    explicit JucePresetFileChooser (juce::String fileExtension);
    ~JucePresetFileChooser() override;

    void chooseFileToImport (Callback done) override;
    void chooseExportTarget (Callback done) override;

    // The filter for files with this extension, in any letter case, as the dialogue in
    // use understands it.
    static juce::String makeFilter (const juce::String& extension, bool systemDialogue);

    // Where the next chooser opens: the folder of the last file chosen in this process,
    // while it exists, else the user's documents folder (home on Linux); never the
    // program's working folder. rememberChoice notes a chosen file's folder.
    static juce::File getStartingFolder();
    static void rememberChoice (const juce::File& chosen);

private:
    void launch (const juce::String& title, int flags, Callback done);

    juce::String extension;
    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE (JucePresetFileChooser)
};
