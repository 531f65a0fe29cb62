#pragma once

#include <juce_core/juce_core.h>

class MVParameterComponent;

// What a parameter widget asks of its owner (the editor): it reports the user's gestures
// and new values, and asks for a parameter's current value, default, name and display
// text by index. Every operation has a harmless default. Message thread only.
class MVParameterDelegate
{
public:
    virtual ~MVParameterDelegate() = default;

    virtual void parameterChanged (MVParameterComponent* component, int index, float value);
    virtual void mouseEntered (MVParameterComponent* component, int index);
    virtual void mouseExited (MVParameterComponent* component, int index);
    virtual void gestureBegan (MVParameterComponent* component, int index);
    virtual void gestureEnded (MVParameterComponent* component, int index);

    // Display text of the parameter's current value.
    virtual juce::String getParameterText (int index);
    virtual juce::String getParameterName (int index);

    // Normalised values, 0..1.
    virtual float getDefaultValue (int index);
    virtual float getValue (int index);
};
