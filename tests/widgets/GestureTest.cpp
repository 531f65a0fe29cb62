// Host change gestures: every widget brackets its changes the way a host expects to
// record automation from them, and keeps the brackets balanced whatever happens between
// press and release.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/LumoraADSR.h"
#include "toolkit/LumoraKnob.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/LumoraXYPad.h"
#include "toolkit/MVCheckbox.h"
#include "toolkit/MVImageKnob.h"
#include "toolkit/MVRadioButtons.h"
#include "toolkit/MVSlider.h"

#include <functional>
#include <memory>

using namespace widgettest;
using Calls = std::vector<std::string>;

namespace
{
// Every drag widget is bound to this parameter, so the began (7), changed (7, ...) and ended (7)
// calls expected below refer to it.
constexpr int knobIndex = 7;

// The knob and the fader share their press, release, double-click and wheel rules; both
// drag upwards to raise the value.
struct DragWidget
{
    const char* name;
    std::function<std::unique_ptr<MVParameterComponent>()> make;
};

const DragWidget dragWidgets[] = {
    { "knob", [] { return std::make_unique<MVImageKnob>(); } },
    { "slider", [] { return std::make_unique<MVSlider>(); } },
};

class DragGestureTest : public GuiTest
{
protected:
    RecordingDelegate delegate;
    // Gives the widget under test a parent, so a test can disable the widget through its parent as
    // well as directly; the same parent serves every widget.
    juce::Component parent;

    // forEachWidget resets the delegate just before this, so anything these set-up calls reported
    // would appear in the exact call lists the tests compare; binding must report nothing.
    std::unique_ptr<MVParameterComponent> bind (const DragWidget& kind, float value)
    {
        auto w = kind.make();
        w->setDelegate (&delegate);
        w->setParameterIndex (knobIndex);
        w->setValue (value, false);
        w->setBounds (0, 0, 40, 40);
        parent.setBounds (0, 0, 100, 100);
        parent.addAndMakeVisible (*w);
        return w;
    }

    // Runs the check on a fresh knob and a fresh fader, each 40 x 40, bound to parameter 7
    // at `value`, with a fresh delegate whose default for parameter 7 is `defaultValue`.
    template <typename Check>
    void forEachWidget (float value, float defaultValue, Check check)
    {
        for (const auto& kind : dragWidgets)
        {
            SCOPED_TRACE (kind.name);
            delegate.reset();
            delegate.defaults[knobIndex] = defaultValue;
            auto w = bind (kind, value);
            check (*w);
            // Checked after every check body: the delegate must have seen no nested gesture and no
            // end without a beginning.
            EXPECT_TRUE (delegate.violations.empty());
        }
    }
};
}

TEST_F (DragGestureTest, PressDragReleaseIsOneGestureWithEveryStepReported)
{
    forEachWidget (0.5f, 0.0f, [this] (MVParameterComponent& w) {
        w.mouseEnter (mouseAt (w, 20, 20));
        w.mouseDown (mouseAt (w, 20, 20, {}, { 20, 20 }));
        EXPECT_EQ (w.getValue(), 0.5f) << "a press alone changes nothing";
        w.mouseDrag (mouseAt (w, 20, 14, {}, { 20, 20 }));
        w.mouseDrag (mouseAt (w, 20, 8, {}, { 20, 20 }));
        w.mouseUp (mouseAt (w, 20, 8, {}, { 20, 20 }));
        w.mouseExit (mouseAt (w, 20, 8));

        ASSERT_EQ (delegate.calls.size(), 6u);
        EXPECT_EQ (delegate.calls[0], "entered 7");
        EXPECT_EQ (delegate.calls[1], began (knobIndex));
        // Only the prefix is compared, since the exact value depends on how far a pixel of drag
        // moves it; direction and stored value are checked below.
        EXPECT_EQ (delegate.calls[2].rfind ("changed 7 ", 0), 0u);
        EXPECT_EQ (delegate.calls[3].rfind ("changed 7 ", 0), 0u);
        EXPECT_EQ (delegate.calls[4], ended (knobIndex));
        EXPECT_EQ (delegate.calls[5], "exited 7");
        EXPECT_GT (delegate.changedValues[1], delegate.changedValues[0]);
        EXPECT_EQ (delegate.changedValues[1], w.getValue()) << "each report carries the stored value";
    });
}

