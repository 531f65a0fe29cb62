#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Enables or disables a control and dims it while disabled: alpha 1 when enabled, the
// dim alpha when not. A control already in the asked state is left alone (its alpha
// too), so calling this on every timer tick costs no repaint while nothing changes.
void setEnabledAndDim (juce::Component& control, bool enabled, float dimAlpha);
