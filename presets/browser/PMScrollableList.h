#pragma once

#include "presets/browser/PMList.h"
#include "presets/browser/ScrollerLookAndFeel.h"

// The scrolling container of one PMList: vertical scrolling only, with a 4-pixel scrollbar.
// The list is not owned.
class PMScrollableList : public juce::Viewport
{
public:
    PMScrollableList();
    ~PMScrollableList() override;

    void setList (PMList* list);

    // Sizes the list to the rows it holds (never shorter than the visible area less 5
    // pixels, so "[EMPTY]" sits in its middle), then keeps the scroll position or
    // scrolls to the top.
    void updateContent (bool keepPosition);

    // Scrolls as little as needed for the row at that position to be seen whole.
    void scrollToShowRow (int row);

    void resized() override;

private:
    ScrollerLookAndFeel lookAndFeel;
    PMList* list = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PMScrollableList)
};
