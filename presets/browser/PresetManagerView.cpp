#include "presets/browser/PresetManagerView.h"

#include "presets/PresetLibrary.h"
#include "presets/browser/BrowserAssets.h"

namespace
{
constexpr int bankListType = 0, presetListType = 1;

// The lists share the width inside the frame: 40% for the banks, 60% for the presets.
double bankListWidth (double w)
{
    return (w - 32.0) * 0.4 + 8.0;
}

double presetListLeft (double w)
{
    return (w - 32.0) * 0.4 + 36.0;
}

double presetListWidth (double w)
{
    return (w - 32.0) * 0.6 - 26.0;
}

bool sameRecord (const PresetRecord& a, const PresetRecord& b)
{
    return a.bank == b.bank && a.index == b.index;
}
} // namespace

void PresetManagerView::Background::mouseDown (const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->backgroundClicked();
}

void PresetManagerView::Background::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x99000000));
}

//==============================================================================
PresetManagerView::PresetManagerView (PresetLibrary* presetLibrary, juce::Component* parentComponent, Delegate* d,
                                      PresetBarStyle style)
    : deleteDialogue (this, this),
      saveAsDialogue (this),
      presetBar (this, std::move (style)),
      background (this),
      bankList (this, bankListType),
      presetList (this, presetListType),
      panel (this),
      library (presetLibrary),
      parent (parentComponent)
{
    delegate = d;

    const auto current = library != nullptr ? library->getCurrentPreset() : PresetRecord();

    if (library != nullptr)
        for (const auto& bank : library->getBanks())
            bankList.addItem (bank.name, bank.index, false, bank.index == current.bank);

    bankViewport.setList (&bankList);
    presetViewport.setList (&presetList);
    addAndMakeVisible (bankViewport);
    addAndMakeVisible (presetViewport);

    categoryHeading = BrowserAssets::loadPicture ("pm_heading_category");
    presetHeading = BrowserAssets::loadPicture ("pm_heading_preset");
    frameTop = BrowserAssets::loadPicture ("pm_frame_top");
    frameLeft = BrowserAssets::loadPicture ("pm_frame_left");
    frameRight = BrowserAssets::loadPicture ("pm_frame_right");
    frameBottom = BrowserAssets::loadPicture ("pm_frame_bottom");
    frameTopLeft = BrowserAssets::loadPicture ("pm_frame_top_left");
    frameTopRight = BrowserAssets::loadPicture ("pm_frame_top_right");
    frameBottomLeft = BrowserAssets::loadPicture ("pm_frame_bottom_left");
    frameBottomRight = BrowserAssets::loadPicture ("pm_frame_bottom_right");
    frameCentre = BrowserAssets::loadPicture ("pm_frame_centre");

    shownBank = -1;

    if (current.valid)
    {
        shownBank = current.bank;
        selectBank (current.bank);
    }

    showPreset (current);
    addAndMakeVisible (panel);
    addChildComponent (failureLine);
}

PresetManagerView::~PresetManagerView()
{
    // A browser still open leaves the editor with the view; the members take their
    // own places out of the editor as they go.
    if (parent != nullptr)
    {
        parent->removeChildComponent (this);
        parent->removeChildComponent (&background);
    }
}

//==============================================================================
void PresetManagerView::selectBank (int bank)
{
    if (library == nullptr)
        return;

    const auto old = shownBank;

    if (bank != old)
    {
        bankList.setSelectedItem (bank);
        shownBank = bank;
        bankViewport.updateContent (false);
        // Shown without the user's choosing (a step into another bank, a refresh), the
        // bank is brought into view; a bank the user chose keeps the list where it was.
        bankViewport.scrollToShowRow (bank);
    }

    const auto records = library->getPresetsInBank (bank);
    const auto current = library->getCurrentPreset();

    presetList.clearItems();

    for (const auto& record : records)
        presetList.addItem (record.name, record.index, record.user,
                            bank == current.bank && record.index == current.index && current.valid);

    showPreset (library->getCurrentPreset());

    presetViewport.updateContent (bank == old);
    presetList.resized();

    // In another bank, the marked preset is brought into view.
    if (bank != old && bank == current.bank && current.valid)
        presetViewport.scrollToShowRow (current.index);
}