TEST_F (DragGestureTest, DoubleClickResetIsOneCompleteGestureAndWheelHasNone)
{
    forEachWidget (0.8f, 0.3f, [this] (MVParameterComponent& w) {
        w.mouseDoubleClick (mouseAt (w, 20, 20, {}, { 20, 20 }, 2));
        // The reset to the delegate's default of 0.3 opens and closes its own gesture around a
        // single change.
        EXPECT_EQ (delegate.calls, (Calls { began (7), changed (7, 0.3f), ended (7) }));
        EXPECT_EQ (w.getValue(), 0.3f);

        delegate.clear();
        w.mouseWheelMove (mouseAt (w, 20, 20), wheelBy (0.5f));
        // Wheel steps report a change with no gesture; a wheel move of 0.5 takes 0.3 to 0.4, so
        // one wheel unit is 0.2 of the range.
        EXPECT_EQ (delegate.calls, (Calls { changed (7, 0.4f) }));

        delegate.clear();
        w.mouseWheelMove (mouseAt (w, 20, 20, alt), wheelBy (-0.5f));
        // With alt held the step is a tenth as large: -0.5 moves 0.4 by -0.01, to 0.39.
        EXPECT_EQ (delegate.calls, (Calls { changed (7, 0.39f) }));

        delegate.clear();
        w.mouseWheelMove (mouseAt (w, 20, 20), wheelBy (-5.0f));
        // -5 would move 0.39 by -1.0, to -0.61, which is clamped to 0.
        EXPECT_EQ (delegate.calls, (Calls { changed (7, 0.0f) })) << "clamped";

        // A default outside 0..1 is stored as it comes.
        delegate.defaults[knobIndex] = 1.5f;
        w.mouseDoubleClick (mouseAt (w, 20, 20, {}, {}, 2));
        EXPECT_EQ (w.getValue(), 1.5f);
    });
}

TEST_F (DragGestureTest, DoubleClickDuringAHeldPressNeverNestsGestures)
{
    forEachWidget (0.8f, 0.25f, [this] (MVParameterComponent& w) {
        // The press opens the drag's gesture; the double-click must end it before opening the
        // reset's own, which gives the two bracket pairs expected below.
        w.mouseDown (mouseAt (w, 20, 20, {}, { 20, 20 }));
        w.mouseDoubleClick (mouseAt (w, 20, 20, {}, { 20, 20 }, 2));
        // A 20-pixel drag after the reset would raise the value if the interrupted drag were still
        // live; neither this drag nor the release may report anything.
        w.mouseDrag (mouseAt (w, 20, 0, {}, { 20, 20 }));
        w.mouseUp (mouseAt (w, 20, 0, {}, { 20, 20 }));

        EXPECT_EQ (delegate.calls, (Calls { began (7), ended (7), began (7), changed (7, 0.25f), ended (7) }));
        EXPECT_EQ (w.getValue(), 0.25f) << "the reset ends the drag it interrupted";
    });
}

TEST_F (DragGestureTest, DisabledWidgetReportsOnlyThePointer)
{
    forEachWidget (0.5f, 0.0f, [this] (MVParameterComponent& w) {
        w.setEnabled (false);
        w.mouseEnter (mouseAt (w, 20, 20));
        w.mouseDown (mouseAt (w, 20, 20, {}, { 20, 20 }));
        w.mouseDrag (mouseAt (w, 20, 0, {}, { 20, 20 }));
        w.mouseUp (mouseAt (w, 20, 0, {}, { 20, 20 }));
        w.mouseDoubleClick (mouseAt (w, 20, 0, {}, { 20, 20 }, 2));
        w.mouseWheelMove (mouseAt (w, 20, 0), wheelBy (1.0f));
        w.mouseExit (mouseAt (w, 20, 0));

        // Enter and exit are reported even while disabled; the press, drag, release, double-click
        // and wheel are all ignored.
        EXPECT_EQ (delegate.calls, (Calls { "entered 7", "exited 7" }));
        EXPECT_EQ (w.getValue(), 0.5f);
    });
}

