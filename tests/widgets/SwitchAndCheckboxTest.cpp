// Switches, momentary buttons and check boxes: when a release counts, what a check box
// shows and reports, and where its compact placement puts it and its label.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/MVButton.h"
#include "toolkit/MVCheckbox.h"

using namespace widgettest;
using Calls = std::vector<std::string>;

namespace
{
// A single object serves as delegate for both a switch and a plain button, counting toggles and
// clicks apart.
struct ToggleCounter : MVSwitchButton::Delegate, MVButton::Delegate
{
    int toggles = 0;
    int clicks = 0;
    void switchButtonToggled (MVSwitchButton*, bool) override { ++toggles; }
    void buttonClicked (MVButton*) override { ++clicks; }
};

// This function-local static is built on first call, which is inside a test after GuiTest has set
// up JUCE. It is then shared by every check box test until the program exits.
AssetArchive& emptyArchive()
{
    static AssetArchive archive { juce::File() };
    return archive;
}
}

// For a 20 x 20 control, a release counts when x and y both lie in 0..20, edges included. So 20
// counts while 21 and -1 do not. Each case presses at (5, 5) and then releases at the case's
// point.
TEST_F (GuiTest, ReleaseCountsInsideIncludingTheRightAndBottomEdges)
{
    struct Case
    {
        int x, y;
        bool counts;
    };
    const Case cases[] = { { 10, 10, true }, { 20, 10, true }, { 10, 20, true }, { 0, 0, true }, { 21, 10, false }, { 10, 21, false }, { -1, 10, false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.x) + ", " + std::to_string (c.y));
        ToggleCounter counter;

        MVSwitchButton sw;
        sw.setBounds (0, 0, 20, 20);
        sw.setDelegate (&counter);
        sw.mouseDown (mouseAt (sw, 5, 5));
        EXPECT_TRUE (sw.isPressed());
        sw.mouseUp (mouseAt (sw, c.x, c.y));
        EXPECT_FALSE (sw.isPressed());
        // A fresh switch is off, so a counted release turns it on and toggles once.
        EXPECT_EQ (sw.isOn(), c.counts);
        EXPECT_EQ (counter.toggles, c.counts ? 1 : 0);

        MVButton button;
        button.setBounds (0, 0, 20, 20);
        button.setup ({}, 10.0f, 10.0f, &counter, {});
        button.mouseDown (mouseAt (button, 5, 5));
        button.mouseUp (mouseAt (button, c.x, c.y));
        EXPECT_EQ (counter.clicks, c.counts ? 1 : 0);
    }
}

// The disabled button neither presses nor clicks. The disabled switch turns on from a release
// alone, without any press before it.
TEST_F (GuiTest, DisabledButtonIgnoresClicksWhileASwitchDoesNot)
{
    ToggleCounter counter;
    MVButton button;
    button.setBounds (0, 0, 20, 20);
    button.setup ({}, 10.0f, 10.0f, &counter, {});
    button.setEnabled (false);
    button.mouseDown (mouseAt (button, 5, 5));
    EXPECT_FALSE (button.isPressed());
    button.mouseUp (mouseAt (button, 5, 5));
    EXPECT_EQ (counter.clicks, 0);

    MVSwitchButton sw;
    sw.setBounds (0, 0, 20, 20);
    sw.setEnabled (false);
    sw.mouseUp (mouseAt (sw, 5, 5));
    EXPECT_TRUE (sw.isOn()) << "a switch has no enabled check of its own";
}

