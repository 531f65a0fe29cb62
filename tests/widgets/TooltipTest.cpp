// Tooltips: where they sit around their control, which component they attach to, and how
// they fade in and out tick by tick.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetArchive.h"
#include "toolkit/MVTooltip.h"
#include "toolkit/MVTooltipParent.h"

using namespace widgettest;

namespace
{
// Tooltips attach to the nearest ancestor that has the MVTooltipParent base. This type adds
// nothing else.
struct TooltipParent : juce::Component, MVTooltipParent
{
};

float alphaOf (const juce::Component& c)
{
    return c.getAlpha();
}
}

// Positions 0 to 3 are above, right, below and left; 4 to 7 are the corners; 8 and unknown values
// such as 42 are centred. Above: x = 130 - 25 = 105 and y = 105 - 2 - 30 = 73. Right: x = 150 + 2
// = 152 and y = 115 - 15 = 100. The offset (3.5, -1.5) gives 108.5 and 71.5, which become 108 and
// 71. On the left, 58 - 80.5 = -22.5 becomes -22.
TEST_F (GuiTest, TooltipPlacesItselfOnTheChosenSide)
{
    // A 40 x 20 control at (100, 100) on a page at (10, 5) in the content area: its centre
    // is (130, 115) in the content area. The tooltip is 50 x 30 with a gap of 2.
    struct Case
    {
        int position;
        juce::Point<float> offset;
        juce::Point<int> topLeft;
    };
    const Case cases[] = {
        { 0, {}, { 105, 73 } },
        { 1, {}, { 152, 100 } },
        { 2, {}, { 105, 127 } },
        { 3, {}, { 58, 100 } },
        { 4, {}, { 58, 73 } },
        { 5, {}, { 152, 73 } },
        { 6, {}, { 58, 127 } },
        { 7, {}, { 152, 127 } },
        { 8, {}, { 105, 100 } },
        { 42, {}, { 105, 100 } },
        { 0, { 3.5f, -1.5f }, { 108, 71 } },
        // Fractions are dropped toward zero, also left of the content area.
        { 3, { -80.5f, 0.0f }, { -22, 100 } },
    };

    TooltipParent content;
    content.setBounds (0, 0, 400, 300);
    juce::Component page;
    placeIn (content, page, { 10, 5, 300, 200 });
    juce::Component control;
    placeIn (page, control, { 100, 100, 40, 20 });

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("position " + std::to_string (c.position));
        MVTooltip tip;
        tip.show (&control, 50, 30, c.position, 2.0f, c.offset, juce::Justification::centred);

        // It attaches to the tooltip parent, two levels up, not to the page.
        EXPECT_EQ (tip.getParentComponent(), &content);
        EXPECT_EQ (tip.getBounds(), juce::Rectangle<int> (c.topLeft.x, c.topLeft.y, 50, 30));
    }
}

// A request of 46 x 15 comes out 51 x 36. It is centred on x 100: 100 - 25.5 = 74.5, which becomes
// 74. Its bottom sits at 98, the gap of 2 above the control's top.
TEST_F (GuiTest, InstrumentTooltipSitsAboveTheControlThirtySixHigh)
{
    AssetArchive archive { juce::File() };
    TooltipParent content;
    content.setBounds (0, 0, 400, 300);
    juce::Component control;
    placeIn (content, control, { 80, 100, 40, 40 });

    LumoraTooltip tip (archive);
    tip.show (&control, 46, 15, 0, 2.0f, {}, juce::Justification::centred);

    EXPECT_EQ (tip.getBounds(), juce::Rectangle<int> (74, 62, 51, 36));
    EXPECT_EQ (tip.getBottom(), 98);
    EXPECT_TRUE (tip.getText().isEmpty()) << "the popup opens empty";
    EXPECT_FALSE (tip.hasBoxImage());
}

// The control's centre in inner is (10 + 50 + 10, 10 + 60 + 10) = (70, 80), so a centred 10 x 10
// tip sits at (65, 75). A second show on a control in outer moves the tip out of inner and into
// outer.
TEST_F (GuiTest, TooltipAttachesToTheNearestTooltipParent)
{
    TooltipParent outer;
    outer.setBounds (0, 0, 500, 400);
    TooltipParent inner;
    placeIn (outer, inner, { 20, 20, 300, 300 });
    juce::Component page;
    placeIn (inner, page, { 10, 10, 200, 200 });
    juce::Component control;
    placeIn (page, control, { 50, 60, 20, 20 });

    MVTooltip tip;
    tip.show (&control, 10, 10, 8, 0.0f, {}, juce::Justification::centred);
    EXPECT_EQ (tip.getParentComponent(), &inner);
    EXPECT_EQ (tip.getBounds(), juce::Rectangle<int> (65, 75, 10, 10));
    EXPECT_TRUE (tip.isVisible());
    EXPECT_EQ (inner.getChildComponent (inner.getNumChildComponents() - 1), &tip) << "attached on top";

    // Another control elsewhere: the tooltip moves there.
    juce::Component other;
    placeIn (outer, other, { 400, 300, 20, 20 });
    tip.show (&other, 10, 10, 8, 0.0f, {}, juce::Justification::centred);
    EXPECT_EQ (tip.getParentComponent(), &outer);
    EXPECT_EQ (inner.getIndexOfChildComponent (&tip), -1);
    EXPECT_EQ (tip.getBounds(), juce::Rectangle<int> (405, 305, 10, 10));

    // A null target changes neither the attachment nor the place.
    tip.show (nullptr, 99, 99, 0, 0.0f, {}, juce::Justification::centred);
    EXPECT_EQ (tip.getParentComponent(), &outer);
    EXPECT_EQ (tip.getBounds(), juce::Rectangle<int> (405, 305, 10, 10));
}