// The editor disables the LFO speed and delay tempo knobs when a sync switch turns on,
// which automation can do while the user holds the knob.
TEST_F (DragGestureTest, DisablingDuringADragClosesTheGestureOnce)
{
    for (const bool viaParent : { false, true })
    {
        SCOPED_TRACE (viaParent ? "disabling the parent" : "disabling the widget");

        forEachWidget (0.5f, 0.0f, [this, viaParent] (MVParameterComponent& w) {
            // The same steps run twice: once disabling the widget itself, once its parent, which
            // JUCE also treats as disabling the child.
            juce::Component& disabled = viaParent ? parent : w;

            w.mouseDown (mouseAt (w, 20, 20, {}, { 20, 20 }));
            w.mouseDrag (mouseAt (w, 20, 10, {}, { 20, 20 }));
            // The value after the first drag: it is the only change reported, and the value the
            // widget must keep.
            const auto held = w.getValue();
            disabled.setEnabled (false);
            // The gesture must end at setEnabled (false) itself, without waiting for the release.
            EXPECT_FALSE (delegate.anyOpen()) << "closed as soon as the widget is disabled";

            w.mouseDrag (mouseAt (w, 20, 0, {}, { 20, 20 }));
            // Enabling again mid-drag does not resume the cancelled drag, so the drag to -10 and
            // the release report nothing.
            disabled.setEnabled (true);
            w.mouseDrag (mouseAt (w, 20, -10, {}, { 20, 20 }));
            w.mouseUp (mouseAt (w, 20, -10, {}, { 20, 20 }));

            EXPECT_EQ (delegate.calls, (Calls { began (7), changed (7, held), ended (7) }));
            EXPECT_EQ (w.getValue(), held) << "the cancelled drag moves nothing more";
        });
    }
}

TEST_F (DragGestureTest, ReleaseNeverEndsAGestureThePressDidNotBegin)
{
    forEachWidget (0.5f, 0.0f, [this] (MVParameterComponent& w) {
        w.setEnabled (false);
        // The press happens while disabled, so no gesture opens; after enabling, neither the drag
        // nor either release may report, and the second release is an extra one.
        w.mouseDown (mouseAt (w, 20, 20, {}, { 20, 20 }));
        w.setEnabled (true);
        w.mouseDrag (mouseAt (w, 20, 0, {}, { 20, 20 }));
        w.mouseUp (mouseAt (w, 20, 0, {}, { 20, 20 }));
        w.mouseUp (mouseAt (w, 20, 0, {}, { 20, 20 }));

        EXPECT_TRUE (delegate.calls.empty());
        EXPECT_EQ (w.getValue(), 0.5f);
    });
}

TEST_F (DragGestureTest, DestroyingAWidgetDuringADragClosesItsGesture)
{
    for (const auto& kind : dragWidgets)
    {
        SCOPED_TRACE (kind.name);
        delegate.reset();
        auto w = bind (kind, 0.5f);

        w->mouseDown (mouseAt (*w, 20, 20, {}, { 20, 20 }));
        // Destroying the widget while its press is held must end the open gesture, with no change
        // reported in between.
        w.reset();

        EXPECT_EQ (delegate.calls, (Calls { began (7), ended (7) }));
    }
}

