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

    // A click on the current preset's row loads it again: the way back to the stored sound
    // after edits.
    presetList.setSelectedRowsChoosable (true);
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

    // Each row stands for the record it shows: its id is the record's place in
    // shownPresets, and the record is looked up by its file when the row is used.
    shownPresets = library->getPresetsInBank (bank);
    shownRescanCount = library->getRescanCount();
    const auto current = library->getCurrentPreset();

    presetList.clearItems();

    for (int row = 0; row < shownPresets.size(); ++row)
    {
        const auto& record = shownPresets.getReference (row);
        presetList.addItem (record.name, row, record.user, isCurrentPreset (record, current));
    }

    showPreset (current);

    presetViewport.updateContent (bank == old);
    presetList.resized();

    // In another bank, the marked preset is brought into view.
    if (bank != old && bank == current.bank && current.valid)
        presetViewport.scrollToShowRow (current.index);
}

bool PresetManagerView::isCurrentPreset (const PresetRecord& record, const PresetRecord& current) const
{
    return current.valid && current.bank == shownBank && current.path == record.path;
}

void PresetManagerView::markCurrentPreset (bool scrollIntoView)
{
    const auto current = library != nullptr ? library->getCurrentPreset() : PresetRecord();
    int marked = -1;

    for (int row = 0; row < shownPresets.size(); ++row)
        if (isCurrentPreset (shownPresets.getReference (row), current))
            marked = row;

    presetList.setSelectedItem (marked);

    if (marked >= 0 && scrollIntoView)
        presetViewport.scrollToShowRow (marked);
}

void PresetManagerView::showListsAsScanned()
{
    if (library != nullptr && library->getRescanCount() != shownRescanCount)
        selectBank (shownBank);
}

void PresetManagerView::rescanUserBank()
{
    if (library == nullptr)
        return;

    library->rescanBank (library->getUserBankIndex());
    showListsAsScanned();
}

int PresetManagerView::findRowPreset (int row) const
{
    if (library == nullptr || ! juce::isPositiveAndBelow (row, shownPresets.size()))
        return -1;

    return library->findPresetFile (shownBank, shownPresets.getReference (row).path);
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

    // Another instance may have saved or deleted user presets since the last scan.
    rescanUserBank();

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

    if (! delegate->loadPreset (record.bank, record.index))
        return;

    library->selectPresetAt (record.bank, record.index);

    if (record.bank != shownBank)
    {
        selectBank (record.bank); // the preset list is rebuilt with the new preset marked
    }
    else
    {
        showPreset (library->getCurrentPreset());
        markCurrentPreset (true); // the step may lead out of sight
    }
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
    return library != nullptr && library->hasPreviousPreset();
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

    if (library == nullptr || delegate == nullptr || ! juce::isPositiveAndBelow (id, shownPresets.size()))
        return;

    const auto index = findRowPreset (id);

    if (index >= 0 && delegate->loadPreset (shownBank, index))
    {
        library->selectPresetAt (shownBank, index);
        showPreset (library->getCurrentPreset());
    }
    else
    {
        showFailure ("Could not load \"", shownPresets.getReference (id).name, "\".");
    }

    // The marked row is the current preset's, whether or not the chosen one loaded.
    markCurrentPreset (false);
}

void PresetManagerView::listItemDeleteRequested (int listType, int id)
{
    if (listType != presetListType || library == nullptr || ! juce::isPositiveAndBelow (id, shownPresets.size()))
        return;

    failureLine.hide();
    pendingDeletion = shownPresets.getReference (id);
    deleteDialogue.show ("Delete preset?", pendingDeletion.name, shownBank, id);
}

void PresetManagerView::dialogueAnswered (int result, int bank, int)
{
    if (result != 1 || delegate == nullptr || library == nullptr)
        return;

    // The preset the dialogue named, wherever a rescan has put it since.
    const auto index = library->findPresetFile (bank, pendingDeletion.path);

    if (index >= 0)
        delegate->deletePreset (bank, index);
    else
        showFailure ("Could not delete \"", pendingDeletion.name, "\": it is no longer there.");

    showListsAsScanned();
}

//==============================================================================
void PresetManagerView::saveAsClicked()
{
    if (library == nullptr || delegate == nullptr)
        return;

    failureLine.hide();
    rescanUserBank(); // so that a name saved elsewhere meanwhile offers Overwrite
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

    // The file is written over at once. Saving rescans the bank, whose rows may then stand
    // for other places (another instance may have saved meanwhile): they are built again.
    const auto saved = state != nullptr && library->savePreset (*state, current.name, current.bank);
    showListsAsScanned();

    if (! saved)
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
    // The library's own lookup, where a name that differs only in letter case is that
    // preset, and the disk, where another instance may have saved it since the last scan.
    if (library == nullptr)
        return false;

    return library->findPreset (name, bank).valid
           || (bank == library->getUserBankIndex() && library->findUserPresetFile (name) != juce::File());
}

PresetNameRule::NameCheck PresetManagerView::checkPresetName (const juce::String& name)
{
    if (library == nullptr)
        return { PresetNameRule::NameProblem::empty };

    return library->checkPresetName (name);
}

void PresetManagerView::closeSaveAs()
{
    removeChildComponent (&saveAsDialogue);
}

void PresetManagerView::commitSaveAs (int bank, const juce::String& name, juce::MemoryBlock& state, bool replaceExisting)
{
    if (library == nullptr)
        return;

    const auto saved = library->savePreset (state, name, bank, replaceExisting);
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
