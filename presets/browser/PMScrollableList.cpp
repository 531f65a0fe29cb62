/*
 * Wraps one PMList in a viewport that scrolls vertically only. setList hands the list to the
 * viewport without ownership and gives the vertical scrollbar a look and feel of its own.
 * updateContent sizes the list from its row count, and every resize calls it, returning the view
 * to the top. scrollToShowRow moves the view just far enough to bring the row's top or bottom edge
 * into view.
 */
#include "presets/browser/PMScrollableList.h"

PMScrollableList::PMScrollableList() : juce::Viewport (juce::String()) {}

PMScrollableList::~PMScrollableList()
{
    // A look and feel must outlive the components that use it.
    getVerticalScrollBar().setLookAndFeel (nullptr);
}

void PMScrollableList::setList (PMList* listToShow)
{
    setScrollBarsShown (true, false, false, false);
    setScrollBarThickness (4);
    list = listToShow;
    // false: the viewport does not delete the list.
    setViewedComponent (list, false);
    getVerticalScrollBar().setLookAndFeel (&lookAndFeel);

    // The scrollbar's own look and feel carries its colours, so no other scrollbar in the
    // process changes with it.
    lookAndFeel.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0x00000000));
    lookAndFeel.setColour (juce::ScrollBar::trackColourId, juce::Colour (ScrollerLookAndFeel::trackColour));
    lookAndFeel.setColour (juce::ScrollBar::thumbColourId, juce::Colour (ScrollerLookAndFeel::thumbColour));
}

void PMScrollableList::updateContent (bool keepPosition)
{
    if (list == nullptr)
        return;

    const auto position = getViewPositionY();
    // With a 200-pixel view and too few rows to fill it, the list is 195 tall; with more rows, it
    // is the row count times rowHeight.
    const auto height = juce::jmax ((float) getMaximumVisibleHeight() - 5.0f, (float) list->getNumItems() * (float) PMList::rowHeight);
    list->setBounds (0, 0, getWidth() - 8, (int) height);

    setViewPosition (0, keepPosition ? position : 0);
}

void PMScrollableList::resized()
{
    // The base class runs first so that the visible height used below is current.
    juce::Viewport::resized();
    updateContent (false);
}

void PMScrollableList::scrollToShowRow (int row)
{
    // A row outside the list's items is ignored.
    if (list == nullptr || ! juce::isPositiveAndBelow (row, list->getNumItems()))
        return;

    const auto top = row * PMList::rowHeight, bottom = top + PMList::rowHeight;
    const auto shownTop = getViewPositionY(), shownBottom = shownTop + getMaximumVisibleHeight();

    // If rows were 20 tall, row 5 spans 100 to 120; with a view of 0 to 80, the view moves to
    // start at 40.
    if (top < shownTop)
        setViewPosition (0, top);
    else if (bottom > shownBottom)
        setViewPosition (0, bottom - getMaximumVisibleHeight());
}
