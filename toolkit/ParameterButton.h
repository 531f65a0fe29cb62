#pragma once

#include "toolkit/MVButton.h"
#include "toolkit/MVParameterComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The note-length picker's button on the page: a parameter widget that turns its value into
// one of the six note lengths and tells its item delegate, which puts that item's pictures
// on the inner button. The inner button, a child that always fills it, takes the clicks.
class ParameterButton : public MVParameterComponent
{
public:
    class Delegate
    {
    public:
        virtual ~Delegate() = default;
        virtual void parameterButtonChanged (ParameterButton* button, int item) = 0;
    };

    ParameterButton();

    // Stores the value and tells the item delegate the note length it selects: the one the
    // engine plays (noteLengthIndexOfNormalised).
    void setValueAndRepaint (float newValue) override;

    void setItemDelegate (Delegate* newDelegate) noexcept { itemDelegate = newDelegate; }
    MVButton& getInnerButton() noexcept { return innerButton; }

    void resized() override;

private:
    Delegate* itemDelegate = nullptr;
    MVButton innerButton;

    JUCE_DECLARE_NON_COPYABLE (ParameterButton)
};
