/*
 * Shows a Delete or Cancel question as a child of the parent component and reports only a Delete,
 * with the bank and index that show stored. The constructor styles two centred labels and two
 * picture buttons. show fills the labels and adds the panel to the parent. buttonClicked calls
 * dialogueAnswered for Delete and then removes the panel. Cancel removes it without a report.
 * paint and resized both work from one 250 by 120 box centred on the component, so the controls
 * land inside what paint draws.
 */
#include "presets/browser/PMModalDialogue.h"

#include "presets/browser/BrowserAssets.h"

PMModalDialogue::PMModalDialogue (juce::Component* parentComponent, Delegate* d)
    : font (BrowserAssets::makeFont ("pm_font_overpass_regular", 16.0f)), parent (parentComponent), delegate (d)
{
    titleLabel.setFont (font.withHeight (22.0f));
    textLabel.setFont (font.withHeight (16.0f));
    titleLabel.setJustificationType (juce::Justification::centred);
    textLabel.setJustificationType (juce::Justification::centred);

    const auto deletePicture = BrowserAssets::loadPicture ("pm_delete_default");
    // The default picture is reused as the disabled one, and each button's picture is drawn 48 by
    // 24, centred.
    deleteButton.setImages (deletePicture, BrowserAssets::loadPicture ("pm_delete_mousedown"), deletePicture, this,
                            { 48.0f, 24.0f });
    const auto cancelPicture = BrowserAssets::loadPicture ("pm_cancel_default");
    cancelButton.setImages (cancelPicture, BrowserAssets::loadPicture ("pm_cancel_mousedown"), cancelPicture, this,
                            { 48.0f, 24.0f });

    addAndMakeVisible (deleteButton);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (titleLabel);
    addAndMakeVisible (textLabel);
}

void PMModalDialogue::show (const juce::String& title, const juce::String& text, int bankOfPreset, int indexOfPreset)
{
    // These are kept until a button answers; a second show before then replaces them.
    bank = bankOfPreset;
    index = indexOfPreset;
    titleLabel.setText (title, juce::dontSendNotification);
    textLabel.setText (text, juce::dontSendNotification);
    setVisible (true);

    // With no parent, the panel is only made visible wherever it already sits.
    if (parent != nullptr)
        parent->addAndMakeVisible (this);
}

void PMModalDialogue::buttonClicked (PMSimpleButton* button)
{
    // The delegate hears of Delete while the panel is still a child of the parent, before it is
    // removed below.
    if (button == &deleteButton && delegate != nullptr)
        delegate->dialogueAnswered (1, bank, index);

    // Clicks from any other button are ignored.
    if (button == &deleteButton || button == &cancelButton)
        if (parent != nullptr)
            parent->removeChildComponent (this);
}

void PMModalDialogue::paint (juce::Graphics& g)
{
    const auto w = (double) getWidth(), h = (double) getHeight();
    g.fillAll (juce::Colour (0xaa000000));
    g.setColour (juce::Colour (0xff333333));
    // For a 500 by 300 component, the box spans 125 to 375 across and 90 to 210 down.
    g.fillRoundedRectangle ((float) (w / 2.0 - 125.0), (float) (h / 2.0 - 60.0), 250.0f, 120.0f, 4.0f);
}

void PMModalDialogue::resized()
{
    const auto left = (float) (getWidth() / 2.0 - 125.0), top = (float) (getHeight() / 2.0 - 60.0);

    // Delete ends at left + 240 and Cancel at left + 182, both inside the 250-wide box, leaving a
    // 10-pixel gap between them.
    deleteButton.setBounds ((int) (left + 192.0f), (int) (top + 86.0f), 48, 24);
    cancelButton.setBounds ((int) (left + 134.0f), (int) (top + 86.0f), 48, 24);
    titleLabel.setBounds ((int) (left + 5.0f), (int) (top + 10.0f), 240, 20);
    textLabel.setBounds ((int) (left + 5.0f), (int) (top + 45.0f), 240, 15);
}