// With no tooltip parent above it, the tip joins the control's parent. The centre (60, 70) in the
// page puts it at (55, 65).
TEST_F (GuiTest, WithoutATooltipParentTheTooltipStillSitsNextToItsControl)
{
    // Window (top level) > page at (30, 40) > control at (50, 60): attached to the page,
    // placed in the page's coordinates.
    juce::Component window;
    window.setBounds (0, 0, 500, 400);
    juce::Component page;
    placeIn (window, page, { 30, 40, 300, 300 });
    juce::Component control;
    placeIn (page, control, { 50, 60, 20, 20 });

    MVTooltip tip;
    tip.show (&control, 10, 10, 8, 0.0f, {}, juce::Justification::centred);
    EXPECT_EQ (tip.getParentComponent(), &page);
    EXPECT_EQ (tip.getBounds(), juce::Rectangle<int> (55, 65, 10, 10));
}

// Each tick raises the level by 0.1 up to 1.5, and alpha is the level capped at 1. After showing
// ends, the level falls 0.1 a tick. Five ticks take it from 1.5 to 1.0 with no visible change, and
// ten more reach 0, where the timer stops.
TEST_F (GuiTest, TooltipFadesInHoldsAndFadesOut)
{
    MVTooltip tip;
    EXPECT_EQ (alphaOf (tip), 0.0f);
    EXPECT_FALSE (tip.isTimerRunning());

    tip.show (nullptr, 10, 10, 0, 0.0f, {}, juce::Justification::centred);
    EXPECT_TRUE (tip.isTimerRunning());

    for (int tick = 1; tick <= 15; ++tick)
    {
        tip.timerCallback();
        EXPECT_NEAR (alphaOf (tip), std::min (1.0f, 0.1f * (float) tick), 0.01f) << "tick " << tick;
    }

    EXPECT_NEAR (tip.getLevel(), 1.5f, 1.0e-5f);
    tip.timerCallback();
    EXPECT_NEAR (tip.getLevel(), 1.5f, 1.0e-5f) << "held while showing";

    tip.setShowing (false);
    for (int tick = 1; tick <= 5; ++tick)
    {
        tip.timerCallback();
        EXPECT_EQ (alphaOf (tip), 1.0f) << "still opaque at tick " << tick;
    }

    int ticks = 0;
    while (tip.isTimerRunning() && ticks < 20)
    {
        tip.timerCallback();
        ++ticks;
    }

    EXPECT_EQ (ticks, 10);
    EXPECT_EQ (tip.getLevel(), 0.0f);
    EXPECT_EQ (alphaOf (tip), 0.0f);
}

// Cleared before any tick, the level stays at 0 while the timer keeps ticking. Setting text
// afterwards does not make the tooltip visible.
TEST_F (GuiTest, TooltipClearedBeforeItsFirstTickStaysInvisible)
{
    MVTooltip tip;
    tip.show (nullptr, 10, 10, 0, 0.0f, {}, juce::Justification::centred);
    tip.setShowing (false);

    for (int tick = 0; tick < 3; ++tick)
        tip.timerCallback();

    EXPECT_EQ (tip.getLevel(), 0.0f);
    EXPECT_EQ (alphaOf (tip), 0.0f);
    EXPECT_TRUE (tip.isTimerRunning()) << "ticks on without effect until the next show";

    tip.setText ("1.00 kHz");
    EXPECT_EQ (tip.getText(), "1.00 kHz");
    EXPECT_EQ (alphaOf (tip), 0.0f);
}

// In the 30 x 36 coordinate picture, each corner is a third of each side (10 x 12). The edge
// pieces are 2-pixel strips from near the middle. The centre colour is pixel (15, 18), read as red
// = x, green = y. An empty image clears the box, the corner size and the colour.
TEST_F (GuiTest, InstrumentTooltipCutsItsBoxIntoThirdsAndMiddleStrips)
{
    AssetArchive archive { juce::File() };
    LumoraTooltip tip (archive);
    tip.sliceBoxImage (coordinatePicture (30, 36));

    ASSERT_TRUE (tip.hasBoxImage());
    EXPECT_EQ (tip.getCornerSize(), 10.0f);
    EXPECT_EQ (tip.getCentreColour(), juce::Colour (15, 18, 0));

    expectBoxCut (tip.getPieces(), { { { { 0, 0 }, 10, 12 }, { { 0, 16 }, 10, 2 }, { { 0, 24 }, 10, 12 }, { { 14, 0 }, 2, 12 }, { { 14, 24 }, 2, 12 }, { { 20, 0 }, 10, 12 }, { { 20, 17 }, 10, 2 }, { { 20, 24 }, 10, 12 } } });

    tip.sliceBoxImage ({});
    EXPECT_FALSE (tip.hasBoxImage());
    EXPECT_EQ (tip.getCornerSize(), 0.0f);
    EXPECT_EQ (tip.getCentreColour(), juce::Colour (0x00000000));
}

// Neither the tooltip nor anything inside it takes clicks.
TEST_F (GuiTest, TooltipTakesNoClicks)
{
    MVTooltip tip;
    bool self = true, children = true;
    tip.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self);
    EXPECT_FALSE (children);
}
