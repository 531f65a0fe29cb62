#pragma once

#include "toolkit/BoxPieces.h"
#include "toolkit/MVBackground.h"
#include "toolkit/MVPlateView.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The base of the toolkit's pop-ups: shown on demand above a parent component, over a
// full-size plate that catches clicks outside it and closes it. While it is shown its
// parent lies in front of the parent's own siblings (pages stacked in one area), so that
// nothing of theirs covers the pop-up or takes its clicks; hiding puts the parent back.
// Its body is a box cut from one picture in nine pieces, composed with its children's
// static artwork and labels into its own background.
class MVPopupView : public juce::Component,
                    public MVBackgroundLayer,
                    public MVPlateView::Delegate,
                    public MVBackground::Delegate
{
public:
    MVPopupView();
    ~MVPopupView() override;

    void setup (juce::Component* parentComponent, juce::Image box, juce::Colour plateColour, juce::Colour boxColour);
    void setBoxImage (juce::Image box);

    virtual void show();
    virtual void hide();

    bool hasBoxImage() const noexcept { return hasBox; }
    float getCornerSize() const noexcept { return cornerSize; }
    juce::Colour getBoxColour() const noexcept { return boxColour; }
    const BoxPieces& getPieces() const noexcept { return pieces; }
    MVPlateView& getPlate() noexcept { return plate; }
    MVBackground& getBackground() noexcept { return background; }

    void plateClicked() override;
    void paintBackground (juce::Graphics& g, float width, float height) override;

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    juce::Component* parent = nullptr;
    MVPlateView plate;
    MVBackground background;
    bool hasBox = false;
    juce::Colour boxColour { 0x00000000 };
    BoxPieces pieces;
    float cornerSize = 5.0f;
    bool showPlate = false;

private:
    void raiseParent();
    void lowerParent();

    // The sibling that lay just above the parent before showing raised it; null when the
    // parent already lay in front.
    juce::Component::SafePointer<juce::Component> siblingAboveParent;
    juce::Component::SafePointer<juce::Component> raisedParent;

    JUCE_DECLARE_NON_COPYABLE (MVPopupView)
};
