#pragma once

#include "toolkit/MVParameterDelegate.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The base of every widget that shows and edits host parameters. It talks to the editor
// only through its MVParameterDelegate, and the editor keeps it in step with the host
// parameter through refreshParameterComponents. Message thread only.
class MVParameterComponent : public juce::Component
{
public:
    // Parameter indices that name no single parameter.
    static constexpr int unbound = -1;           // never refreshed
    static constexpr int severalParameters = -2; // the widget binds its parameters itself

    virtual void setDelegate (MVParameterDelegate* newDelegate);

    // Stores the value; repaints the whole widget when asked.
    virtual void setValue (float newValue, bool repaintNow);

    // setValue (value, true). Widgets that map a value to their own state override this.
    virtual void setValueAndRepaint (float newValue);

    virtual float getValue() const;
    virtual void setParameterIndex (int index);
    virtual int getParameterIndex() const;

    // Per-parameter access; a widget of one parameter ignores the index.
    virtual float getValueFor (int index) const;
    virtual void setValueFor (int index, float newValue);

    // Reads the delegate's value for the bound parameter. Returns false and changes
    // nothing when the stored value already equals it; otherwise stores it through
    // setValueAndRepaint and, when notify is set, reports the value the widget stored.
    // Without a delegate there is nothing to read: false.
    virtual bool refreshFromDelegate (bool notify);

protected:
    // Tell the delegate, when there is one, that the pointer entered or left the widget.
    void reportMouseEntered();
    void reportMouseExited();

    MVParameterDelegate* delegate = nullptr;
    float value = 0.0f; // normalised, 0..1
    int parameterIndex = unbound;
};

// Refreshes, without notification, every bound parameter component among root's
// descendants. The walk does not descend into parameter components, visits hidden and
// disabled ones too, and skips children that a refresh deletes.
void refreshParameterComponents (juce::Component& root);
