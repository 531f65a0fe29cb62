// How far a drag moves a knob or a fader: 1 / max(60, length) per pixel along the
// control's axis, 0.45 of that on knobs, ten times finer with Alt, limited to 0..1.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/MVImageKnob.h"
#include "toolkit/MVSlider.h"

#include <memory>

using namespace widgettest;

namespace
{
enum class Kind
{
    knob,
    verticalSlider,
    horizontalSlider
};

struct DragCase
{
    Kind kind;
    int length; // along the drag axis
    int pixels; // travel in the raising direction (up, or right), split into two events
    bool fine;
    float start;
    float expected;
};

// Knob of length 40 counts as 60: 100 px give 100 x 0.45 / 60 = 0.75, at length 120 0.375, with
// Alt 0.075, and -40 px from 0.5 give 0.2. Faders drop the 0.45: 30 px over 60 give 0.5, a
// 30-pixel fader is also counted as 60, and -20 px with Alt over 100 give 0.5 - 0.02 = 0.48.
const DragCase dragCases[] = {
    { Kind::knob, 40, 100, false, 0.0f, 0.75f },
    { Kind::knob, 60, 100, false, 0.0f, 0.75f },
    { Kind::knob, 120, 100, false, 0.0f, 0.375f },
    { Kind::knob, 40, 100, true, 0.0f, 0.075f },
    { Kind::knob, 40, -40, false, 0.5f, 0.2f },
    { Kind::verticalSlider, 60, 30, false, 0.0f, 0.5f },
    { Kind::verticalSlider, 30, 30, false, 0.0f, 0.5f },
    { Kind::verticalSlider, 120, 30, false, 0.0f, 0.25f },
    { Kind::verticalSlider, 60, 30, true, 0.0f, 0.05f },
    { Kind::verticalSlider, 60, -30, false, 0.75f, 0.25f },
    { Kind::horizontalSlider, 100, 50, false, 0.0f, 0.5f },
    { Kind::horizontalSlider, 100, -20, true, 0.5f, 0.48f },
    // Clamped at the bounds.
    { Kind::knob, 40, 100, false, 0.9f, 1.0f },
    { Kind::verticalSlider, 60, -90, false, 0.2f, 0.0f },
    { Kind::horizontalSlider, 60, 200, false, 0.5f, 1.0f },
};

std::unique_ptr<MVParameterComponent> makeWidget (Kind kind, int length)
{
    // Knobs are dragged vertically, so the case length becomes the knob's height.
    if (kind == Kind::knob)
    {
        auto knob = std::make_unique<MVImageKnob>();
        knob->setBounds (0, 0, 40, length);
        return knob;
    }

    auto slider = std::make_unique<MVSlider>();
    slider->setHorizontal (kind == Kind::horizontalSlider);
    slider->setBounds (0, 0, kind == Kind::horizontalSlider ? length : 40,
                       kind == Kind::horizontalSlider ? 40 : length);
    return slider;
}

// The pointer position after moving `travel` pixels in the raising direction.
juce::Point<int> moved (Kind kind, juce::Point<int> from, int travel)
{
    // Raising means rightwards on a horizontal fader and upwards, towards smaller y, on the
    // others.
    return kind == Kind::horizontalSlider ? from + juce::Point<int> (travel, 0)
                                          : from - juce::Point<int> (0, travel);
}
}

TEST_F (GuiTest, DragMovesTheValueByTheControlsLength)
{
    for (const auto& c : dragCases)
    {
        SCOPED_TRACE ("kind " + std::to_string ((int) c.kind) + ", length " + std::to_string (c.length)
                      + ", pixels " + std::to_string (c.pixels) + (c.fine ? ", Alt" : ""));
        RecordingDelegate delegate;
        auto w = makeWidget (c.kind, c.length);
        w->setDelegate (&delegate);
        w->setParameterIndex (0);
        w->setValue (c.start, false);

        const auto mods = c.fine ? alt : juce::ModifierKeys();
        // The press lies outside the widget's bounds; only the pointer's offset from the press
        // matters.
        const juce::Point<int> press (200, 200);
        const auto half = moved (c.kind, press, c.pixels / 2);
        const auto end = moved (c.kind, press, c.pixels);

        w->mouseDown (mouseAt (*w, press.x, press.y, mods, press));
        w->mouseDrag (mouseAt (*w, half.x, half.y, mods, press));
        w->mouseDrag (mouseAt (*w, end.x, end.y, mods, press));
        w->mouseUp (mouseAt (*w, end.x, end.y, mods, press));

        EXPECT_NEAR (w->getValue(), c.expected, 1.0e-5f);
        // One report per drag event, the last one equal to the widget's final, clamped value.
        ASSERT_EQ (delegate.changedValues.size(), 2u);
        EXPECT_EQ (delegate.changedValues.back(), w->getValue());
    }
}

TEST_F (GuiTest, DragBeyondABoundKeepsReportingTheBound)
{
    RecordingDelegate delegate;
    MVImageKnob knob;
    knob.setBounds (0, 0, 40, 40);
    knob.setDelegate (&delegate);
    knob.setValue (0.95f, false);

    knob.mouseDown (mouseAt (knob, 20, 20, {}, { 20, 20 }));
    // Three events, to y 0, -20 and -40: the first already passes 1, and each later step still
    // reports 1.0 instead of staying silent.
    for (int y = 0; y >= -40; y -= 20)
        knob.mouseDrag (mouseAt (knob, 20, y, {}, { 20, 20 }));

    EXPECT_EQ (delegate.changedValues, (std::vector<float> { 1.0f, 1.0f, 1.0f }));
}

TEST_F (GuiTest, SliderHandleTravelsTheLengthMinusItsOwn)
{
    // A 100-pixel fader with the instrument's 38 x 18 handle: travel 82.
    LumoraSlider slider;
    slider.setBounds (0, 0, 50, 100);
    EXPECT_EQ (slider.getValue(), 0.5f) << "a new fader shows the middle until its first refresh";

    // The handle's top is (1 - value) x 82: 82 at value 0, 41 in the middle, 0 at value 1.
    const std::pair<float, float> tops[] = { { 0.0f, 82.0f }, { 0.5f, 41.0f }, { 1.0f, 0.0f } };
    for (const auto& [value, top] : tops)
    {
        slider.setValueAndRepaint (value);
        EXPECT_EQ (slider.getHandleArea(), juce::Rectangle<float> (6.0f, top, 38.0f, 18.0f));
    }

    // The track is 2 px wide, centred in the 50 px width, and inset half a handle height, 9 px, at
    // each end, so it spans the 82 px of travel.
    EXPECT_EQ (slider.getTrackArea(), juce::Rectangle<float> (24.0f, 9.0f, 2.0f, 82.0f));

    slider.setHorizontal (true);
    slider.setBounds (0, 0, 100, 50);
    slider.setValueAndRepaint (1.0f);
    // Laid horizontally, value 1 puts the handle's left edge at 100 - 38 = 62, centred vertically
    // at (50 - 18) / 2 = 16.
    EXPECT_EQ (slider.getHandleArea(), juce::Rectangle<float> (62.0f, 16.0f, 38.0f, 18.0f));
}
