/*
 * Tests drawRotatedImage, which draws an image scaled to an area's width, turned about its centre
 * and blended at the given opacity. It also tests MVPlateView, a component that fills its colour
 * and passes mouse presses to a delegate when one is set. The fixture draws a picture with a red
 * corner onto a white 60 x 60 canvas, so size and orientation can be read from the bounds of the
 * non-white pixels and from where the red corner lands.
 */
#include "tests/toolkit/ImageTestSupport.h"
#include "toolkit/DrawRotatedImage.h"
#include "toolkit/MVPlateView.h"

#include <gtest/gtest.h>

namespace
{
const juce::Colour body (0xff0000ff);
const juce::Colour marker (0xffff0000);

class DrawingHelpersTest : public ::testing::Test
{
protected:
    // A 10 x 6 blue picture with a red 2 x 2 block in its top-left corner.
    static juce::Image markedImage()
    {
        auto image = solidImage (10, 6, body);
        juce::Graphics g (image);
        g.setColour (marker);
        // The red block marks one corner, so a rotation shows where that corner went.
        g.fillRect (0, 0, 2, 2);
        return image;
    }

    static juce::Image draw (juce::Rectangle<float> area, float opacity, float angle)
    {
        auto canvas = solidImage (60, 60, juce::Colours::white);
        juce::Graphics g (canvas);
        drawRotatedImage (g, markedImage(), area, opacity, angle);
        return canvas;
    }

    juce::ScopedJuceInitialiser_GUI juce;
};
}

TEST_F (DrawingHelpersTest, RotatedImageIsSizedByTheAreasWidthAlone)
{
    // Angle 0 and the image's own width: drawn unscaled at the area's corner.
    auto canvas = draw ({ 20.0f, 30.0f, 10.0f, 999.0f }, 1.0f, 0.0f);
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colours::white), juce::Rectangle<int> (20, 30, 10, 6));
    EXPECT_EQ (canvas.getPixelAt (20, 30), marker);
    EXPECT_EQ (canvas.getPixelAt (29, 35), body);

    // Twice the width: twice the size, the aspect ratio kept.
    canvas = draw ({ 20.0f, 30.0f, 20.0f, 1.0f }, 1.0f, 0.0f);
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colours::white), juce::Rectangle<int> (20, 30, 20, 12));
}

TEST_F (DrawingHelpersTest, RotatedImageTurnsAboutItsCentre)
{
    // A quarter turn clockwise about (5, 3): the 10 x 6 picture stands 6 x 10 about the
    // same centre, and its top-left corner goes to the top right.
    const auto canvas = draw ({ 20.0f, 30.0f, 10.0f, 6.0f }, 1.0f, juce::MathConstants<float>::halfPi);
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colours::white), juce::Rectangle<int> (22, 28, 6, 10));
    EXPECT_EQ (canvas.getPixelAt (27, 28), marker);
    EXPECT_EQ (canvas.getPixelAt (22, 28), body);
}

TEST_F (DrawingHelpersTest, RotatedImageKeepsTheOpacityItWasGiven)
{
    auto canvas = solidImage (20, 20, juce::Colours::white);
    juce::Graphics g (canvas);
    // A null image draws nothing.
    drawRotatedImage (g, {}, { 0.0f, 0.0f, 10.0f, 10.0f }, 0.5f, 0.0f);
    EXPECT_EQ (boundsOfPixelsOtherThan (canvas, juce::Colours::white), juce::Rectangle<int>()) << "null image: nothing";

    drawRotatedImage (g, markedImage(), { 0.0f, 0.0f, 10.0f, 10.0f }, 0.5f, 0.0f);
    // (5, 4) is blue body, not the marker. Blue at half opacity over white keeps blue at 255 and
    // halves red to about 128.
    const auto blended = canvas.getPixelAt (5, 4);
    EXPECT_NEAR (blended.getRed(), 128, 2);
    EXPECT_EQ (blended.getBlue(), 255);

    drawRotatedImage (g, markedImage(), { 10.0f, 10.0f, 10.0f, 10.0f }, 0.5f, 0.0f);
    // A plain drawImageAt after the half-opacity call still blends at half, because
    // drawRotatedImage leaves the opacity set on the Graphics.
    g.drawImageAt (markedImage(), 0, 10);
    EXPECT_NEAR (canvas.getPixelAt (5, 14).getRed(), 128, 2) << "the opacity stays set on the context";
}

TEST_F (DrawingHelpersTest, PlateViewFillsItsColourAndReportsPresses)
{
    struct Owner : MVPlateView::Delegate
    {
        void plateClicked() override { ++clicks; }
        int clicks = 0;
    } owner;

    MVPlateView plate;
    plate.setBounds (0, 0, 8, 6);
    // Half-transparent black. The snapshot must hold exactly that colour, unblended.
    plate.colour = juce::Colour (0x7f000000);
    const auto snapshot = plate.createComponentSnapshot (plate.getLocalBounds());
    EXPECT_EQ (snapshot.getPixelAt (4, 3), juce::Colour (0x7f000000));

    auto source = juce::Desktop::getInstance().getMainMouseSource();
    // A synthetic left press at (2, 2), with the plate as both the event and originating
    // component.
    const juce::MouseEvent press (source, { 2.0f, 2.0f }, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &plate, &plate,
                                  juce::Time::getCurrentTime(), { 2.0f, 2.0f }, juce::Time::getCurrentTime(), 1, false);
    // With no delegate set, a press is ignored.
    plate.mouseDown (press);
    EXPECT_EQ (owner.clicks, 0);

    plate.delegate = &owner;
    plate.mouseDown (press);
    EXPECT_EQ (owner.clicks, 1);
}
