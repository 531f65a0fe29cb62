#pragma once

#include "presets/browser/PMListItemDelegate.h"
#include "presets/browser/PMSimpleButton.h"

#include <memory>
#include <vector>

// A vertical list of 24-pixel rows (the banks, or the presets of one bank) with at most one
// selected row; rows of user presets carry a trash button. The owner fills it and sizes it.
class PMList : public juce::Component,
               public PMListItemDelegate
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void listItemChosen (int listType, int id) = 0;
        virtual void listItemDeleteRequested (int listType, int id) = 0;
    };

    class Item : public juce::Component,
                 public PMSimpleButton::Delegate
    {
    public:
        // A row that is choosableWhenSelected reports a click also while it is selected.
        Item (PMListItemDelegate* owner, juce::Font font, juce::String name, int id, bool hasTrashButton, bool selected,
              bool choosableWhenSelected);

        void setSelected (bool shouldBeSelected);
        bool isSelected() const { return selected; }
        int getId() const { return id; }
        const juce::String& getName() const { return name; }
        bool hasTrash() const { return hasTrashButton; }
        PMSimpleButton& getTrashButton() { return trashButton; }

        void mouseDown (const juce::MouseEvent& event) override;
        void mouseUp (const juce::MouseEvent& event) override;
        void paint (juce::Graphics& g) override;
        void resized() override;

        void buttonClicked (PMSimpleButton* button) override;

    private:
        static constexpr int trashWidth = 20;

        int listPosition() const;

        juce::Font font;
        int pressListY = 0;
        bool pressed = false;
        PMListItemDelegate* itemDelegate;
        PMSimpleButton trashButton;
        juce::String name;
        int id;
        bool hasTrashButton, selected, choosableWhenSelected;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Item)
    };

    static constexpr int rowHeight = 24;

    // listType is handed back with every call: 0 for the bank list, 1 for the preset list.
    PMList (Delegate* delegate, int listType);
    ~PMList() override;

    // Appends a row; the owner lays the list out afterwards.
    void addItem (juce::String name, int id, bool hasTrashButton, bool selected);
    void clearItems();
    // Selects the rows with that id and no other; an id no row has clears the selection.
    void setSelectedItem (int id);
    // Whether a click on the selected row is reported (for rows added afterwards); by
    // default it is ignored.
    void setSelectedRowsChoosable (bool choosable) { selectedRowsChoosable = choosable; }

    int getNumItems() const { return (int) items.size(); }
    Item* getItem (int index) const;
    int getListType() const { return listType; }
    const juce::Font& getFont() const { return font; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    void itemChosen (int id) override;
    void itemDeleteRequested (int id) override;

private:
    juce::Font font;
    int listType;
    Delegate* delegate;
    bool selectedRowsChoosable = false;
    std::vector<std::unique_ptr<Item>> items;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMList)
};
