#pragma once

#include "toolkit/LumoraPlate.h"
#include "toolkit/MVBackgroundElement.h"
#include "toolkit/MVParameterComponent.h"
#include "toolkit/ParameterGesture.h"
#include "toolkit/TextStyle.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AssetArchive;

// Two parameters edited at once with one handle in a square field: its horizontal position
// is X, its vertical position Y (growing upwards), marked by a dashed crosshair. Bound to
// several parameters (index -2), it reports every change and gesture with the X index and
// then the Y index. It keeps its own copies of the two values, steps them while dragging
// and takes new ones from the delegate's refresh. Its plate, title and the two axis labels
// (the Y label turned a quarter turn) are drawn into the composed background.
//
// While enabled a press opens a gesture on both parameters and the release closes them;
// as with the other widgets the gestures stay balanced whatever happens in between
// (disabling or destroying the pad closes them at once).
class LumoraXYPad : public MVParameterComponent,
                    public MVBackgroundElement
{
public:
    LumoraXYPad();
    ~LumoraXYPad() override;

    void setup (int newIndexX, int newIndexY, MVParameterDelegate* newDelegate, AssetArchive& archive,
                juce::String newLabelX, juce::String newLabelY);

    // Sets X or Y by its index and repaints; another index does nothing.
    void setValueFor (int index, float newValue) override;

    // Takes each of the two values that differs from the delegate's, X first; reports it
    // when notify is set.
    bool refreshFromDelegate (bool notify) override;

    float getValueX() const noexcept { return valueX; }
    float getValueY() const noexcept { return valueY; }
    int getIndexX() const noexcept { return indexX; }
    int getIndexY() const noexcept { return indexY; }
    bool isDragging() const noexcept { return dragging; }
    juce::Point<float> getHandleSize() const noexcept { return { handleWidth, handleHeight }; }
    const LumoraPlate& getPlate() const noexcept { return plate; }

    // The handle's top-left corner: 8 pixels inside every edge at the extremes.
    juce::Point<float> getHandlePosition() const;

    // The Y label's outline, turned and placed for a pad area (x, y, W, H) in background
    // pixels, as drawExtra fills it.
    juce::Path makeYLabelPath (juce::Rectangle<float> area) const;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void enablementChanged() override;

    // The plate over the pad's area, the X label centred under the field, the Y label
    // along the left side.
    void drawExtra (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin) override;

    TextStyle axisLabelStyle;

private:
    juce::Point<int> lastMousePosition;
    bool dragging = false;
    int indexX = unbound, indexY = unbound;
    float valueX = 0.0f, valueY = 0.0f;
    float handleWidth = 0.0f, handleHeight = 0.0f;
    juce::Image activeHandleImage;
    juce::Image handleImage;
    juce::String labelX, labelY;
    LumoraPlate plate;

    ParameterGesture gestureX { *this };
    ParameterGesture gestureY { *this };

    JUCE_DECLARE_NON_COPYABLE (LumoraXYPad)
};
