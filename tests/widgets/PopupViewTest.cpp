// The pop-up view: how its box picture is cut, how it shows over its plate and closes on
// a click outside, and what it composes.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/MVPopupView.h"

using namespace widgettest;

TEST_F (GuiTest, BoxPictureIsCutIntoQuartersAndMiddleStrips)
{
    MVPopupView popup;
    popup.setBoxImage (coordinatePicture (40, 40));

    ASSERT_TRUE (popup.hasBoxImage());
    EXPECT_EQ (popup.getCornerSize(), 10.0f);
    EXPECT_EQ (popup.getBoxColour(), juce::Colour (20, 20, 0));

    expectBoxCut (popup.getPieces(), { { { { 0, 0 }, 20, 20 }, { { 0, 18 }, 20, 2 }, { { 0, 20 }, 20, 20 }, { { 19, 0 }, 2, 20 }, { { 19, 20 }, 2, 20 }, { { 20, 0 }, 20, 20 }, { { 20, 19 }, 20, 2 }, { { 20, 20 }, 20, 20 } } });

    popup.setBoxImage ({});
    EXPECT_FALSE (popup.hasBoxImage());
    EXPECT_EQ (popup.getCornerSize(), 5.0f);
}

TEST_F (GuiTest, ShowsOverItsPlateAndAClickOutsideClosesIt)
{
    juce::Component page;
    page.setBounds (0, 0, 300, 200);
    page.setVisible (true);
    juce::Component control;
    page.addAndMakeVisible (control);

    MVPopupView popup;
    popup.setup (&page, {}, juce::Colour (0x00000000), juce::Colour (0xff202020));
    popup.setBounds (50, 50, 200, 100);
    EXPECT_EQ (popup.getParentComponent(), nullptr);

    popup.show();
    ASSERT_EQ (page.getNumChildComponents(), 3);
    EXPECT_EQ (page.getChildComponent (1), &popup.getPlate());
    EXPECT_EQ (page.getChildComponent (2), &popup) << "the pop-up lies above its plate";
    EXPECT_EQ (popup.getPlate().getBounds(), page.getLocalBounds());
    EXPECT_TRUE (popup.getPlate().isVisible());
    EXPECT_EQ (page.getComponentAt (10, 10), &popup.getPlate()) << "a click outside reaches the plate, not the control";

    const auto& composed = popup.getBackground().getImage();
    EXPECT_EQ (composed.getWidth(), 400);
    EXPECT_EQ (composed.getHeight(), 200);
    EXPECT_EQ (composed.getPixelAt (200, 100), juce::Colour (0xff202020)) << "without a box picture the box colour fills it";

    popup.getPlate().mouseDown (mouseAt (popup.getPlate(), 10, 10));
    EXPECT_EQ (popup.getParentComponent(), nullptr);
    EXPECT_EQ (popup.getPlate().getParentComponent(), nullptr);
    EXPECT_EQ (page.getNumChildComponents(), 1);

    popup.hide();
    EXPECT_EQ (page.getNumChildComponents(), 1) << "hiding a hidden pop-up does nothing";

    popup.show();
    page.removeChildComponent (&popup);
    popup.hide();
    EXPECT_EQ (page.getNumChildComponents(), 2) << "a pop-up taken away from its parent leaves the plate alone";
}

// Pages stacked in one area: a later page's controls would lie over a pop-up of an earlier
// page, and take its clicks. While shown, its page lies in front; hidden, it goes back.
TEST_F (GuiTest, WhileShownItsParentLiesInFrontOfItsSiblings)
{
    juce::Component area;
    area.setBounds (0, 0, 300, 200);
    area.setVisible (true);
    std::array<juce::Component, 3> pages;
    juce::Component tabBar;
    for (auto& page : pages)
    {
        area.addAndMakeVisible (page);
        page.setBounds (area.getLocalBounds());
        page.setInterceptsMouseClicks (false, true);
    }
    area.addAndMakeVisible (tabBar);

    // A control of the last page where the first page's pop-up opens.
    juce::Component control;
    pages[2].addAndMakeVisible (control);
    control.setBounds (60, 60, 20, 20);

    MVPopupView popup;
    popup.setup (&pages[0], {}, juce::Colour (0x00000000), juce::Colour (0xff202020));
    popup.setBounds (50, 50, 200, 100);

    popup.show();
    EXPECT_EQ (area.getIndexOfChildComponent (&pages[0]), 3) << "in front of the other pages and the tab bar";
    EXPECT_EQ (area.getComponentAt (70, 70), &popup) << "the pop-up, not the control under it, takes the click";
    EXPECT_EQ (area.getComponentAt (10, 10), &popup.getPlate()) << "a click outside closes it";

    popup.show(); // shown again while open: the old place is kept
    popup.hide();
    EXPECT_EQ (area.getIndexOfChildComponent (&pages[0]), 0) << "back in its place";
    EXPECT_EQ (area.getIndexOfChildComponent (&tabBar), 3);
    EXPECT_EQ (area.getComponentAt (70, 70), &control);

    // A parent already in front stays there.
    popup.setup (&pages[2], {}, juce::Colour (0x00000000), juce::Colour (0xff202020));
    area.removeChildComponent (&tabBar);
    popup.show();
    popup.hide();
    EXPECT_EQ (area.getIndexOfChildComponent (&pages[2]), 2);
}
