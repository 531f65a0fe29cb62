/*
 * Holds a widget's value and parameter index and mediates with its delegate. Values are read back
 * through refreshFromDelegate, and pointer entry and exit are forwarded when a delegate is set.
 * refreshParameterComponents walks a component tree and applies refreshFromDelegate to each bound
 * widget it finds.
 */
#include "toolkit/MVParameterComponent.h"

void MVParameterComponent::setDelegate (MVParameterDelegate* newDelegate)
{
    delegate = newDelegate;
}

void MVParameterComponent::setValue (float newValue, bool repaintNow)
{
    value = newValue;

    if (repaintNow)
        repaint();
}

void MVParameterComponent::setValueAndRepaint (float newValue)
{
    setValue (newValue, true);
}

float MVParameterComponent::getValue() const
{
    return value;
}

void MVParameterComponent::setParameterIndex (int index)
{
    parameterIndex = index;
}

int MVParameterComponent::getParameterIndex() const
{
    return parameterIndex;
}

float MVParameterComponent::getValueFor (int) const
{
    return getValue();
}

void MVParameterComponent::setValueFor (int, float newValue)
{
    setValueAndRepaint (newValue);
}

void MVParameterComponent::reportMouseEntered()
{
    if (delegate != nullptr)
        delegate->mouseEntered (this, parameterIndex);
}

void MVParameterComponent::reportMouseExited()
{
    if (delegate != nullptr)
        delegate->mouseExited (this, parameterIndex);
}

bool MVParameterComponent::refreshFromDelegate (bool notify)
{
    if (delegate == nullptr)
        return false;

    const auto current = delegate->getValue (parameterIndex);

    // The comparison is exact: a stored value equal to the delegate's is left alone and nothing is
    // repainted.
    if (current == value)
        return false;

    setValueAndRepaint (current);

    // The value reported is the member as it stands after setValueAndRepaint, which an override
    // may have mapped, not the delegate's raw reading.
    if (notify)
        delegate->parameterChanged (this, parameterIndex, value);

    return true;
}

void refreshParameterComponents (juce::Component& root)
{
    // A copy of the children, held weakly: a refresh may add, remove or delete components.
    juce::Array<juce::Component::SafePointer<juce::Component>> children;

    for (auto* child : root.getChildren())
        children.add (child);

    for (auto& child : children)
    {
        if (child == nullptr)
            continue;

        if (auto* parameterComponent = dynamic_cast<MVParameterComponent*> (child.getComponent()))
        {
            // Only unbound is skipped; a widget using severalParameters is still asked to refresh.
            if (parameterComponent->getParameterIndex() != MVParameterComponent::unbound)
                parameterComponent->refreshFromDelegate (false);
        }
        else
        {
            refreshParameterComponents (*child);
        }
    }
}
