#pragma once

#include "presets/PresetRecord.h"
#include "presets/browser/PMSimpleButton.h"

// The browser's row of buttons: 'Save' and 'Save as...' at the left end, 'Load...' (import)
// and 'Export...' at the right end.
class PMPanel : public juce::Component,
                public PMSimpleButton::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void saveAsClicked() = 0;
        virtual void saveClicked() = 0;
        virtual void importClicked() = 0;
        virtual void exportClicked() = 0;
    };

    explicit PMPanel (Delegate* delegate);

    // Save is offered for a valid user preset only.
    void setCurrentPreset (const PresetRecord& record);

    PMSimpleButton& getSaveAsButton() { return saveAsButton; }
    PMSimpleButton& getSaveButton() { return saveButton; }
    PMSimpleButton& getImportButton() { return importButton; }
    PMSimpleButton& getExportButton() { return exportButton; }

    void paint (juce::Graphics&) override {}
    void resized() override;

    void buttonClicked (PMSimpleButton* button) override;

private:
    PMSimpleButton saveAsButton, saveButton, importButton, exportButton;
    Delegate* delegate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMPanel)
};
