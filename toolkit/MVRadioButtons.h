#pragma once

#include "toolkit/MVBackgroundElement.h"
#include "toolkit/MVParameterComponent.h"
#include "toolkit/ParameterGesture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// Told which radio button was clicked, by the button's id.
class MVRadioButtonDelegate
{
public:
    virtual ~MVRadioButtonDelegate() = default;
    virtual void radioButtonClicked (int id) = 0;
};

// One parameter shown as a choice among up to ten buttons. The value selects the button
// that is on (by the index mode); a click on another button sets that button's value,
// reported as one complete gesture.
class MVRadioButtons : public MVParameterComponent,
                       public MVRadioButtonDelegate,
                       public MVBackgroundElement
{
public:
    static constexpr int maxButtons = 10;

    // A picture button with a normal, an on and a pressed picture; reports a click on a
    // button that is not on to its delegate. Also the tab bar's button.
    class RadioButton : public juce::Component,
                        public MVBackgroundElement
    {
    public:
        RadioButton() = default;

        void setImages (juce::Image normal, juce::Image onImage, juce::Image pressed);
        void setId (int newId) noexcept { id = newId; }
        int getId() const noexcept { return id; }
        void setOn (bool shouldBeOn) noexcept { on = shouldBeOn; }
        bool isOn() const noexcept { return on; }
        bool isHovered() const noexcept { return hover; }
        bool isPressed() const noexcept { return pressed; }
        void setDelegate (MVRadioButtonDelegate* newDelegate) noexcept { delegate = newDelegate; }
        // The word the plain face shows without pictures; none shows the button's letter
        // (A for the first, B for the second...).
        void setPlainText (const juce::String& text) { plainText = text; }
        const juce::String& getPlainText() const noexcept { return plainText; }

        virtual void paintFallback (juce::Graphics& g, juce::Rectangle<float> area, int buttonId);

        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

    private:
        juce::Image normalImage;
        juce::Image onImage;
        juce::Image pressedImage;
        int id = 0;
        bool on = false;
        bool hover = false;
        MVRadioButtonDelegate* delegate = nullptr;
        bool pressed = false;
        juce::String plainText;

        JUCE_DECLARE_NON_COPYABLE (RadioButton)
    };

    MVRadioButtons();
    ~MVRadioButtons() override;

    // The button that a value selects, by the index mode.
    virtual int valueToIndex (float v) const;
    // The value that a click on button `id` sets, by the index mode.
    float indexToValue (int id) const;

    // Reads the parameter's value (or keeps the stored one without a delegate), shows it
    // and returns the button it selects.
    int refreshSelection();

    // Fills the next free slot: id = its slot number, this group as its delegate, the
    // three pictures, its size, spacing 0, made a visible child. Returns nullptr, and
    // changes nothing, when all ten slots are in use.
    RadioButton* addRadioButton (juce::Image normal, juce::Image onImage, juce::Image pressed, float width, float height);

    // slot: 0..9.
    RadioButton& getButton (int slot) noexcept
    {
        jassert (slot >= 0 && slot < maxButtons);
        return slots[(size_t) slot].button;
    }
    int getButtonCount() const noexcept { return count; }
    // The gap after a button in use; other slots are ignored.
    void setSpacing (int slot, float spacing) noexcept;

    // 0: nearest button; 1: n equal buckets; 2: a button from its own value upwards.
    void setIndexMode (int mode) noexcept { indexMode = mode; }
    int getIndexMode() const noexcept { return indexMode; }
    void setStacked (bool shouldBeStacked) noexcept { stacked = shouldBeStacked; }

    void setValueAndRepaint (float newValue) override;
    void radioButtonClicked (int id) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void resized() override;

protected:
    struct Slot
    {
        RadioButton button;
        float width = 0.0f;
        float height = 0.0f;
        float spacing = 0.0f;
    };

    bool stacked = false;
    std::array<Slot, maxButtons> slots;
    int count = 0;
    int indexMode = 0;

private:
    void showSelected (int selected);

    ParameterGesture gesture { *this };

    JUCE_DECLARE_NON_COPYABLE (MVRadioButtons)
};
