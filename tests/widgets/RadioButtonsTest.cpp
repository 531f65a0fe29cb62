// Radio groups: which button a value selects in each index mode, what a click sets, and
// the ten-slot limit.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/MVRadioButtons.h"

using namespace widgettest;
using Calls = std::vector<std::string>;

namespace
{
// Adds n buttons with the same arguments. They come out 20 x 10, as the layout test shows.
// ASSERT_NE inside a void helper returns only from this helper on failure, so the calling test
// goes on with fewer buttons.
void addButtons (MVRadioButtons& group, int n)
{
    for (int i = 0; i < n; ++i)
        ASSERT_NE (group.addRadioButton ({}, {}, {}, 20.0f, 10.0f), nullptr);
}

// Returns the index of the button that is on, or -1 when none is. If a second button is on, it
// records a failure but still returns the last one found.
int onButton (MVRadioButtons& group)
{
    int found = -1;

    for (int i = 0; i < group.getButtonCount(); ++i)
    {
        if (group.getButton (i).isOn())
        {
            EXPECT_EQ (found, -1) << "more than one button on";
            found = i;
        }
    }

    return found;
}
}

// With six buttons, modes 0 and 2 give button i the value i/5 and mode 1 gives it i/6, as the
// click test confirms. Mode 0 rounds value × 5: 0.49 gives 2.45, so button 2, and 0.5 gives 2.5,
// so button 3. Mode 1 takes value × 6 and holds 6 at the last button: 0.9 gives 5.4, so button 5.
// Mode 2 drops the fraction of value × 5: 0.79 gives 3.95, so button 3.
TEST_F (GuiTest, EachIndexModeMapsValuesToButtons)
{
    struct Case
    {
        int mode;
        float value;
        int button;
    };
    const Case cases[] = {
        // 0: nearest button, halves away from zero.
        { 0, 0.0f, 0 },
        { 0, 0.49f, 2 },
        { 0, 0.5f, 3 },
        { 0, 1.0f, 5 },
        // 1: six equal buckets, 1 selecting the last.
        { 1, 0.0f, 0 },
        { 1, 0.5f, 3 },
        { 1, 0.9f, 5 },
        { 1, 1.0f, 5 },
        // 2: a button from its own value upwards.
        { 2, 0.0f, 0 },
        { 2, 0.5f, 2 },
        { 2, 0.79f, 3 },
        { 2, 0.8f, 4 },
        { 2, 0.9f, 4 },
        { 2, 1.0f, 5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mode " + std::to_string (c.mode) + ", value " + std::to_string (c.value));
        MVRadioButtons group;
        addButtons (group, 6);
        group.setIndexMode (c.mode);

        EXPECT_EQ (group.valueToIndex (c.value), c.button);
        // setValueAndRepaint must turn on the same button that the pure mapping on the line above
        // chose.
        group.setValueAndRepaint (c.value);
        EXPECT_EQ (onButton (group), c.button);
        // The stored value stays as it was given; it is not snapped to the chosen button's value.
        EXPECT_EQ (group.getValue(), c.value);
    }
}

// A click reports the clicked button's own value, framed as one began/changed/ended gesture on the
// group's parameter index. In mode 1 that is the start of its bucket, i/6.
TEST_F (GuiTest, ClickSetsTheButtonsValueAsOneGesture)
{
    struct Case
    {
        int mode;
        std::vector<float> values;
    };
    const Case cases[] = {
        { 0, { 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f } },
        { 1, { 0.0f, 1.0f / 6.0f, 2.0f / 6.0f, 0.5f, 4.0f / 6.0f, 5.0f / 6.0f } },
        { 2, { 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mode " + std::to_string (c.mode));
        RecordingDelegate delegate;
        MVRadioButtons group;
        addButtons (group, 6);
        group.setIndexMode (c.mode);
        group.setDelegate (&delegate);
        group.setParameterIndex (53);
        // 120 is six 20-pixel buttons.
        group.setBounds (0, 0, 120, 10);

        // From the last button down to the first, so that each click is on an off button.
        for (int i = 5; i >= 0; --i)
        {
            delegate.clear();
            auto& button = group.getButton (i);
            button.mouseDown (mouseAt (button, 3, 3));
            button.mouseUp (mouseAt (button, 3, 3));

            // changed() prints the value to four decimals, so 1/6 compares exactly as text. The
            // line below checks the float itself within a tolerance.
            EXPECT_EQ (delegate.calls, (Calls { began (53), changed (53, c.values[(size_t) i]), ended (53) }));
            EXPECT_NEAR (group.getValue(), c.values[(size_t) i], 1.0e-6f);
            EXPECT_EQ (onButton (group), i);
            // In every mode the reported value lands back in the clicked button's range. In mode
            // 1, i/6 is the lower edge of bucket i.
            EXPECT_EQ (group.valueToIndex (group.getValue()), i) << "the value maps back to the clicked button";
        }
    }
}

// Each release lands on or past an edge of the pressed 20 x 10 button. None of them reports, and
// each one clears the pressed state. A full click on the button that is already on reports nothing
// either.
TEST_F (GuiTest, ReleaseOutsideOrOnTheSelectedButtonReportsNothing)
{
    RecordingDelegate delegate;
    MVRadioButtons group;
    addButtons (group, 3);
    group.setDelegate (&delegate);
    group.resized();
    group.setValueAndRepaint (0.0f);

    auto& second = group.getButton (1);
    const juce::Point<int> releases[] = { { 20, 5 }, { -1, 5 }, { 5, 10 }, { 5, -1 } };
    for (auto at : releases)
    {
        second.mouseDown (mouseAt (second, 5, 5));
        EXPECT_TRUE (second.isPressed());
        second.mouseUp (mouseAt (second, at.x, at.y));
        EXPECT_FALSE (second.isPressed());
    }

    auto& first = group.getButton (0);
    first.mouseDown (mouseAt (first, 5, 5));
    first.mouseUp (mouseAt (first, 5, 5));

    EXPECT_TRUE (delegate.calls.empty());
    EXPECT_EQ (onButton (group), 0);
}

// The eleventh add returns nullptr and adds no child. Ids count from 0, so the tenth button has id
// 9.
TEST_F (GuiTest, GroupRefusesAnEleventhButton)
{
    MVRadioButtons group;
    addButtons (group, 10);

    EXPECT_EQ (group.addRadioButton ({}, {}, {}, 20.0f, 10.0f), nullptr);
    EXPECT_EQ (group.getButtonCount(), 10);
    EXPECT_EQ (group.getNumChildComponents(), 10);
    EXPECT_EQ (group.getButton (9).getId(), 9);
}

// In mode 2 the delegate's 0.5 gives 0.5 × 5 = 2.5, which is button 2. Before a delegate is set,
// the refresh keeps the stored value and answers 0.
TEST_F (GuiTest, RefreshSelectionReadsTheDelegateAndTooFewButtonsGiveZero)
{
    RecordingDelegate delegate;
    delegate.values[53] = 0.5f;
    MVRadioButtons group;
    addButtons (group, 6);
    group.setIndexMode (2);
    group.setParameterIndex (53);
    EXPECT_EQ (group.refreshSelection(), 0) << "without a delegate the stored value stands";
    group.setDelegate (&delegate);
    EXPECT_EQ (group.refreshSelection(), 2);
    EXPECT_EQ (onButton (group), 2);
    EXPECT_TRUE (delegate.calls.empty()) << "a refresh reports nothing";

    MVRadioButtons single;
    addButtons (single, 1);
    // A group of one button maps its only index to 0.
    EXPECT_EQ (single.indexToValue (0), 0.0f);
}

// The 4.5 gap given with index 0 becomes 4 whole pixels. The second button starts at 20 + 4 = 24
// and the third directly after it at 44. Stacked, the same 4 pixels make the first button 14 high,
// so the second starts at y 14.
TEST_F (GuiTest, RowAndColumnLayouts)
{
    MVRadioButtons group;
    addButtons (group, 3);
    group.setSpacing (0, 4.5f);
    group.resized();
    EXPECT_EQ (group.getButton (1).getBounds(), juce::Rectangle<int> (24, 0, 20, 10));
    EXPECT_EQ (group.getButton (2).getBounds(), juce::Rectangle<int> (44, 0, 20, 10));

    group.setStacked (true);
    group.resized();
    EXPECT_EQ (group.getButton (0).getBounds(), juce::Rectangle<int> (0, 0, 20, 14));
    EXPECT_EQ (group.getButton (1).getBounds(), juce::Rectangle<int> (0, 14, 20, 10));
}
