/*
 * Gives every delegate operation a default. Notifications do nothing, and values and defaults read
 * 0. The name is PAR followed by the index, such as PAR3, and the display text is a fixed string.
 */
#include "toolkit/MVParameterDelegate.h"

void MVParameterDelegate::parameterChanged (MVParameterComponent*, int, float) {}
void MVParameterDelegate::mouseEntered (MVParameterComponent*, int) {}
void MVParameterDelegate::mouseExited (MVParameterComponent*, int) {}
void MVParameterDelegate::gestureBegan (MVParameterComponent*, int) {}
void MVParameterDelegate::gestureEnded (MVParameterComponent*, int) {}

juce::String MVParameterDelegate::getParameterText (int)
{
    return "strVal";
}

juce::String MVParameterDelegate::getParameterName (int index)
{
    return "PAR" + juce::String (index);
}

float MVParameterDelegate::getDefaultValue (int)
{
    return 0.0f;
}

float MVParameterDelegate::getValue (int)
{
    return 0.0f;
}
