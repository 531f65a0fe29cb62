/*
 * Builds the browser's rows and routes their clicks. Each Item reports a choice or a trash click
 * to its PMList through PMListItemDelegate. The list marks the chosen row as selected, then passes
 * both kinds of click, with its listType, to its Delegate. The list owns its rows in a vector and
 * stacks them top to bottom, rowHeight apart, whenever it is resized. A press counts as a choice
 * only if it is released inside the row, the list did not scroll in between, and the row is
 * unselected or choosable while selected.
 */
#include "presets/browser/PMList.h"

#include "presets/browser/BrowserAssets.h"

PMList::Item::Item (PMListItemDelegate* owner, juce::Font f, juce::String text, int itemId, bool trash, bool isSelected,
                    bool choosable)
    : font (std::move (f)),
      itemDelegate (owner),
      name (std::move (text)),
      id (itemId),
      hasTrashButton (trash),
      selected (isSelected),
      choosableWhenSelected (choosable)
{
    font.setHeight (13.0f);

    if (hasTrashButton)
    {
        const auto normal = BrowserAssets::loadPicture ("pm_trash_default");
        trashButton.setImages (normal, BrowserAssets::loadPicture ("pm_trash_mousedown"), normal, this, { 18.0f, 18.0f });
        addAndMakeVisible (trashButton);
    }
}

void PMList::Item::setSelected (bool shouldBeSelected)
{
    if (selected == shouldBeSelected)
        return;

    selected = shouldBeSelected;
    repaint();
}

// Where the list lies inside its scrolling container; it moves when the list scrolls.
int PMList::Item::listPosition() const
{
    if (auto* list = getParentComponent())
        return list->getY();

    return 0;
}

void PMList::Item::mouseDown (const juce::MouseEvent&)
{
    // The list's position at the press is kept so mouseUp can tell a scroll from a click.
    pressListY = listPosition();
    pressed = true;
    repaint();
}

void PMList::Item::mouseUp (const juce::MouseEvent& event)
{
    if (! pressed)
        return;

    pressed = false;

    // A press during which the list scrolled by 2 pixels or more was a scroll, not a choice.
    const auto scrolled = std::abs (pressListY - listPosition()) >= 2;

    if (getLocalBounds().contains (event.getPosition()) && (! selected || choosableWhenSelected) && ! scrolled
        && itemDelegate != nullptr)
    {
        // Choosing a row may rebuild the list this row belongs to.
        juce::Component::SafePointer<Item> self (this);
        itemDelegate->itemChosen (id);

        if (self == nullptr)
            return;
    }

    repaint();
}

void PMList::Item::paint (juce::Graphics& g)
{
    if (selected)
        g.fillAll (juce::Colour (0xff555555));

    // A long name ends in an ellipsis before the trash button, not under it.
    const auto textWidth = getWidth() - 5 - (hasTrashButton ? trashWidth : 0);
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (font);
    g.drawText (name, 5, 0, textWidth, getHeight(), juce::Justification::centredLeft, true);
}

void PMList::Item::resized()
{
    if (hasTrashButton)
        trashButton.setBounds (getWidth() - trashWidth, 0, trashWidth, getHeight());
}

void PMList::Item::buttonClicked (PMSimpleButton*)
{
    if (itemDelegate != nullptr)
        itemDelegate->itemDeleteRequested (id);
}

//==============================================================================
PMList::PMList (Delegate* d, int type)
    : font (BrowserAssets::makeFont ("pm_font_overpass_semibold", 14.0f)), listType (type), delegate (d)
{
}

PMList::~PMList()
{
    clearItems();
}

void PMList::addItem (juce::String name, int id, bool hasTrashButton, bool selected)
{
    font.setHeight (13.0f);
    // Each row takes selectedRowsChoosable as it is at this moment; a later change leaves existing
    // rows as they are.
    items.push_back (std::make_unique<Item> (this, font, std::move (name), id, hasTrashButton, selected, selectedRowsChoosable));
    addAndMakeVisible (*items.back());
}

void PMList::clearItems()
{
    // Rows are detached as children before the vector destroys them.
    for (auto& item : items)
        removeChildComponent (item.get());

    items.clear();
}

void PMList::setSelectedItem (int id)
{
    for (auto& item : items)
        item->setSelected (item->getId() == id);
}

PMList::Item* PMList::getItem (int index) const
{
    // An index outside 0 to the row count gives nullptr.
    return juce::isPositiveAndBelow (index, (int) items.size()) ? items[(size_t) index].get() : nullptr;
}

void PMList::paint (juce::Graphics& g)
{
    // Rows paint themselves; the list draws only the placeholder, and only when it has no rows.
    if (! items.empty())
        return;

    g.setColour (juce::Colour (0xff202020));
    g.setFont (font);
    g.drawText ("[EMPTY]", getLocalBounds(), juce::Justification::centred, true);
}

void PMList::resized()
{
    // Row i starts at i * 24, so the third row (i = 2) starts at y 48. The list's own height is
    // left to the owner.
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setBounds (0, (int) ((float) i * (float) rowHeight), getWidth(), rowHeight);

    repaint();
}

void PMList::itemChosen (int id)
{
    setSelectedItem (id); // selected before the owner acts, whatever it then does

    if (delegate != nullptr)
        delegate->listItemChosen (listType, id);
}

void PMList::itemDeleteRequested (int id)
{
    // Trash clicks go to the delegate without changing the selection.
    if (delegate != nullptr)
        delegate->listItemDeleteRequested (listType, id);
}
