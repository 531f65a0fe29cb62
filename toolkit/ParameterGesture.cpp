#include "toolkit/ParameterGesture.h"

#include <utility>

void ParameterGesture::begin (MVParameterDelegate* delegate, int parameterIndex)
{
    end();

    if (delegate == nullptr)
        return;

    openDelegate = delegate;
    openIndex = parameterIndex;
    delegate->gestureBegan (&owner, parameterIndex);
}

void ParameterGesture::end()
{
    if (openDelegate == nullptr)
        return;

    // Cleared before the call, so that a delegate reacting to the end (by disabling
    // the widget, say) cannot end the same gesture twice.
    auto* delegate = std::exchange (openDelegate, nullptr);
    delegate->gestureEnded (&owner, openIndex);
}

void ParameterGesture::reportCompleteChange (MVParameterDelegate* delegate, int parameterIndex, float value)
{
    end();

    if (delegate == nullptr)
        return;

    delegate->gestureBegan (&owner, parameterIndex);
    delegate->parameterChanged (&owner, parameterIndex, value);
    delegate->gestureEnded (&owner, parameterIndex);
}
