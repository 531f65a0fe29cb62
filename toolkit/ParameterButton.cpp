#include "toolkit/ParameterButton.h"

#include "engine/NoteLengths.h"

ParameterButton::ParameterButton()
{
    // Unlike the other widgets it starts at -1, so that the first refresh always shows an item.
    value = -1.0f;
    addAndMakeVisible (innerButton);
}

void ParameterButton::setValueAndRepaint (float newValue)
{
    value = newValue;

    if (itemDelegate != nullptr)
        itemDelegate->parameterButtonChanged (this, noteLengthIndexOfNormalised (newValue));
}

void ParameterButton::resized()
{
    innerButton.setBounds (getLocalBounds());
}