TEST_F (GuiTest, RadioAndCheckboxClicksAreCompleteGestures)
{
    RecordingDelegate delegate;

    MVRadioButtons radio;
    radio.setDelegate (&delegate);
    radio.setParameterIndex (4);
    for (int i = 0; i < 3; ++i)
        radio.addRadioButton ({}, {}, {}, 20.0f, 20.0f);
    radio.setBounds (0, 0, 60, 20);

    auto& button = radio.getButton (2);
    button.mouseDown (mouseAt (button, 5, 5));
    EXPECT_TRUE (delegate.calls.empty()) << "a press opens no gesture";
    button.mouseUp (mouseAt (button, 5, 5));
    // Clicking the last of the three buttons reports 1.0, and only at release, as one complete
    // gesture.
    EXPECT_EQ (delegate.calls, (Calls { began (4), changed (4, 1.0f), ended (4) }));

    delegate.clear();
    LumoraCheckbox box;
    box.setDelegate (&delegate);
    box.setParameterIndex (9);
    box.setBounds (0, 0, 32, 32);
    auto& sw = box.getSwitch();
    // The switch reports to the box, which reports to the recording delegate under its own
    // parameter 9; every expected call carries 9.
    sw.setDelegate (&box);
    sw.mouseDown (mouseAt (sw, 5, 5));
    sw.mouseUp (mouseAt (sw, 5, 5));
    sw.mouseDown (mouseAt (sw, 5, 5));
    sw.mouseUp (mouseAt (sw, 5, 5));
    EXPECT_EQ (delegate.calls, (Calls { began (9), changed (9, 1.0f), ended (9), began (9), changed (9, 0.0f), ended (9) }));
    EXPECT_TRUE (delegate.violations.empty());
}

TEST_F (GuiTest, EveryParameterWidgetReportsThePointerEnteringAndLeaving)
{
    MVImageKnob knob;
    MVSlider slider;
    MVRadioButtons radio;
    LumoraCheckbox box;
    MVParameterComponent* widgets[] = { &knob, &slider, &radio, &box };

    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE ("widget " + std::to_string (i));
        auto& w = *widgets[i];
        w.setParameterIndex (i);
        w.setBounds (0, 0, 40, 40);

        // Without a delegate there is no one to tell.
        w.mouseEnter (mouseAt (w, 20, 20));
        w.mouseExit (mouseAt (w, 20, 20));

        RecordingDelegate delegate;
        w.setDelegate (&delegate);
        w.setEnabled (false);
        w.mouseEnter (mouseAt (w, 20, 20));
        w.mouseExit (mouseAt (w, 20, 20));
        EXPECT_EQ (delegate.calls, (Calls { "entered " + std::to_string (i), "exited " + std::to_string (i) }))
            << "reported whether or not the widget is enabled";
        // The delegate is detached before it is destroyed at the end of this loop body, so the
        // widget, which lives until the test ends, keeps no pointer to it.
        w.setDelegate (nullptr);
    }
}

