/*
 * Runs the save-as dialogue. open stores the target bank, takes ownership of the state block, puts
 * the current name in the box and validates it. Every edit runs validateName, which asks the
 * delegate whether the name can be saved and whether it exists. It then sets the reason line and
 * shows either Save, enabled or disabled, or Overwrite in the same spot. commit checks once more
 * for Save but not for Overwrite, then hands the block to commitSaveAs and drops it. cancel drops
 * the block and calls closeSaveAs; Return and Escape in the box lead to commit and cancel.
 */
#include "presets/browser/PMSaveAs.h"

#include "presets/browser/BrowserAssets.h"

PMSaveAs::PMSaveAs (Delegate* d)
    : headingImage (BrowserAssets::loadPicture ("pm_heading_preset_name")),
      reasonFont (BrowserAssets::makeFont ("pm_font_overpass_regular", 13.0f)),
      delegate (d)
{
    const auto cancel = BrowserAssets::loadPicture ("pm_cancel_default");
    cancelButton.setImages (cancel, BrowserAssets::loadPicture ("pm_cancel_mousedown"), cancel, this, { 48.0f, 24.0f });
    // Save has a disabled picture of its own, since it is the one button here that validateName
    // disables.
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

    // A transparent editor lets the light rounded field drawn in paint show through behind the
    // text.
    nameInput.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::textColourId, juce::Colour (0xff3d3d3d));
    nameInput.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::shadowColourId, juce::Colour (0x00000000));
    nameInput.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff3d3d3d));
    nameInput.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xffeeeeee));
    nameInput.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xff3d3d3d));
    nameInput.setFont (BrowserAssets::makeFont ("pm_font_overpass_regular", 18.0f));
    // Removed again in the destructor.
    nameInput.addListener (this);
}

PMSaveAs::~PMSaveAs()
{
    nameInput.removeListener (this);
}

void PMSaveAs::open (int bankToSaveInto, const PresetRecord& current, std::unique_ptr<juce::MemoryBlock> stateToSave)
{
    bank = bankToSaveInto;
    // Any block still held from an earlier open is released by this assignment.
    state = std::move (stateToSave);
    nameInput.setText (current.name, true);
    // Validated here so that the buttons and the reason line match the name as soon as the
    // dialogue opens.
    validateName();
}

void PMSaveAs::releaseState()
{
    state.reset();
}

juce::String PMSaveAs::describeNameProblem (const juce::String& name, const PresetNameRule::NameCheck& check)
{
    using Problem = PresetNameRule::NameProblem;

    switch (check.problem)
    {
        case Problem::none:
            return {};
        case Problem::empty:
            return "Type a name for the preset.";
        case Problem::spaceAtEdge:
            return "A name cannot begin or end with a space.";
        case Problem::dotAtEdge:
            return "A name cannot begin or end with a dot.";
        case Problem::unusableCharacter:
            // A negative character stands for bytes that are not text.
            if (check.character < 0)
                return "A name cannot hold bytes that are no text.";
            // For example, 0x09 or 0x85 gets the control-character line, while a printable
            // character such as '/' is quoted in the message.
            if (check.character < 0x20 || (check.character >= 0x7F && check.character <= 0x9F))
                return "A name cannot hold tabs or other control characters.";
            return "A name cannot hold \"" + juce::String::charToString ((juce::juce_wchar) check.character) + "\".";
        case Problem::deviceName:
            // Only the part before the first dot is named, with trailing spaces cut: "abc .x"
            // gives "abc".
            return "\"" + name.upToFirstOccurrenceOf (".", false, false).trimEnd()
                   + "\" is kept by Windows for a device.";
        case Problem::tooLong:
            // An excess of 1 reads "take off 1 character."; an excess of 3 reads "take off 3
            // characters.".
            return "Too long: take off " + juce::String ((int) check.excess)
                   + (check.excess == 1 ? " character." : " characters.");
    }

    // Reached only for a problem value outside the cases above.
    return {};
}

