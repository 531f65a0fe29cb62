#pragma once

#include "toolkit/MVParameterComponent.h"

// The host change gesture that one widget holds open on one parameter between a press
// and its release. A host records automation from these brackets, so they must stay
// balanced whatever happens in between: end() closes only a gesture that begin() opened,
// once, through the delegate and index it was opened with, and begin() never nests.
class ParameterGesture
{
public:
    explicit ParameterGesture (MVParameterComponent& owner) noexcept : owner (owner) {}

    ParameterGesture (const ParameterGesture&) = delete;
    ParameterGesture& operator= (const ParameterGesture&) = delete;

    // Opens a gesture when a delegate is given; a gesture still open is closed first.
    void begin (MVParameterDelegate* delegate, int parameterIndex);

    // Closes the open gesture, if any; does nothing otherwise.
    void end();

    bool isOpen() const noexcept { return openDelegate != nullptr; }

    // A change that is a gesture of its own (a double-click reset, a click on a radio
    // button or a check box): began, changed, ended. Any gesture still open is closed first.
    void reportCompleteChange (MVParameterDelegate* delegate, int parameterIndex, float value);

private:
    MVParameterComponent& owner;
    MVParameterDelegate* openDelegate = nullptr;
    int openIndex = -1;
};
