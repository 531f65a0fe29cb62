#pragma once

#include "presets/PresetNameRule.h"
#include "presets/PresetRecord.h"
#include "presets/browser/PMSimpleButton.h"
#include "presets/browser/PMTextInput.h"

#include <memory>

// Asks for the name under which the current sound is saved in the user bank. It holds the
// state block to be saved from open until a commit, a cancel or the browser's closing.
// Save is offered only for a name the preset library can save, and one line under the box
// says why a name cannot be saved; a name that is already a preset of the bank (in any
// letter case, listed or on disk) offers Overwrite instead. Save never writes over a file.
class PMSaveAs : public juce::Component,
                 public PMSimpleButton::Delegate,
                 public juce::TextEditor::Listener
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual bool presetNameExists (int bank, const juce::String& name) = 0;
        // Why the name cannot be saved, or no problem.
        virtual PresetNameRule::NameCheck checkPresetName (const juce::String& name) = 0;
        virtual void closeSaveAs() = 0;
        // The dialogue keeps the state block and releases it after this returns. Only
        // Overwrite asks to replace an existing file.
        virtual void commitSaveAs (int bank, const juce::String& name, juce::MemoryBlock& state, bool replaceExisting) = 0;
    };

    explicit PMSaveAs (Delegate* delegate);
    ~PMSaveAs() override;

    // Takes over the state block and shows the current preset's name.
    void open (int bank, const PresetRecord& current, std::unique_ptr<juce::MemoryBlock> state);
    void validateName();
    // Gives up the state block, if it holds one.
    void releaseState();

    bool holdsState() const { return state != nullptr; }
    // Why Save is disabled, as the line under the box shows it; empty while it is enabled
    // or Overwrite is offered.
    const juce::String& getReason() const { return reason; }

    // The line that tells why a name cannot be saved.
    static juce::String describeNameProblem (const juce::String& name, const PresetNameRule::NameCheck& check);
    PMTextInput& getNameInput() { return nameInput; }
    PMSimpleButton& getCancelButton() { return cancelButton; }
    PMSimpleButton& getSaveButton() { return saveButton; }
    PMSimpleButton& getOverwriteButton() { return overwriteButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    void buttonClicked (PMSimpleButton* button) override;

    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override {}

private:
    void commit (bool replaceExisting);
    void cancel();
    juce::Rectangle<float> getReasonArea() const;

    juce::Image headingImage;
    juce::Font reasonFont;
    juce::String reason;
    PMTextInput nameInput;
    Delegate* delegate;
    std::unique_ptr<juce::MemoryBlock> state;
    PMSimpleButton cancelButton, saveButton, overwriteButton;
    int bank = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMSaveAs)
};
