/*
 * Fills itself with its colour and forwards any press to its delegate.
 */
#include "toolkit/MVPlateView.h"

void MVPlateView::paint (juce::Graphics& g)
{
    g.fillAll (colour);
}

void MVPlateView::mouseDown (const juce::MouseEvent&)
{
    if (delegate != nullptr)
        delegate->plateClicked();
}
