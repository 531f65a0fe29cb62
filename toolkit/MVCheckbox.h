#pragma once

#include "toolkit/MVBackgroundElement.h"
#include "toolkit/MVParameterComponent.h"
#include "toolkit/MVSwitchButton.h"
#include "toolkit/ParameterGesture.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

// A parameter shown as on (0.5 or more) or off through an inner switch; each toggle is
// one complete gesture that sets the parameter to exactly 1 or 0.
class MVCheckbox : public MVParameterComponent,
                   public MVBackgroundElement,
                   public MVSwitchButton::Delegate
{
public:
    MVCheckbox();

    void setValue (float newValue, bool repaintNow) override;
    void setValueAndRepaint (float newValue) override;
    void setValueFor (int parameterIndex, float newValue) override;

    void switchButtonToggled (MVSwitchButton* button, bool isOn) override;

    MVSwitchButton& getSwitch() noexcept { return switchButton; }

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void resized() override;

protected:
    MVSwitchButton switchButton;

private:
    ParameterGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE (MVCheckbox)
};

// The check box of the instrument's window: archive pictures, a label beside it, and a
// compact placement (a 32 x 32 box, the label pulled 16 background pixels closer).
class LumoraCheckbox : public MVCheckbox
{
public:
    // The plain face's side, drawn when the pictures are missing.
    static constexpr float plainFaceSize = 20.0f;

    LumoraCheckbox() = default;
    ~LumoraCheckbox() override = default;

    void setup (int newParameterIndex, MVParameterDelegate* newDelegate, AssetArchive& archive,
                juce::String label, int labelPosition);

    void placeCompact (int x, int y);

    // The offset the compact placement uses; reset it to derive it again from the label.
    void resetCompactOffset() noexcept;
    juce::Point<float> getCompactOffset() const noexcept { return compactOffset; }

private:
    juce::Point<float> compactOffset;
    bool compactApplied = false;
};
