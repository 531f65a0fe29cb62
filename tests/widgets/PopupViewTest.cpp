// The pop-up view: how its box picture is cut, how it shows over its plate and closes on
// a click outside, and what it composes.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/MVPopupView.h"

using namespace widgettest;

namespace
{
// A picture whose every pixel tells where it came from: red = x, green = y.
juce::Image coordinatePicture (int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) x, (juce::uint8) y, 0));
    return image;
}

juce::Point<int> origin (const juce::Image& piece)
{
    const auto p = piece.getPixelAt (0, 0);
    return { p.getRed(), p.getGreen() };
}
}

TEST_F (GuiTest, BoxPictureIsCutIntoQuartersAndMiddleStrips)
{
    MVPopupView popup;
    popup.setBoxImage (coordinatePicture (40, 40));

    ASSERT_TRUE (popup.hasBoxImage());
    EXPECT_EQ (popup.getCornerSize(), 10.0f);
    EXPECT_EQ (popup.getBoxColour(), juce::Colour (20, 20, 0));

    struct Piece { const char* name; const juce::Image& image; juce::Point<int> from; int w, h; };
    const auto& p = popup.getPieces();
    const Piece pieces[] = {
        { "top-left", p.topLeft, { 0, 0 }, 20, 20 },      { "left", p.left, { 0, 18 }, 20, 2 },
        { "bottom-left", p.bottomLeft, { 0, 20 }, 20, 20 }, { "top", p.top, { 19, 0 }, 2, 20 },
        { "bottom", p.bottom, { 19, 20 }, 2, 20 },        { "top-right", p.topRight, { 20, 0 }, 20, 20 },
        { "right", p.right, { 20, 19 }, 20, 2 },          { "bottom-right", p.bottomRight, { 20, 20 }, 20, 20 },
    };

    for (const auto& piece : pieces)
    {
        SCOPED_TRACE (piece.name);
        EXPECT_EQ (origin (piece.image), piece.from);
        EXPECT_EQ (piece.image.getWidth(), piece.w);
        EXPECT_EQ (piece.image.getHeight(), piece.h);
    }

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