// On set-up and on refresh, a parameter of 0.5 or more shows as on. A click flips what is shown
// and reports exactly 1 or 0: 0.3 shows off and reports 1.0, 0.5 shows on and reports 0.0.
TEST_F (GuiTest, CheckboxShowsHalfOrMoreAsOnAndClicksSetExactlyZeroOrOne)
{
    struct Case
    {
        float parameter;
        bool shownOn;
        float reported;
    };
    const Case cases[] = { { 0.3f, false, 1.0f }, { 0.5f, true, 0.0f }, { 0.0f, false, 1.0f }, { 1.0f, true, 0.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameter);
        RecordingDelegate delegate;
        delegate.values[11] = c.parameter;

        LumoraCheckbox box;
        // Set-up reads parameter 11 from the delegate's values, which is why the switch already
        // matches before any refresh.
        box.setup (11, &delegate, emptyArchive(), "NOTE ON SYNC", LabelPosition::left);
        box.setBounds (0, 0, 32, 32);
        EXPECT_EQ (box.getSwitch().isOn(), c.shownOn) << "set-up reads the parameter";
        EXPECT_EQ (box.getSwitch().getParentComponent(), &box);

        box.setValueAndRepaint (c.parameter);
        EXPECT_EQ (box.getSwitch().isOn(), c.shownOn) << "a refresh shows the same";

        auto& sw = box.getSwitch();
        sw.mouseDown (mouseAt (sw, 16, 16));
        sw.mouseUp (mouseAt (sw, 16, 16));

        EXPECT_EQ (delegate.calls, (Calls { began (11), changed (11, c.reported), ended (11) }));
        // The box's own value becomes the exact value it reported.
        EXPECT_EQ (box.getValue(), c.reported);
        EXPECT_EQ (sw.isOn(), c.reported == 1.0f);
    }
}

// setValue with false stores 0.8 but leaves the switch off. With true, 0.9 turns it on.
// setValueFor with 0.1 turns it off again.
TEST_F (GuiTest, CheckboxSetValueMovesTheSwitchOnlyWhenAskedToRepaint)
{
    MVCheckbox box;
    box.setValue (0.8f, false);
    EXPECT_FALSE (box.getSwitch().isOn());
    box.setValue (0.9f, true);
    EXPECT_TRUE (box.getSwitch().isOn());
    box.setValueFor (3, 0.1f);
    EXPECT_FALSE (box.getSwitch().isOn());
}

// Placement moves each nonzero axis of the label offset 16 pixels against its sign: right goes
// from 10 to -6, left from -10 to 6, below from -10 to 6 on y, and above stays at 0. After a
// reset, the pull applies again to whatever offset is set, so (30, -30) becomes (14, -14) for
// every position.
TEST_F (GuiTest, CompactPlacementPullsTheLabelSixteenPixelsOnce)
{
    struct Case
    {
        int position;
        juce::Point<float> setupOffset, compactOffset;
    };
    const Case cases[] = {
        { LabelPosition::right, { 10.0f, 0.0f }, { -6.0f, 0.0f } },
        { LabelPosition::left, { -10.0f, 0.0f }, { 6.0f, 0.0f } },
        { LabelPosition::below, { 0.0f, -10.0f }, { 0.0f, 6.0f } },
        { LabelPosition::above, { 0.0f, 0.0f }, { 0.0f, 0.0f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.position);
        RecordingDelegate delegate;
        LumoraCheckbox box;
        box.setup (0, &delegate, emptyArchive(), "SYNC", c.position);
        EXPECT_EQ (box.labelStyle.offset, c.setupOffset);

        box.placeCompact (100, 50);
        // The box takes 32 x 32 at (100 - 8, 50 - 8), and the switch fills it.
        EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (92, 42, 32, 32));
        EXPECT_EQ (box.getSwitch().getBounds(), juce::Rectangle<int> (0, 0, 32, 32));
        EXPECT_EQ (box.labelStyle.offset, c.compactOffset);

        box.placeCompact (100, 50);
        EXPECT_EQ (box.labelStyle.offset, c.compactOffset) << "a second placement reuses the first offset";

        box.labelStyle.offset = { 30.0f, -30.0f };
        box.resetCompactOffset();
        box.placeCompact (0, 0);
        EXPECT_EQ (box.labelStyle.offset, juce::Point<float> (14.0f, -14.0f));
    }
}
