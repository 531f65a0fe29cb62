#include "presets/browser/PresetManagerController.h"

#include "presets/PresetFolders.h"
#include "presets/PresetLibrary.h"
#include "presets/browser/JucePresetFileChooser.h"

PresetManagerController::PresetManagerController (PresetLibrary* presetLibrary, PresetDataProvider* dataProvider,
                                                  PresetBarStyle style, std::unique_ptr<PresetFileChooser> fileChooser)
    : provider (dataProvider),
      library (presetLibrary),
      view (presetLibrary, dataProvider != nullptr ? dataProvider->getBrowserParent() : nullptr, this, std::move (style)),
      chooser (std::move (fileChooser))
{
    if (chooser == nullptr)
        chooser = std::make_unique<JucePresetFileChooser> (library != nullptr ? library->getFileExtension() : juce::String());
}

PresetManagerController::~PresetManagerController() = default;

void PresetManagerController::refreshPresetView()
{
    if (library != nullptr)
        view.selectBank (library->getCurrentPreset().bank);
}

//==============================================================================
bool PresetManagerController::loadPreset (int bank, int index)
{
    if (library == nullptr || provider == nullptr)
        return false;

    const auto payload = library->loadPresetData (bank, index);

    if (payload == nullptr)
        return false;

    provider->setPresetState (payload->getData(), (int) payload->getSize());
    return true;
}

std::unique_ptr<juce::MemoryBlock> PresetManagerController::getCurrentState()
{
    return provider != nullptr ? provider->getPresetState() : nullptr;
}

//==============================================================================
void PresetManagerController::importPreset()
{
    chooser->chooseFileToImport ([this] (const juce::File& chosen) { finishImport (chosen); });
}

void PresetManagerController::finishImport (const juce::File& chosen)
{
    if (chosen == juce::File() || library == nullptr || provider == nullptr)
        return; // cancelled

    // Only a small regular file is read: a pipe, a device or a huge file is refused
    // without blocking or filling memory.
    const auto bytes = PresetFolders::readSmallRegularFile (chosen);

    if (bytes == nullptr)
    {
        view.showFailure ("\"", chosen.getFileName(), "\" could not be read as a preset file.");
        return;
    }

    const auto payload = library->parsePresetData (bytes->getData(), (int) bytes->getSize());

    if (payload == nullptr)
    {
        view.showFailure ("\"", chosen.getFileName(), "\" is not a Tavok preset.");
        return;
    }

    provider->setPresetState (payload->getData(), (int) payload->getSize());
    library->setCurrentPresetName (chosen.getFileName());
    view.showImportedPreset();
}

//==============================================================================
void PresetManagerController::exportPreset()
{
    if (library == nullptr || provider == nullptr)
        return;

    auto state = provider->getPresetState();

    if (state == nullptr)
    {
        view.showFailure ("Could not export: the sound could not be read", {}, ".");
        return;
    }

    library->addPresetHeader (*state);

    // The callback owns the file's bytes; they go with it when the user cancels or the
    // chooser is closed.
    chooser->chooseExportTarget ([this, fileData = std::move (*state)] (const juce::File& chosen) {
        finishExport (chosen, fileData);
    });
}

void PresetManagerController::finishExport (const juce::File& chosen, const juce::MemoryBlock& fileData)
{
    if (chosen == juce::File())
        return; // cancelled: nothing is written

    const auto& extension = library->getFileExtension();
    auto target = chosen;

    // A name typed without the extension gets it (the Linux dialogues add none, and an
    // import would not list the file). The dialogue warned only about the name as typed,
    // so a file that exists under the completed name is not replaced without asking.
    if (! target.hasFileExtension (extension))
    {
        target = chosen.getSiblingFile (chosen.getFileName() + "." + extension);

        if (target.exists())
        {
            view.showFailure ("\"", target.getFileName(), "\" exists: choose it to replace it.");
            return;
        }
    }

    if (! library->writePresetFileTo (target, fileData))
        view.showFailure ("Could not write \"", target.getFileName(), "\".");
}

//==============================================================================
void PresetManagerController::deletePreset (int bank, int index)
{
    if (library == nullptr)
        return;

    const auto name = library->getPresetName (bank, index);

    if (library->deletePresetFile (bank, index))
    {
        view.selectBank (bank);
        return;
    }

    view.showPreset (library->getCurrentPreset());
    view.showFailure ("Could not delete \"", name, "\".");
}
