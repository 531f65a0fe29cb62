/*
 * Lays out the browser's four picture buttons in one row and passes each click on to one delegate
 * method per button. The constructor gives each button its pictures and its width in pixels, and
 * makes the panel its delegate. setCurrentPreset changes only whether Save is enabled. resized
 * pins Save and Save as to the left edge and Import and Export to the right edge, so any spare
 * width lies between the two pairs.
 */
#include "presets/browser/PMPanel.h"

#include "presets/browser/BrowserAssets.h"

namespace
{
// Button widths in pixels, and the space between neighbours on the same side.
constexpr int saveAsWidth = 72, saveWidth = 53, importWidth = 60, exportWidth = 68, gap = 8;

// A button that is never disabled shows its normal picture as the disabled one.
void dress (PMSimpleButton& button, const char* normal, const char* pressed, const char* disabled,
            PMSimpleButton::Delegate* delegate, int width)
{
    const auto normalPicture = BrowserAssets::loadPicture (normal);
    // A null disabled name makes the normal picture serve for the disabled look as well.
    button.setImages (normalPicture, BrowserAssets::loadPicture (pressed),
                      disabled != nullptr ? BrowserAssets::loadPicture (disabled) : normalPicture, delegate,
                      { (float) width, 24.0f });
}
} // namespace

PMPanel::PMPanel (Delegate* d) : delegate (d)
{
    dress (saveAsButton, "pm_saveas_default", "pm_saveas_mousedown", nullptr, this, saveAsWidth);
    dress (saveButton, "pm_save_default", "pm_save_mousedown", "pm_save_disabled", this, saveWidth);
    dress (importButton, "pm_load_default", "pm_load_mousedown", nullptr, this, importWidth);
    dress (exportButton, "pm_export_default", "pm_export_mousedown", nullptr, this, exportWidth);

    for (auto* button : { &saveAsButton, &saveButton, &importButton, &exportButton })
        addAndMakeVisible (button);
}

void PMPanel::setCurrentPreset (const PresetRecord& record)
{
    // Both flags must hold: a user preset that is not valid also disables Save.
    saveButton.setButtonEnabled (record.valid && record.user);
}

void PMPanel::resized()
{
    const auto w = getWidth(), h = getHeight();
    saveButton.setBounds (0, 0, saveWidth, h);
    // Save as starts at 53 + 8 = 61.
    saveAsButton.setBounds (saveWidth + gap, 0, saveAsWidth, h);
    exportButton.setBounds (w - exportWidth, 0, exportWidth, h);
    // With a width of 400, Export spans 332 to 400 and Import spans 264 to 324.
    importButton.setBounds (w - exportWidth - importWidth - gap, 0, importWidth, h);
}

void PMPanel::buttonClicked (PMSimpleButton* button)
{
    // With no delegate, clicks are dropped.
    if (delegate == nullptr)
        return;

    if (button == &saveAsButton)
        delegate->saveAsClicked();
    else if (button == &saveButton)
        delegate->saveClicked();
    else if (button == &importButton)
        delegate->importClicked();
    else if (button == &exportButton)
        delegate->exportClicked();
}
