/*
 * Exercises the link between parameter widgets and their delegate: a recording delegate serves
 * values from a map and logs every reported change, and a widget that rounds to quarter steps
 * counts how often it stores and refreshes. The tests check the default delegate's answers, that
 * one refresh stores only a changed value and reports what was actually stored, and that the tree
 * walk refreshes bound widgets without entering them and copes with a child deleted during the
 * walk.
 */
#include "toolkit/MVParameterComponent.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct RecordingDelegate : MVParameterDelegate
{
    // std::map::operator[] inserts 0 for an index never set, so a parameter the test did not fill
    // reads as 0.
    float getValue (int index) override { return values[index]; }

    void parameterChanged (MVParameterComponent* component, int index, float value) override
    {
        changes.push_back ({ component, index, value });
    }

    struct Change
    {
        MVParameterComponent* component;
        int index;
        float value;
    };

    // Filled by each test before a refresh; the widgets read their parameter from here.
    std::map<int, float> values;
    std::vector<Change> changes;
};

// Stores values in quarter steps, as a widget that maps a value to its own state.
struct QuarterStepWidget : MVParameterComponent
{
    QuarterStepWidget (RecordingDelegate* d = nullptr, int index = unbound)
    {
        setDelegate (d);
        setParameterIndex (index);
    }

    // Counts each store and rounds to the nearest quarter, so 0.3 is kept as 0.25 and the stored
    // value can differ from the value read.
    void setValueAndRepaint (float newValue) override
    {
        ++stores;
        setValue (std::round (newValue * 4.0f) / 4.0f, true);
    }

    // Counts every call so the walk tests can tell which widgets were visited, then keeps the base
    // behaviour.
    bool refreshFromDelegate (bool notify) override
    {
        ++refreshes;
        return MVParameterComponent::refreshFromDelegate (notify);
    }

    int stores = 0;
    int refreshes = 0;
};
}

TEST (ParameterBinding, DefaultDelegateAnswers)
{
    MVParameterDelegate delegate;
    EXPECT_EQ (delegate.getParameterText (3), "strVal");
    EXPECT_EQ (delegate.getParameterName (12), "PAR12");
    EXPECT_EQ (delegate.getParameterName (0), "PAR0");
    EXPECT_EQ (delegate.getDefaultValue (5), 0.0f);
    EXPECT_EQ (delegate.getValue (5), 0.0f);
}

TEST (ParameterBinding, RefreshStoresOnlyChangesAndReportsTheStoredValue)
{
    RecordingDelegate delegate;
    QuarterStepWidget widget (&delegate, 7);
    EXPECT_EQ (widget.getValue(), 0.0f);

    delegate.values[7] = 0.5f;
    EXPECT_TRUE (widget.refreshFromDelegate (false));
    EXPECT_EQ (widget.getValue(), 0.5f);
    EXPECT_EQ (widget.stores, 1);

    // The delegate still holds 0.5, equal to the stored value, so nothing is stored or reported
    // even with notify on.
    EXPECT_FALSE (widget.refreshFromDelegate (true)) << "unchanged value";
    EXPECT_EQ (widget.stores, 1);
    EXPECT_TRUE (delegate.changes.empty());

    // 0.3 rounds to 0.25, which differs from the stored 0.5, so this refresh stores and, with
    // notify, reports 0.25.
    delegate.values[7] = 0.3f;
    EXPECT_TRUE (widget.refreshFromDelegate (true));
    ASSERT_EQ (delegate.changes.size(), 1u);
    EXPECT_EQ (delegate.changes[0].component, &widget);
    EXPECT_EQ (delegate.changes[0].index, 7);
    EXPECT_EQ (delegate.changes[0].value, 0.25f) << "the value the widget stored, not the one read";

    // The base widget ignores the index of its per-parameter access.
    widget.setValueFor (99, 0.75f);
    EXPECT_EQ (widget.getValueFor (3), 0.75f);

    // With no delegate there is nothing to read, and the refresh reports no change.
    QuarterStepWidget withoutDelegate (nullptr, 4);
    EXPECT_FALSE (withoutDelegate.refreshFromDelegate (true));
}

TEST (ParameterBinding, RefreshWalksContainersButNotIntoParameterComponents)
{
    RecordingDelegate delegate;
    // Indices 4 and 5 have values only so a skipped child would visibly change if the walk reached
    // it.
    delegate.values = { { 2, 0.5f }, { 3, 0.75f }, { 4, 1.0f }, { 5, 1.0f } };

    juce::Component root, hiddenPage, plate;
    QuarterStepWidget onPlate (&delegate, 3);
    QuarterStepWidget unbound (&delegate, MVParameterComponent::unbound);
    QuarterStepWidget insideUnbound (&delegate, 5);
    QuarterStepWidget bound (&delegate, 2);
    QuarterStepWidget insideBound (&delegate, 4);
    QuarterStepWidget several (&delegate, MVParameterComponent::severalParameters);

    // addChildComponent leaves the page hidden and onPlate is disabled below, showing that neither
    // stops the walk.
    root.addChildComponent (hiddenPage);
    hiddenPage.addAndMakeVisible (plate);
    plate.addAndMakeVisible (onPlate);
    onPlate.setEnabled (false);
    root.addAndMakeVisible (unbound);
    unbound.addAndMakeVisible (insideUnbound);
    root.addAndMakeVisible (bound);
    bound.addAndMakeVisible (insideBound);
    root.addAndMakeVisible (several);

    refreshParameterComponents (root);

    EXPECT_EQ (onPlate.refreshes, 1) << "hidden and disabled widgets are refreshed too";
    EXPECT_EQ (onPlate.getValue(), 0.75f);
    EXPECT_EQ (bound.getValue(), 0.5f);
    EXPECT_EQ (several.refreshes, 1);
    EXPECT_EQ (unbound.refreshes, 0);
    EXPECT_EQ (insideUnbound.refreshes, 0);
    EXPECT_EQ (insideBound.refreshes, 0);
    // The walk changed onPlate to 0.75 and bound to 0.5, yet logged no change.
    EXPECT_TRUE (delegate.changes.empty()) << "a refresh never reports a change";
}

TEST (ParameterBinding, RefreshSkipsChildrenThatAnEarlierRefreshDeleted)
{
    struct DeletingWidget : QuarterStepWidget
    {
        using QuarterStepWidget::QuarterStepWidget;

        bool refreshFromDelegate (bool notify) override
        {
            // Destroying the victim detaches it from root before the walk reaches it; the walk
            // must skip it and still refresh last.
            victim.reset();
            return QuarterStepWidget::refreshFromDelegate (notify);
        }

        std::unique_ptr<QuarterStepWidget> victim;
    };

    RecordingDelegate delegate;
    juce::Component root;
    DeletingWidget first (&delegate, 1);
    first.victim = std::make_unique<QuarterStepWidget> (&delegate, 2);
    QuarterStepWidget last (&delegate, 3);
    delegate.values = { { 1, 0.25f }, { 2, 0.5f }, { 3, 0.75f } };

    root.addAndMakeVisible (first);
    root.addAndMakeVisible (*first.victim);
    root.addAndMakeVisible (last);

    refreshParameterComponents (root);

    EXPECT_EQ (first.victim, nullptr);
    EXPECT_EQ (last.getValue(), 0.75f);
}
