#pragma once

#include "editor/ControlTable.h"
#include "editor/InstrumentBackground.h"
#include "editor/LayoutTables.h"
#include "editor/LumoraEditor.h"
#include "editor/ValueTexts.h"

#include <array>
#include <memory>
#include <vector>

class DelayKnob;
class LumoraADSR;
class LumoraKnob2;
class LumoraPopupList;
class LumoraXYPad;
class MVBackgroundElement;
class TavokAudioProcessor;

// The instrument's editor: one control for each of the 55 parameters on four pages
// (oscillator, LFO and filter, effects, master), built from the control table and placed
// by the two layout tables; the value texts; the strokes and captions that tie the
// controls together on the background; and the tempo controls dimmed while they follow
// the host's tempo.
class TavokAudioProcessorEditor : public LumoraEditor,
                                  private ValueTexts::Source
{
public:
    explicit TavokAudioProcessorEditor (TavokAudioProcessor& processor);
    ~TavokAudioProcessorEditor() override;

    // The LFO's speed and the delay's tempo are dimmed while their host-sync switch is on.
    void timerTick() override;
    juce::String formatParameterValue (int index, float normalisedValue) override;
    juce::String getParameterTextTemplate (int index) override;
    float getValuePopupOffset (juce::Component* widget) override;
    // The tempo knob shows its own number: no popup for it.
    bool showValuePopupWhileDragging (int index) override;
    void layoutLarge() override;
    void layoutSmall() override;

    void paintBackground (juce::Graphics& g, float width, float height) override;
    void paintWheelGroup (juce::Graphics& g);

    juce::String xyPadText (LumoraXYPad* pad);
    juce::String envelopeText();

    // The page of a control, in tab order.
    juce::Component& getPage (EditorControls::Page page) noexcept { return pages[(size_t) page]; }
    // The component a row of the control table places: the widget, or for a note-length
    // list the button on its page.
    juce::Component& getControl (int row) const;
    // The widget of a row itself (a note-length list, not its button).
    juce::Component& getWidget (int row) const { return *widgets[(size_t) row - 1]; }
    MVBackgroundElement* getElement (int row) const;
    // The bounds of the controls the background drawing ties together, as now laid out.
    InstrumentBackgroundGeometry getBackgroundGeometry() const;

private:
    void setUpControl (const EditorControls::Control& control, const TextStyle& titleStyle);
    void applyLayout (const EditorLayouts::Layout& layout);
    void place (const EditorControls::Control& control, const EditorLayouts::Placement& placement);

    // ValueTexts::Source
    ValueTexts::PadValues getPadValues (ValueTexts::Pad pad) override;
    ValueTexts::EnvelopeValues getEnvelopeValues() override;
    ValueTexts::Pad padKindOf (const juce::Component* widget) const;

    template <typename Widget>
    Widget& widgetAt (int row) const
    {
        return static_cast<Widget&> (getWidget (row));
    }

    std::array<juce::Component, EditorControls::pageCount> pages;
    // One widget per row of the control table, in row order.
    std::vector<std::unique_ptr<juce::Component>> widgets;
    juce::Image arrowsImage;
    juce::Image arrows2Image;
    // A note-length button's size: half the first item picture's pixel size.
    juce::Rectangle<int> noteButtonSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TavokAudioProcessorEditor)
};
