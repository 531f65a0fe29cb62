/*
 * Checks setEnabledAndDim, which disables a control and sets it to the given alpha, or re-enables
 * it at full opacity. It does this only when the control's effective enabled state differs from
 * the one asked for. WatchedControl counts the JUCE callbacks that fire, which proves that a
 * request for the state the control already has, including one it gets through a disabled parent,
 * triggers nothing.
 */
#include "editor/ControlDimming.h"
#include "tests/editor/EditorTestSupport.h"

namespace
{
// Counts what JUCE tells a component when its enabled state or alpha changes.
struct WatchedControl : juce::Component
{
    void enablementChanged() override { ++enablementChanges; }
    void alphaChanged() override { ++alphaChanges; }
    int enablementChanges = 0;
    int alphaChanges = 0;
};

class ControlDimming : public editortest::GuiTest
{
};

TEST_F (ControlDimming, DimsOnlyOnAChangeOfState)
{
    WatchedControl control;

    // A new component is enabled with alpha 1, so asking for enabled fires no callback.
    setEnabledAndDim (control, true, 0.7f);
    EXPECT_EQ (control.enablementChanges + control.alphaChanges, 0) << "already enabled: nothing happens";

    setEnabledAndDim (control, false, 0.7f);
    EXPECT_FALSE (control.isEnabled());
    // The tolerance allows one 1/255 step in the stored alpha.
    EXPECT_NEAR (control.getAlpha(), 0.7f, 1.0f / 255.0f);
    EXPECT_EQ (control.enablementChanges, 1);
    EXPECT_EQ (control.alphaChanges, 1);

    // The state it already has changes nothing, not even the alpha.
    setEnabledAndDim (control, false, 0.3f);
    EXPECT_NEAR (control.getAlpha(), 0.7f, 1.0f / 255.0f);
    EXPECT_EQ (control.enablementChanges, 1);
    EXPECT_EQ (control.alphaChanges, 1);

    setEnabledAndDim (control, true, 0.7f);
    EXPECT_TRUE (control.isEnabled());
    // Re-enabling restores an alpha of exactly 1, whatever alpha argument is passed.
    EXPECT_EQ (control.getAlpha(), 1.0f);
}

TEST_F (ControlDimming, AControlDisabledThroughItsParentCountsAsDisabled)
{
    juce::Component parent;
    WatchedControl control;
    parent.addAndMakeVisible (control);
    parent.setEnabled (false);
    // With its parent disabled, the control already reports itself as not enabled, so the call
    // below should change nothing and its alpha stays 1.
    const int before = control.enablementChanges + control.alphaChanges;

    setEnabledAndDim (control, false, 0.6f);
    EXPECT_EQ (control.enablementChanges + control.alphaChanges, before);
    EXPECT_EQ (control.getAlpha(), 1.0f);
}
} // namespace