void PresetManagerView::showPreset (const PresetRecord& record)
{
    presetBar.setCurrentPreset (record);
    panel.setCurrentPreset (record);
}

void PresetManagerView::showImportedPreset()
{
    if (library != nullptr)
        showPreset (library->getCurrentPreset());

    presetList.setSelectedItem (-1);
}

void PresetManagerView::showFailure (const juce::String& before, const juce::String& name, const juce::String& after)
{
    failureLine.show (before, name, after);
}

bool PresetManagerView::isOpen() const
{
    return parent != nullptr && getParentComponent() == parent;
}

//==============================================================================
void PresetManagerView::openBrowser()
{
    if (parent == nullptr)
        return;

    background.setBounds (0, 0, parent->getWidth(), parent->getHeight());
    parent->addAndMakeVisible (background);
    parent->addAndMakeVisible (this);
}

// Steps to a neighbouring preset: it becomes the current one only once its data loaded,
// so a preset that went missing or was damaged after the scan leaves the selection, the
// bar and the sound as they were.
void PresetManagerView::stepTo (const PresetRecord& record)
{
    if (library == nullptr || delegate == nullptr || ! record.valid)
        return;

    // A step that cannot move (the next bank is empty) would only reload the current
    // preset and throw away the user's changes to it.
    if (sameRecord (record, library->getCurrentPreset()))
        return;

    if (! delegate->loadPreset (record.bank, record.index))
        return;

    library->selectPresetAt (record.bank, record.index);

    if (record.bank != shownBank)
        selectBank (record.bank); // the preset list is rebuilt with the new preset marked
    else
        showPreset (library->getCurrentPreset());
}

void PresetManagerView::showNextPreset()
{
    if (library != nullptr)
        stepTo (library->findNextPreset());
}

void PresetManagerView::showPreviousPreset()
{
    if (library != nullptr)
        stepTo (library->findPreviousPreset());
}

bool PresetManagerView::hasNextPreset()
{
    return library != nullptr && library->hasNextPreset();
}

bool PresetManagerView::hasPreviousPreset()
{
    if (library == nullptr)
        return false;

    const auto current = library->getCurrentPreset();
    return current.valid && (current.bank > 0 || current.index > 0);
}

//==============================================================================
void PresetManagerView::backgroundClicked()
{
    saveAsDialogue.releaseState();
    removeChildComponent (&saveAsDialogue);
    removeChildComponent (&deleteDialogue);
    failureLine.hide();

    if (parent != nullptr)
    {
        parent->removeChildComponent (this);
        parent->removeChildComponent (&background);
    }
}

//==============================================================================
void PresetManagerView::listItemChosen (int listType, int id)
{
    failureLine.hide();

    if (listType == bankListType)
    {
        // Choosing a bank never scrolls the bank list.
        const auto position = bankViewport.getViewPositionY();
        selectBank (id);
        bankViewport.setViewPosition (0, position);
        return;
    }

    if (library == nullptr || delegate == nullptr)
        return;

    if (delegate->loadPreset (shownBank, id))
    {
        library->selectPresetAt (shownBank, id);
        showPreset (library->getCurrentPreset());
    }
    else
    {
        showFailure ("Could not load \"", library->getPresetName (shownBank, id), "\".");
    }
}

void PresetManagerView::listItemDeleteRequested (int listType, int id)
{
    if (listType != presetListType || library == nullptr)
        return;

    failureLine.hide();
    deleteDialogue.show ("Delete preset?", library->getPresetName (shownBank, id), shownBank, id);
}

void PresetManagerView::dialogueAnswered (int result, int bank, int index)
{
    if (result == 1 && delegate != nullptr)
        delegate->deletePreset (bank, index);
}

//==============================================================================
void PresetManagerView::saveAsClicked()
{
    if (library == nullptr || delegate == nullptr)
        return;

    failureLine.hide();
    const auto current = library->getCurrentPreset();
    saveAsDialogue.open (library->getUserBankIndex(), current, delegate->getCurrentState());
    addAndMakeVisible (saveAsDialogue);
}