void PMSaveAs::validateName()
{
    const auto name = nameInput.getText();
    // With no delegate, the name counts as empty, so Save stays disabled.
    auto check = delegate != nullptr ? delegate->checkPresetName (name) : PresetNameRule::NameCheck { PresetNameRule::NameProblem::empty };
    auto newReason = describeNameProblem (name, check);

    // A name of one character is refused as well; the library would save it.
    if (newReason.isEmpty() && name.length() < 2)
        newReason = "A name needs two characters or more.";

    // A repaint is needed only when the line under the box changes.
    if (newReason != reason)
    {
        reason = newReason;
        repaint();
    }

    // A name the library would refuse is refused here the same way as one too short:
    // Save stays disabled.
    if (reason.isNotEmpty())
    {
        saveButton.setVisible (true);
        saveButton.setButtonEnabled (false);
        overwriteButton.setVisible (false);
    }
    else if (delegate != nullptr && delegate->presetNameExists (bank, name))
    {
        // Save is hidden and also disabled, so Return, which checks both, cannot save over the
        // existing preset.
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

void PMSaveAs::commit (bool replaceExisting)
{
    // Save looks at the disk once more: a preset of that name saved elsewhere since the
    // last keystroke turns Save into Overwrite instead of being written over.
    if (! replaceExisting)
    {
        // The check may have switched to Overwrite or found a problem, hence the test of Save
        // right after it.
        validateName();

        if (! saveButton.isVisible() || ! saveButton.isButtonEnabled())
            return;
    }

    // The state block is released after the delegate returns, whatever it did.
    if (state != nullptr && delegate != nullptr)
        delegate->commitSaveAs (bank, nameInput.getText(), *state, replaceExisting);

    // The block is dropped even when there was no delegate to receive it.
    state.reset();
}

void PMSaveAs::cancel()
{
    // The block is dropped before closeSaveAs, whatever the delegate does.
    state.reset();

    if (delegate != nullptr)
        delegate->closeSaveAs();
}

void PMSaveAs::buttonClicked (PMSimpleButton* button)
{
    // Overwrite is the only path that passes true.
    if (button == &saveButton || button == &overwriteButton)
        commit (button == &overwriteButton);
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
        commit (false);
}

void PMSaveAs::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // Escape drops the block and closes the dialogue, just as Cancel does.
    cancel();
}

void PMSaveAs::paint (juce::Graphics& g)
{
    const auto w = (double) getWidth(), h = (double) getHeight();
    // The field is 200 by 24, centred across and starting 9.6 pixels above the middle, as
    // nameInput is placed in resized.
    const auto left = (float) (w / 2.0 - 100.0), fieldTop = (float) (h / 2.0 - 9.6);

    g.fillAll (juce::Colour (0xaa000000));
    g.setColour (juce::Colour (0xff333333));
    // The box spans h/2 - 28 to h/2 + 50, so the reason line at h/2 + 54 sits just below it.
    g.fillRoundedRectangle ((float) (w / 2.0 - 107.0), (float) (h / 2.0 - 28.0), 214.0f, 78.0f, 4.0f);
    g.setColour (juce::Colour (0xffeeeeee));
    g.fillRoundedRectangle (left, fieldTop, 200.0f, 24.0f, 4.0f);

    if (headingImage.isValid())
        g.drawImage (headingImage, { left, (float) (h / 2.0 - 9.6 - 11.0), 53.0f, 7.0f },
                     juce::RectanglePlacement::stretchToFit);

    if (reason.isNotEmpty())
    {
        // On a dark ground of its own, so that the rows behind the backdrop do not show
        // through the letters.
        const auto area = getReasonArea();
        // A 150-pixel message gets a 164-pixel ground centred in the area, never wider than the
        // area itself.
        const auto width = juce::jmin (area.getWidth(), reasonFont.getStringWidthFloat (reason) + 14.0f);
        g.setColour (juce::Colour (0xf0521f1f));
        g.fillRoundedRectangle (area.withSizeKeepingCentre (width, area.getHeight()), 3.0f);
        g.setColour (juce::Colour (0xfff2dada));
        g.setFont (reasonFont);
        // One line, squeezed to no less than 80 percent of its width before it is cut short.
        g.drawFittedText (reason, area.reduced (7.0f, 0.0f).toNearestInt(), juce::Justification::centred, 1, 0.8f);
    }
}

// Under the box, across the dialogue: the box keeps its size, and the line fits the narrow
// browser too.
juce::Rectangle<float> PMSaveAs::getReasonArea() const
{
    // For a 300 by 300 dialogue, the area runs from y 204 to y 220 and from x 8 to x 292.
    return { 8.0f, (float) (getHeight() / 2.0 + 54.0), (float) getWidth() - 16.0f, 16.0f };
}

void PMSaveAs::resized()
{
    const auto left = (float) (getWidth() / 2.0 - 100.0), top = (float) (getHeight() / 2.0 - 9.6);
    const auto right = left + 200.0f;

    nameInput.setBounds (juce::roundToInt (left), juce::roundToInt (top), 200, 24);
    saveButton.setBounds ((int) (right - 56.0f), (int) (top + 29.0f), 56, 24);
    // Overwrite shares Save's bounds; validateName keeps only one of the two visible.
    overwriteButton.setBounds ((int) (right - 56.0f), (int) (top + 29.0f), 56, 24);
    // Cancel spans right - 112 to right - 64, leaving 8 pixels before Save.
    cancelButton.setBounds ((int) (right - 112.0f), (int) (top + 29.0f), 48, 24);
}
