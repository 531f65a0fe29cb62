#pragma once

#include "toolkit/LumoraPlate.h"
#include "toolkit/MVBackgroundElement.h"
#include "toolkit/MVParameterComponent.h"
#include "toolkit/ParameterGesture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class AssetArchive;

// The envelope editor: the amplitude envelope drawn as a curve with three handles, editing
// attack, decay, sustain and release at once (parameter index -2). Dragging a handle
// sideways changes its time; dragging up or down changes the sustain level. It keeps no
// copy of the four values: it reads and writes them through its delegate by their own
// indices, which it reports with every change and gesture. It lies on a plate of its own,
// drawn with its label into the composed background.
class LumoraADSR : public MVParameterComponent,
                   public MVBackgroundElement
{
public:
    // The time segment a press grabbed.
    enum DragMode
    {
        none = 0,
        attack = 1,
        decay = 2,
        release = 3
    };

    // The curve's corner points for a widget of the given size and normalised values.
    struct Geometry
    {
        juce::Rectangle<float> curveArea; // 17 pixels inside left, right and bottom, 29 at the top
        juce::Point<float> start, peak, decayEnd, releaseStart, end;
        float attackWidth, decayWidth, releaseWidth;
    };

    LumoraADSR();
    ~LumoraADSR() override;

    void setup (MVParameterDelegate* newDelegate, AssetArchive& archive);

    // The delegate's value for any index (0 without a delegate).
    float getValueFor (int index) const override;

    // Reads the four values; repaints when any differs from the last refresh. Never reports.
    bool refreshFromDelegate (bool notify) override;

    static Geometry computeGeometry (float width, float height, float a, float d, float s, float r);
    Geometry getGeometry() const;

    // The segments a press at x grabs: a drag mode, and whether the sustain is grabbed.
    DragMode timeZoneAt (int x) const;
    bool isInSustainZone (int x) const;

    DragMode getDragMode() const noexcept { return dragMode; }
    bool isSustainGrabbed() const noexcept { return sustainGrabbed; }
    const LumoraPlate& getPlate() const noexcept { return plate; }

    int attackIndex = 3, decayIndex = 4, sustainIndex = 5, releaseIndex = 6;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    // The plate's panel over this widget's whole area.
    void drawExtra (juce::Graphics& g, juce::Rectangle<float> area, juce::Point<float> origin) override;

private:
    void drawEnvelope (juce::Graphics& g, const Geometry& geometry);
    int timeIndex() const noexcept;

    LumoraPlate plate;
    juce::Point<float> lastMousePosition;
    DragMode dragMode = none;
    bool sustainGrabbed = false;
    juce::Image handleImage;
    juce::Image activeHandleImage;
    juce::Colour curveColour { 0xff4c4e51 };
    std::array<float, 4> cachedValues { -1.0f, -1.0f, -1.0f, -1.0f };

    // One gesture for the grabbed time and one for the grabbed sustain.
    ParameterGesture timeGesture { *this };
    ParameterGesture sustainGesture { *this };

    JUCE_DECLARE_NON_COPYABLE (LumoraADSR)
};
