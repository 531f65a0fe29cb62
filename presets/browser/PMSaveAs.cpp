#include "presets/browser/PMSaveAs.h"

#include "presets/PresetLibrary.h"
#include "presets/browser/BrowserAssets.h"

PMSaveAs::PMSaveAs (Delegate* d) : headingImage (BrowserAssets::loadPicture ("pm_heading_preset_name")), delegate (d)
{
    const auto cancel = BrowserAssets::loadPicture ("pm_cancel_default");
    cancelButton.setImages (cancel, BrowserAssets::loadPicture ("pm_cancel_mousedown"), cancel, this, { 48.0f, 24.0f });
    saveButton.setImages (BrowserAssets::loadPicture ("pm_dialog_save_default"),
                          BrowserAssets::loadPicture ("pm_dialog_save_mousedown"),
                          BrowserAssets::loadPicture ("pm_dialog_save_disabled"), this, { 56.0f, 24.0f });
    const auto overwrite = BrowserAssets::loadPicture ("pm_overwrite_default");
    overwriteButton.setImages (overwrite, BrowserAssets::loadPicture ("pm_overwrite_mousedown"), overwrite, this,
                               { 56.0f, 24.0f });

    addAndMakeVisible (cancelButton);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (overwriteButton);
    addAndMakeVisible (nameInput);

    nameInput.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::textColourId, juce::Colour (0xff3d3d3d));
    nameInput.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::shadowColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff3d3d3d));
    nameInput.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xffeeeeee));
    nameInput.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xff3d3d3d));
    nameInput.setFont (BrowserAssets::makeFont ("pm_font_overpass_regular", 18.0f));
    nameInput.addListener (this);
}

PMSaveAs::~PMSaveAs()
{
    nameInput.removeListener (this);
}

void PMSaveAs::open (int bankToSaveInto, const PresetRecord& current, std::unique_ptr<juce::MemoryBlock> stateToSave)
{
    bank = bankToSaveInto;
    state = std::move (stateToSave);
    nameInput.setText (current.name, true);
    validateName();
}

void PMSaveAs::releaseState()
{
    state.reset();
}

void PMSaveAs::validateName()
{
    const auto name = nameInput.getText();

    // A name the library would refuse is refused here the same way as one too short:
    // Save stays disabled.
    if (name.length() < 2 || ! PresetLibrary::isValidPresetName (name))
    {
        saveButton.setVisible (true);
        saveButton.setButtonEnabled (false);
        overwriteButton.setVisible (false);
    }
    else if (delegate != nullptr && delegate->presetNameExists (bank, name))
    {
        overwriteButton.setVisible (true);
        saveButton.setVisible (false);
        saveButton.setButtonEnabled (false);
    }
    else
    {
        saveButton.setVisible (true);
        saveButton.setButtonEnabled (true);
        overwriteButton.setVisible (false);
    }
}

void PMSaveAs::commit()
{
    // The state block is released after the delegate returns, whatever it did.
    if (state != nullptr && delegate != nullptr)
        delegate->commitSaveAs (bank, nameInput.getText(), *state);

    state.reset();
}

void PMSaveAs::cancel()
{
    state.reset();

    if (delegate != nullptr)
        delegate->closeSaveAs();
}

void PMSaveAs::buttonClicked (PMSimpleButton* button)
{
    if (button == &saveButton || button == &overwriteButton)
        commit();
    else if (button == &cancelButton)
        cancel();
}

void PMSaveAs::textEditorTextChanged (juce::TextEditor&)
{
    validateName();
}

void PMSaveAs::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // Return saves only where Save itself could be clicked; never over an existing preset.
    if (saveButton.isVisible() && saveButton.isButtonEnabled())
        commit();
}

void PMSaveAs::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    cancel();
}

void PMSaveAs::paint (juce::Graphics& g)
{
    const auto w = (double) getWidth(), h = (double) getHeight();
    const auto left = (float) (w / 2.0 - 100.0), fieldTop = (float) (h / 2.0 - 9.6);

    g.fillAll (juce::Colour (0xaa000000));
    g.setColour (juce::Colour (0xff333333));
    g.fillRoundedRectangle ((float) (w / 2.0 - 107.0), (float) (h / 2.0 - 28.0), 214.0f, 78.0f, 4.0f);
    g.setColour (juce::Colour (0xffeeeeee));
    g.fillRoundedRectangle (left, fieldTop, 200.0f, 24.0f, 4.0f);

    if (headingImage.isValid())
        g.drawImage (headingImage, { left, (float) (h / 2.0 - 9.6 - 11.0), 53.0f, 7.0f },
                     juce::RectanglePlacement::stretchToFit);
}

void PMSaveAs::resized()
{
    const auto left = (float) (getWidth() / 2.0 - 100.0), top = (float) (getHeight() / 2.0 - 9.6);
    const auto right = left + 200.0f;

    nameInput.setBounds (juce::roundToInt (left), juce::roundToInt (top), 200, 24);
    saveButton.setBounds ((int) (right - 56.0f), (int) (top + 29.0f), 56, 24);
    overwriteButton.setBounds ((int) (right - 56.0f), (int) (top + 29.0f), 56, 24);
    cancelButton.setBounds ((int) (right - 112.0f), (int) (top + 29.0f), 48, 24);
}
