/*
 * Changes a control's enabled flag and alpha together, and only when the flag differs.
 */
#include "editor/ControlDimming.h"

void setEnabledAndDim (juce::Component& control, bool enabled, float dimAlpha)
{
    if (control.isEnabled() == enabled)
        return;

    control.setEnabled (enabled);
    control.setAlpha (enabled ? 1.0f : dimAlpha);
}
