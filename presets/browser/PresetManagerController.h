#pragma once

#include "presets/browser/PresetFileChooser.h"
#include "presets/browser/PresetManagerView.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class PresetLibrary;

// Sits between the preset browser and the rest of the instrument: owns the browser view
// and does for it what reaches beyond the preset model: loading a preset into the
// processor, handing out the current state, importing, exporting and deleting. It reaches
// the processor only through its PresetDataProvider (the editor) and preset files only
// through the library.
class PresetManagerController : public PresetManagerView::Delegate
{
public:
    class PresetDataProvider
    {
    public:
        virtual ~PresetDataProvider() = default;
        // A new block holding the processor's state block as written for a preset.
        virtual std::unique_ptr<juce::MemoryBlock> getPresetState() = 0;
        // The processor reads its state block from these bytes.
        virtual void setPresetState (const void* data, int size) = 0;
        // The component the browser opens in.
        virtual juce::Component* getBrowserParent() = 0;
        virtual juce::AudioProcessorEditor* getOwningEditor() = 0;
    };

    // Without a chooser of its own the controller asks through JUCE's file choosers.
    PresetManagerController (PresetLibrary* library, PresetDataProvider* provider, PresetBarStyle style,
                             std::unique_ptr<PresetFileChooser> chooser = nullptr);
    ~PresetManagerController() override;

    // Shows the current preset's bank with the current preset marked, and the bar.
    void refreshPresetView();

    PresetManagerView& getView() { return view; }

    bool loadPreset (int bank, int index) override;
    std::unique_ptr<juce::MemoryBlock> getCurrentState() override;
    void importPreset() override;
    void exportPreset() override;
    void deletePreset (int bank, int index) override;

private:
    void finishImport (const juce::File& chosen);
    void finishExport (const juce::File& chosen, const juce::MemoryBlock& fileData);

    PresetDataProvider* provider;
    PresetLibrary* library;
    PresetManagerView view;
    // Declared after the view: it goes first, and with it any callback still to come.
    std::unique_ptr<PresetFileChooser> chooser;

    JUCE_DECLARE_NON_COPYABLE (PresetManagerController)
};
