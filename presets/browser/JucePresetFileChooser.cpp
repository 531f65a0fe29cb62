#include "presets/browser/JucePresetFileChooser.h"

namespace
{
// Shared by every instance of the instrument in the process, on the message thread.
juce::File& lastChosenFolder()
{
    static juce::File folder;
    return folder;
}
}

JucePresetFileChooser::JucePresetFileChooser (juce::String fileExtension) : extension (std::move (fileExtension)) {}

// Destroying JUCE's chooser closes its dialogue and drops the callback.
JucePresetFileChooser::~JucePresetFileChooser() = default;

juce::String JucePresetFileChooser::makeFilter (const juce::String& ext, bool systemDialogue)
{
#if JUCE_LINUX || JUCE_BSD
    // zenity and kdialog match their patterns in the file system's letter case, as shell
    // patterns: spell out both cases of every letter. JUCE's own dialogue and Windows
    // ignore case already.
    if (systemDialogue)
    {
        juce::String pattern ("*.");

        for (auto c : ext)
        {
            const auto lower = juce::CharacterFunctions::toLowerCase (c), upper = juce::CharacterFunctions::toUpperCase (c);

            if (lower == upper)
                pattern << juce::String::charToString (c);
            else
                pattern << "[" << juce::String::charToString (lower) << juce::String::charToString (upper) << "]";
        }

        return pattern;
    }
#else
    juce::ignoreUnused (systemDialogue);
#endif

    return "*." + ext;
}

juce::File JucePresetFileChooser::getStartingFolder()
{
    if (lastChosenFolder().isDirectory())
        return lastChosenFolder();

#if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
#else
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory);
#endif
}

void JucePresetFileChooser::rememberChoice (const juce::File& chosen)
{
    if (chosen != juce::File())
        lastChosenFolder() = chosen.getParentDirectory();
}

void JucePresetFileChooser::launch (const juce::String& title, int flags, Callback done)
{
    // A chooser still open is closed: its callback never comes.
    chooser.reset();

    const auto filter = makeFilter (extension, juce::FileChooser::isPlatformDialogAvailable());
    chooser = std::make_unique<juce::FileChooser> (title, getStartingFolder(), filter, true, false, nullptr);

    // The chooser is kept until the next one or this object's end: JUCE still holds it
    // while the callback runs.
    chooser->launchAsync (flags, [done = std::move (done)] (const juce::FileChooser& fc) {
        rememberChoice (fc.getResult());

        if (done)
            done (fc.getResult());
    });
}

void JucePresetFileChooser::chooseFileToImport (Callback done)
{
    launch ("Import Preset", juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
            std::move (done));
}

void JucePresetFileChooser::chooseExportTarget (Callback done)
{
    launch ("Export Preset",
            juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                | juce::FileBrowserComponent::warnAboutOverwriting,
            std::move (done));
}