// Presses, drags, releases, double-clicks, wheel steps and enabling or disabling of the
// widgets and their page, in random order (including orders JUCE would not deliver):
// no gesture may nest or end unbegun, and once every mouse button is up none is open.
// The envelope editor and the XY pad hold gestures on several parameters at once.
TEST_F (GuiTest, RandomSequencesLeaveEveryGestureBalanced)
{
    // A default juce::File names no file, so the envelope editor, pad and list are set up without
    // pictures.
    AssetArchive none { juce::File() };

    // Each seed fixes what juce::Random produces, so a failure traced as seed n replays exactly.
    for (int seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed));
        RecordingDelegate delegate;
        // Changes are stored here, and the loop at the end checks that each value in
        // delegate.values lies within 0..1.
        delegate.storeChanges = true;
        juce::Random random (seed);

        juce::Component page;
        page.setBounds (0, 0, 800, 200);
        MVImageKnob knob;
        MVSlider slider;
        LumoraCheckbox box;
        MVRadioButtons radio;
        LumoraKnob lumoraKnob;
        MVParameterComponent* widgets[] = { &knob, &slider, &box, &radio, &lumoraKnob };

        for (int i = 0; i < 5; ++i)
        {
            widgets[i]->setDelegate (&delegate);
            widgets[i]->setParameterIndex (10 + i);
            // The widgets are 40 wide at steps of 60, so the five span x = 0 to 280 and stay left
            // of the envelope editor at 300.
            widgets[i]->setBounds (i * 60, 0, 40, 60);
            page.addAndMakeVisible (widgets[i]);
        }

        box.getSwitch().setDelegate (&box);
        box.resized();
        for (int i = 0; i < 3; ++i)
            radio.addRadioButton ({}, {}, {}, 13.0f, 20.0f);
        // The radio's bounds were set before its three buttons existed, so it is laid out again to
        // place them.
        radio.resized();

        // Parameters 3 to 6 (envelope), 41 and 42 (pad), 53 (note length).
        LumoraADSR adsr;
        adsr.setup (&delegate, none);
        placeIn (page, adsr, { 300, 0, 254, 142 });
        LumoraXYPad pad;
        pad.setup (42, 41, &delegate, none, "FREQ", "DEPTH");
        placeIn (page, pad, { 560, 0, 110, 110 });
        LumoraPopupList list;
        list.setup (53, &page, &delegate, none);
        placeIn (page, list.getButton(), { 680, 10, 22, 10 });
        list.updatePopupBounds();
        // The grid's six buttons get bounds by hand, 10 x 10 at steps of 12, so buttons 1 and 4,
        // targeted below, have a size to aim at.
        for (int i = 0; i < 6; ++i)
            list.getItemGrid().getButton (i).setBounds (i * 12, 0, 10, 10);

        juce::Component* targets[] = { &knob, &slider, &box.getSwitch(), &radio.getButton (0), &radio.getButton (2), &lumoraKnob, &adsr, &pad, &list.getButton().getInnerButton(), &list.getItemGrid().getButton (1), &list.getItemGrid().getButton (4), &list.getPlate() };
        constexpr int targetCount = (int) std::size (targets);
        // Case 6 enables or disables these widgets one at a time; the list is dimmed through case
        // 7 instead, and the whole page through the default case.
        juce::Component* switchable[] = { &knob, &slider, &box, &radio, &lumoraKnob, &adsr, &pad };

        for (int step = 0; step < 300; ++step)
        {
            auto* target = targets[random.nextInt (targetCount)];
            // nextInt (w + 10) - 5 runs from -5 to w + 4, so some events land up to 5 pixels
            // outside the target.
            const auto x = random.nextInt (target->getWidth() + 10) - 5;
            const auto y = random.nextInt (target->getHeight() + 10) - 5;
            const auto mods = random.nextBool() ? alt : juce::ModifierKeys();

            // There are nine outcomes, and drags take two of them; 8, the default, enables or
            // disables the whole page.
            switch (random.nextInt (9))
            {
                // Only presses and double-clicks pass their own point as the second position;
                // drags and releases pass none.
                case 0: target->mouseDown (mouseAt (*target, x, y, mods, { x, y })); break;
                case 1:
                case 2: target->mouseDrag (mouseAt (*target, x, y, mods)); break;
                case 3: target->mouseUp (mouseAt (*target, x, y, mods)); break;
                case 4: target->mouseDoubleClick (mouseAt (*target, x, y, mods, { x, y }, 2)); break;
                case 5: target->mouseWheelMove (mouseAt (*target, x, y, mods), wheelBy (random.nextFloat() - 0.5f)); break;
                case 6: switchable[random.nextInt ((int) std::size (switchable))]->setEnabled (random.nextBool()); break;
                case 7: list.setEnabledDimmed (random.nextBool()); break;
                default: page.setEnabled (random.nextBool()); break;
            }

            // gtest builds the streamed message only when the assertion fails, so front() runs
            // only when a violation exists; the seed stops at the first one.
            ASSERT_TRUE (delegate.violations.empty()) << delegate.violations.front();
        }

        // A release on every target ends any press still held, after which no gesture may be open.
        for (auto* target : targets)
            target->mouseUp (mouseAt (*target, 1, 1));

        EXPECT_FALSE (delegate.anyOpen());
        EXPECT_TRUE (delegate.violations.empty());

        for (const auto& [index, value] : delegate.values)
        {
            EXPECT_GE (value, 0.0f) << index;
            EXPECT_LE (value, 1.0f) << index;
        }
    }
}
