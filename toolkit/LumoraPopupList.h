#pragma once

#include "toolkit/LumoraRadioButtons.h"
#include "toolkit/MVButton.h"
#include "toolkit/MVPopupView.h"
#include "toolkit/ParameterButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class AssetArchive;
class MVParameterDelegate;

// The note-length picker: a button on the page showing the current note length, and a
// pop-up beside it holding the six note lengths as picture radio buttons with text labels.
// A click on the button opens the pop-up on the button's page; a click on an item sets the
// parameter (one gesture) and leaves it open; a click anywhere else on the page closes it.
// The button and the grid show the note length the engine plays for the parameter's value.
class LumoraPopupList : public MVPopupView,
                        public ParameterButton::Delegate,
                        public MVButton::Delegate
{
public:
    static constexpr int itemCount = 6;
    // The size of the button on the page without its pictures: room for its note length
    // as text.
    static constexpr int plainButtonWidth = 28, plainButtonHeight = 14;
    static const char* const itemTexts[itemCount]; // "1/2", "1/4.", "1/4", "1/8.", "1/8", "1/16"

    LumoraPopupList();
    ~LumoraPopupList() override;

    // popupParent is the page that also holds the button; the owner adds the button to it.
    void setup (int parameterIndex, juce::Component* popupParent, MVParameterDelegate* delegate, AssetArchive& archive);

    // Sizes the grid and places the pop-up beside the button: 1 pixel right of the button
    // (23 pixels right of its left edge with the 22-pixel pictures), or ending 1 pixel right
    // of its left edge when opensLeft; 8 pixels above it.
    void updatePopupBounds();

    // Enables or dims (60 % opacity) the button; a disabled picker does not open. Nothing
    // happens when the picker is already in that state.
    void setEnabledDimmed (bool enabled);

    // The button's item changed: its pictures become that item's.
    void parameterButtonChanged (ParameterButton* button, int item) override;

    // The button was clicked: the pop-up opens when the picker is enabled.
    void buttonClicked (MVButton* button) override;

    void paint (juce::Graphics&) override;

    ParameterButton& getButton() noexcept { return button; }
    LumoraRadioButtons& getItemGrid() noexcept { return itemGrid; }
    const juce::Image& getArrowImage() const noexcept { return arrowImage; }
    const juce::Image& getMirroredArrowImage() const noexcept { return mirroredArrowImage; }

    // The rectangle the arrow is drawn into, at the edge toward the button.
    juce::Rectangle<float> getArrowArea() const;

    bool opensLeft = false;

private:
    juce::Image arrowImage;
    std::array<juce::Image, itemCount> offImages, onImages, pressedImages;
    ParameterButton button;
    LumoraRadioButtons itemGrid;
    juce::Image mirroredArrowImage;

    JUCE_DECLARE_NON_COPYABLE (LumoraPopupList)
};
