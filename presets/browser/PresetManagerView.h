#pragma once

#include "presets/PresetRecord.h"
#include "presets/browser/PMFailureLine.h"
#include "presets/browser/PMList.h"
#include "presets/browser/PMModalDialogue.h"
#include "presets/browser/PMPanel.h"
#include "presets/browser/PMRevealButton.h"
#include "presets/browser/PMSaveAs.h"
#include "presets/browser/PMScrollableList.h"
#include "presets/browser/PresetBarStyle.h"

#include <memory>

class PresetLibrary;

// Told when the user presses anywhere outside the open browser.
class BackgroundPlateDelegate
{
public:
    virtual ~BackgroundPlateDelegate() = default;
    virtual void backgroundClicked() = 0;
};

// The preset browser: the bank list ('CATEGORY') and the preset list ('PRESET') under a row
// of Save, Save as..., Load... and Export..., opened over the editor from the preset bar,
// which it also owns. It reads and changes the preset model through the library, and asks
// its delegate (the controller) for everything that touches the processor or a file
// chooser.
class PresetManagerView : public juce::Component,
                          public PMRevealButton::Delegate,
                          public BackgroundPlateDelegate,
                          public PMList::Delegate,
                          public PMPanel::Delegate,
                          public PMSaveAs::Delegate,
                          public PMModalDialogue::Delegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        // Hands the preset's data to the processor; true when it was loaded. Changes
        // nothing in the library.
        virtual bool loadPreset (int bank, int index) = 0;
        // A new block holding the processor's current state block.
        virtual std::unique_ptr<juce::MemoryBlock> getCurrentState() = 0;
        virtual void importPreset() = 0;
        virtual void exportPreset() = 0;
        virtual void deletePreset (int bank, int index) = 0;
    };

    // The full-size click catcher behind the open browser: dims the editor and closes the
    // browser on a press.
    class Background : public juce::Component
    {
    public:
        explicit Background (BackgroundPlateDelegate* d) : delegate (d) {}

        void mouseDown (const juce::MouseEvent&) override;
        void paint (juce::Graphics& g) override;

    private:
        BackgroundPlateDelegate* delegate;
    };

    PresetManagerView (PresetLibrary* library, juce::Component* parent, Delegate* delegate, PresetBarStyle style);
    ~PresetManagerView() override;

    // Shows the bank's presets with the library's current preset marked, and refreshes the
    // bar and the panel.
    void selectBank (int bank);
    void showPreset (const PresetRecord& record);
    // After an import: the bar shows the imported (invalid) preset and no row is marked.
    void showImportedPreset();
    // Tells the user, in one line at the foot of the browser, what could not be done.
    void showFailure (const juce::String& before, const juce::String& name, const juce::String& after);

    bool isOpen() const;
    int getShownBank() const { return shownBank; }

    // Parts of the browser, for the editor's layout and for tests.
    Background& getBackground() { return background; }
    PMList& getBankList() { return bankList; }
    PMList& getPresetList() { return presetList; }
    PMScrollableList& getBankViewport() { return bankViewport; }
    PMScrollableList& getPresetViewport() { return presetViewport; }
    PMPanel& getPanel() { return panel; }
    PMSaveAs& getSaveAsDialogue() { return saveAsDialogue; }
    PMModalDialogue& getDeleteDialogue() { return deleteDialogue; }
    PMFailureLine& getFailureLine() { return failureLine; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    // PMRevealButton::Delegate
    void openBrowser() override;
    void showNextPreset() override;
    void showPreviousPreset() override;
    bool hasNextPreset() override;
    bool hasPreviousPreset() override;

    // BackgroundPlateDelegate
    void backgroundClicked() override;

    // PMList::Delegate
    void listItemChosen (int listType, int id) override;
    void listItemDeleteRequested (int listType, int id) override;

    // PMPanel::Delegate
    void saveAsClicked() override;
    void saveClicked() override;
    void importClicked() override;
    void exportClicked() override;

    // PMSaveAs::Delegate
    bool presetNameExists (int bank, const juce::String& name) override;
    PresetNameRule::NameCheck checkPresetName (const juce::String& name) override;
    void closeSaveAs() override;
    void commitSaveAs (int bank, const juce::String& name, juce::MemoryBlock& state, bool replaceExisting) override;

    // PMModalDialogue::Delegate
    void dialogueAnswered (int result, int bank, int index) override;

private:
    void stepTo (const PresetRecord& record);
    bool isCurrentPreset (const PresetRecord& record, const PresetRecord& current) const;
    // Marks the current preset's row, or none when the current preset is not shown.
    void markCurrentPreset (bool scrollIntoView);
    // Builds the preset list again when the library rescanned since it was built.
    void showListsAsScanned();
    void rescanUserBank();
    // The library's index of the preset a row shows; -1 when it is no longer listed.
    int findRowPreset (int row) const;

    PMModalDialogue deleteDialogue;
    PMSaveAs saveAsDialogue;
    Delegate* delegate = nullptr;

public:
    // The preset bar: the editor adds it to its content area and places it.
    PMRevealButton presetBar;

private:
    Background background;
    PMScrollableList bankViewport, presetViewport;
    PMList bankList, presetList;
    PMPanel panel;
    PMFailureLine failureLine;
    int shownBank = -1;
    juce::Array<PresetRecord> shownPresets; // the records the preset list's rows show
    int shownRescanCount = -1;              // the library's rescan count when they were taken
    PresetRecord pendingDeletion;           // the preset the delete dialogue names
    PresetLibrary* library = nullptr;
    juce::Component* parent = nullptr;
    juce::Image categoryHeading, presetHeading;
    juce::Image frameTop, frameLeft, frameRight, frameBottom, frameTopLeft, frameTopRight, frameBottomLeft,
        frameBottomRight, frameCentre;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManagerView)
};