void PresetManagerView::saveClicked()
{
    if (library == nullptr || delegate == nullptr)
        return;

    failureLine.hide();
    const auto current = library->getCurrentPreset();
    auto state = delegate->getCurrentState();

    // The file is written over at once; the lists and the bar stay as they are.
    if (state == nullptr || ! library->savePreset (*state, current.name, current.bank))
        showFailure ("Could not save \"", current.name, "\".");
}

void PresetManagerView::importClicked()
{
    failureLine.hide();

    if (delegate != nullptr)
        delegate->importPreset();
}

void PresetManagerView::exportClicked()
{
    failureLine.hide();

    if (delegate != nullptr)
        delegate->exportPreset();
}

//==============================================================================
bool PresetManagerView::presetNameExists (int bank, const juce::String& name)
{
    // The library's own lookup: a name that differs only in letter case is that preset.
    return library != nullptr && library->findPreset (name, bank).valid;
}

void PresetManagerView::closeSaveAs()
{
    removeChildComponent (&saveAsDialogue);
}

void PresetManagerView::commitSaveAs (int bank, const juce::String& name, juce::MemoryBlock& state)
{
    if (library == nullptr)
        return;

    const auto saved = library->savePreset (state, name, bank);
    removeChildComponent (&saveAsDialogue);
    selectBank (bank);

    if (! saved)
        showFailure ("Could not save \"", name, "\".");
}

//==============================================================================
void PresetManagerView::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto draw = [&g] (const juce::Image& picture, float x, float y, float width, float height) {
        if (picture.isValid())
            g.drawImage (picture, { x, y, width, height }, juce::RectanglePlacement::stretchToFit);
    };

    draw (frameTopLeft, 0, 0, 16, 16);
    draw (frameTop, 16, 0, w - 32, 16);
    draw (frameTopRight, w - 16, 0, 16, 16);
    draw (frameRight, w - 16, 16, 16, h - 32);
    draw (frameBottomRight, w - 16, h - 16, 16, 16);
    draw (frameBottom, 16, h - 16, w - 32, 16);
    draw (frameBottomLeft, 0, h - 16, 16, 16);
    draw (frameLeft, 0, 16, 16, h - 32);
    draw (frameCentre, 16, 16, w - 32, h - 32);

    // The header band behind the panel: rounded at the top only.
    juce::Path band;
    band.addRoundedRectangle (12.0f, 12.0f, w - 24.0f, 40.0f, 2.0f, 2.0f, true, true, false, false);
    g.setColour (juce::Colour (0xff141414));
    g.fillPath (band);

    const auto wd = (double) getWidth(), hd = (double) getHeight();
    draw (categoryHeading, 19, 60, 41, 7);
    draw (presetHeading, (float) presetListLeft (wd), 60, 30, 7);

    g.setColour (juce::Colour (0xff2b2b2b));
    g.fillRoundedRectangle (19.0f, 70.0f, (float) bankListWidth (wd) + 2.0f, (float) (hd - 91.0), 2.0f);
    g.fillRoundedRectangle ((float) presetListLeft (wd), 70.0f, (float) presetListWidth (wd) + 2.0f, (float) (hd - 91.0),
                            2.0f);
}

void PresetManagerView::resized()
{
    const auto w = (double) getWidth(), h = (double) getHeight();

    if (parent != nullptr)
        background.setBounds (0, 0, parent->getWidth(), parent->getHeight());

    panel.setBounds (23, 20, getWidth() - 45, 24);
    bankViewport.setBounds (19, 71, (int) (float) bankListWidth (w), (int) (float) (h - 91.0));
    presetViewport.setBounds ((int) (float) presetListLeft (w), 71, (int) (float) presetListWidth (w), (int) (float) (h - 91.0));
    saveAsDialogue.setBounds (13, 13, getWidth() - 26, getHeight() - 26);
    deleteDialogue.setBounds (13, 13, getWidth() - 26, getHeight() - 26);

    // The failure line lies over the foot of the two lists.
    failureLine.setBounds (19, getHeight() - 21 - 26, getWidth() - 39, 24);
}
