#pragma once

#include "presets/PresetLibrary.h"
#include "presets/browser/PresetFileChooser.h"
#include "presets/browser/PresetManagerController.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/presets/PresetTestFolder.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <deque>
#include <memory>
#include <vector>

namespace browsertest
{
// The editor's side of the preset manager, over a real processor: the state block goes
// through the processor's own writer and reader.
class FakeDataProvider : public PresetManagerController::PresetDataProvider
{
public:
    explicit FakeDataProvider (TavokAudioProcessor& p) : processor (p) {}

    std::unique_ptr<juce::MemoryBlock> getPresetState() override;
    void setPresetState (const void* data, int size) override;
    juce::Component* getBrowserParent() override { return &editor; }
    juce::AudioProcessorEditor* getOwningEditor() override { return nullptr; }

    TavokAudioProcessor& processor;
    juce::Component editor; // stands in for the editor the browser opens in
    int statesRead = 0;
    int statesWritten = 0;
};

// A file chooser whose answers the test gives: each request waits until answered, as a
// real chooser waits for the user.
class ScriptedChooser : public PresetFileChooser
{
public:
    struct Request
    {
        bool forImport;
        Callback callback;
    };

    void chooseFileToImport (Callback done) override { requests.push_back ({ true, std::move (done) }); }
    void chooseExportTarget (Callback done) override { requests.push_back ({ false, std::move (done) }); }

    // Answers the oldest request with the file (an empty one cancels). False when none waits.
    bool answer (const juce::File& file);
    bool hasPending() const { return ! requests.empty(); }

    std::deque<Request> requests;
};

// 55 distinct values, exactly representable, none equal to a parameter's default.
std::vector<float> distinctValues (float offset = 0.0f);

// A preset file: header and a state block of the given values.
juce::MemoryBlock makePresetFileOf (const std::vector<float>& values);

void expectParameters (TavokAudioProcessor& processor, const std::vector<float>& values);
std::vector<float> parameterValues (TavokAudioProcessor& processor);

// The browser as the editor holds it: a processor, a library over a temporary product
// folder, the provider, a scripted chooser and the controller, in an editor-sized parent.
class BrowserFixture : public widgettest::GuiTest
{
protected:
    // Builds everything over the folders set up so far; the view gets the wide layout's
    // bounds unless narrow.
    void build (bool narrow = false);

    // The rows of a list, "name" or "name*" when selected, joined with "|".
    static juce::String rows (PMList& list);

    void click (juce::Component& c);

    // The view's delegates, as its widgets call them.
    PresetManagerView& view() { return controller->getView(); }
    PMRevealButton::Delegate& bar() { return view(); }

    // A click on a row: the list selects it, then tells the view.
    void chooseBank (int bank) { view().getBankList().itemChosen (bank); }
    void choosePreset (int index) { view().getPresetList().itemChosen (index); }
    PMPanel::Delegate& panel() { return view(); }

    void addPreset (const juce::File& folder, const juce::String& fileName, const std::vector<float>& values);

    PresetTestFolder folder;
    std::unique_ptr<TavokAudioProcessor> processor;
    std::unique_ptr<PresetLibrary> library;
    std::unique_ptr<FakeDataProvider> provider;
    ScriptedChooser* chooser = nullptr;
    std::unique_ptr<PresetManagerController> controller;

    void TearDown() override;
};
} // namespace browsertest
