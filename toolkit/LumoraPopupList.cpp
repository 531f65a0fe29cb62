/*
 * Builds the note-length picker from archive pictures. setup loads the arrow, three picture sets
 * for the six items and the box picture, connects the page button and the radio grid to the same
 * parameter and delegate, and fills the grid. Changes to the button's item arrive in
 * parameterButtonChanged, which swaps its pictures; clicks arrive in buttonClicked, which
 * refreshes the grid and shows the pop-up. updatePopupBounds reads slot 0's size, which stays 0
 * until setup has added the buttons.
 */
#include "toolkit/LumoraPopupList.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/AssetCatalogue.h"
#include "toolkit/MirrorImage.h"

#include <algorithm>

namespace
{
namespace Catalogue = AssetCatalogue;

// Where the grid lies in the pop-up, and the box around it.
constexpr int gridLeft = 15, gridTop = 13;
constexpr float boxExtraWidth = 30.0f, boxExtraHeight = 20.0f;
// The pop-up beside its button: 1 pixel right of it, or reaching 1 pixel into it from the
// left, and 8 pixels higher.
constexpr int besideButton = 1, aboveButton = 8;
constexpr float arrowTop = 7.0f;
const juce::Colour plainBoxColour { 0xfff2f2f2 };
}

const char* const LumoraPopupList::itemTexts[itemCount] = { "1/2", "1/4.", "1/4", "1/8.", "1/8", "1/16" };

LumoraPopupList::LumoraPopupList() = default;

LumoraPopupList::~LumoraPopupList() = default;

void LumoraPopupList::setup (int parameterIndex, juce::Component* popupParent, MVParameterDelegate* delegate,
                             AssetArchive& archive)
{
    arrowImage = loadImageFromArchive (archive, Catalogue::Pictures::notePopupArrow);
    // The mirrored copy is made once here, so paint only picks between the two images.
    mirroredArrowImage = mirrorImageHorizontally (arrowImage);

    const auto loadItems = [&archive] (std::array<juce::Image, itemCount>& images, int state) {
        for (int item = 0; item < itemCount; ++item)
            images[(size_t) item] = loadImageFromArchive (archive, Catalogue::notePictureName (item, state).c_str());
    };

    loadItems (offImages, Catalogue::NoteState::off);
    loadItems (onImages, Catalogue::NoteState::on);
    loadItems (pressedImages, Catalogue::NoteState::pressed);

    // The box colour shows only without the box picture (which brings its own): light, so
    // that the dark item labels stay readable on it.
    MVPopupView::setup (popupParent, loadImageFromArchive (archive, Catalogue::Pictures::notePopupBox),
                        juce::Colour (0x00000000), plainBoxColour);

    button.setParameterIndex (parameterIndex);
    button.setDelegate (delegate);
    button.setItemDelegate (this);
    // The inner button starts with no picture at a 10 x 10 size, with this object as its click
    // delegate; parameterButtonChanged later gives it its item's pictures and size.
    button.getInnerButton().setup ({}, 10.0f, 10.0f, this, {});

    itemGrid.gapX = 5.0f;
    itemGrid.gapY = 25.0f;
    itemGrid.lineCount = 3;
    // With stacked set and 3 lines, the six items form 2 lines of 3.
    itemGrid.setStacked (true);
    itemGrid.setParameterIndex (parameterIndex);
    itemGrid.setDelegate (delegate);
    itemGrid.setIndexMode (2);

    for (int item = 0; item < itemCount; ++item)
        itemGrid.addButton (archive, onImages[(size_t) item], offImages[(size_t) item], pressedImages[(size_t) item],
                            itemTexts[item]);

    addAndMakeVisible (itemGrid);
    // The grid is refreshed once the buttons exist, so the current value is already marked.
    itemGrid.refreshSelection();
}

void LumoraPopupList::updatePopupBounds()
{
    // Every slot is sized from slot 0, so all items are assumed to share one size.
    const auto w0 = itemGrid.getButtonWidth (0);
    const auto h0 = itemGrid.getButtonHeight (0);
    const auto perLine = (float) itemGrid.getButtonsPerLine();
    const auto lines = (float) itemGrid.getLineCount();

    // With 3 buttons of width 20 per line and gapX 5, the width is 3 × 25 - 5 = 70, because no gap
    // follows the last button.
    const auto gridWidth = std::max (0.0f, perLine * (w0 + itemGrid.gapX) - itemGrid.gapX);
    // The height keeps a gapY after the last line as well, where that line's labels lie: with 2
    // lines of height 10 it is 2 × 35 = 70.
    const auto gridHeight = lines * (h0 + itemGrid.gapY);
    itemGrid.setBounds (gridLeft, gridTop, (int) gridWidth, (int) gridHeight);
    itemGrid.resized();

    const auto width = (int) (gridWidth + boxExtraWidth);
    const auto height = (int) (gridHeight + boxExtraHeight);
    const auto buttonPosition = button.getPosition();
    // For a 22-wide button at x = 100, opening right gives x = 123; opening left with width 100
    // gives x = 1, so the box ends at 101.
    const auto x = opensLeft ? buttonPosition.x - width + besideButton : buttonPosition.x + button.getWidth() + besideButton;
    setBounds (x, buttonPosition.y - aboveButton, width, height);
}

void LumoraPopupList::setEnabledDimmed (bool enabled)
{
    // Returning early here keeps repeated calls from resetting the alpha and enabled state on the
    // button and its inner button.
    if (isEnabled() == enabled)
        return;

    setEnabled (enabled);
    button.setAlpha (enabled ? 1.0f : 0.6f);
    button.setEnabled (enabled);
    button.getInnerButton().setEnabled (enabled);
}

void LumoraPopupList::parameterButtonChanged (ParameterButton*, int item)
{
    // item is clamped to 0..5 before each array lookup, so an out-of-range item shows the nearest
    // end item.
    const auto& face = offImages[(size_t) std::clamp (item, 0, itemCount - 1)];
    const auto& pressed = pressedImages[(size_t) std::clamp (item, 0, itemCount - 1)];
    auto& inner = button.getInnerButton();
    // The inner button takes half the picture's pixel size; an invalid face gives it 0 x 0.
    inner.setup (face, (float) face.getWidth() * 0.5f, (float) face.getHeight() * 0.5f, this, pressed);
    // Without its pictures the button shows its note length as text.
    inner.setPlainText (itemTexts[std::clamp (item, 0, itemCount - 1)]);
    inner.repaint();
}

void LumoraPopupList::buttonClicked (MVButton*)
{
    // A disabled picker ignores the click even if the button still delivers it.
    if (! isEnabled())
        return;

    // The grid is refreshed only while open: show the value as it is now.
    itemGrid.refreshSelection();
    show();
}

juce::Rectangle<float> LumoraPopupList::getArrowArea() const
{
    const auto aw = (float) arrowImage.getWidth() * 0.5f;
    const auto ah = (float) arrowImage.getHeight() * 0.5f;
    // The arrow sits at the edge facing the button: at the right edge when opening left, and at x
    // = 0 otherwise.
    return { opensLeft ? (float) getWidth() - aw : 0.0f, arrowTop, aw, ah };
}

void LumoraPopupList::paint (juce::Graphics& g)
{
    MVPopupView::paint (g);

    const auto& arrow = opensLeft ? mirroredArrowImage : arrowImage;

    if (arrow.isValid())
        g.drawImage (arrow, getArrowArea(), juce::RectanglePlacement::stretchToFit);
}
