/*
 * Tests MVDynamicImage, a fixed-size canvas of pixels that it writes through a pixel filter it
 * owns. The tests cover clamping coordinates to the canvas, premultiplying the current colour,
 * fading each channel with a floor at zero, clearing, and deleting filters when they are replaced
 * or when the canvas goes away. rawPixel reads the stored premultiplied words, so expectations are
 * exact 0xAARRGGBB integers.
 */
#include "tests/toolkit/ImageTestSupport.h"
#include "toolkit/MVDynamicImage.h"

#include <gtest/gtest.h>

namespace
{
class MVDynamicImageTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
};

// Raises a shared count when built and lowers it when destroyed, so the test can see when the
// canvas deletes a filter.
struct CountedFilter : DefaultPixelFilter
{
    explicit CountedFilter (int& liveCount) : live (liveCount) { ++live; }
    ~CountedFilter() override { --live; }
    int& live;
};
}

// Coordinates are held inside the canvas at both ends: a negative one must not write
// outside the pixels.
TEST_F (MVDynamicImageTest, PlottingHoldsCoordinatesInsideTheCanvas)
{
    const struct
    {
        // x is held to 0..7 and y to 0..4 on an 8 x 5 canvas.
        int x, y, expectedX, expectedY;
    } cases[] = {
        { 3, 2, 3, 2 },
        { 8, 5, 7, 4 },  // width, height: the bottom-right pixel
        { 13, 0, 7, 0 }, // past the right edge: the last pixel of the first row
        { -3, -7, 0, 0 },
        { -1, 9, 0, 4 },
        { 7, -100, 7, 0 },
    };

    for (const auto& c : cases)
    {
        // A new canvas for each case, so exactly one pixel may be set and all others must stay 0.
        MVDynamicImage canvas (8, 5, new DefaultPixelFilter());
        canvas.plotColour (c.x, c.y, 0xff123456);

        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ (rawPixel (canvas.getImage(), x, y), (x == c.expectedX && y == c.expectedY) ? 0xff123456u : 0u)
                    << "plot (" << c.x << ", " << c.y << ") at pixel (" << x << ", " << y << ")";
    }

    // A canvas with no columns: plotting on it, even with a negative coordinate, must leave it 0
    // wide.
    MVDynamicImage empty (0, 5, new DefaultPixelFilter());
    empty.plotColour (-1, 2, 0xffffffff);
    empty.plot (0, 0);
    EXPECT_EQ (empty.getWidth(), 0);
}

TEST_F (MVDynamicImageTest, PlotWritesTheColourPremultiplied)
{
    MVDynamicImage canvas (4, 4, new DefaultPixelFilter());
    EXPECT_EQ (canvas.getColour(), 0xffffffffu);
    EXPECT_EQ (canvas.getPremultipliedColour(), 0u);

    canvas.setColour (0x80ff4020);
    EXPECT_EQ (canvas.getColour(), 0x80ff4020u);
    EXPECT_EQ (canvas.getPremultipliedColour(), 0x80802010u); // 255, 64, 32 times 128 / 255, rounded

    canvas.plot (1, 2);
    // plot stores the premultiplied colour, not the colour as given.
    EXPECT_EQ (rawPixel (canvas.getImage(), 1, 2), 0x80802010u);

    canvas.setColour (0xffabcdef);
    EXPECT_EQ (canvas.getPremultipliedColour(), 0xffabcdefu);
    canvas.setColour (0x00abcdef);
    // Alpha 0 zeroes every channel.
    EXPECT_EQ (canvas.getPremultipliedColour(), 0u);
}

TEST_F (MVDynamicImageTest, FadeLowersEveryChannelWithoutWrapping)
{
    MVDynamicImage canvas (2, 1, new DefaultPixelFilter());
    canvas.plotColour (0, 0, 0xff0a0503);
    canvas.plotColour (1, 0, 0x80f0e0d0);

    // Subtracts 10 from each colour channel and nothing from alpha. 0x0a, 0x05 and 0x03 all stop
    // at 0 instead of wrapping, while f0, e0 and d0 become e6, d6 and c6.
    canvas.fade (0, 10);
    EXPECT_EQ (rawPixel (canvas.getImage(), 0, 0), 0xff000000u);
    EXPECT_EQ (rawPixel (canvas.getImage(), 1, 0), 0x80e6d6c6u);

    // Alpha only: ff − 7f = 80 and 80 − 7f = 01.
    canvas.fade (0x7f, 0);
    EXPECT_EQ (rawPixel (canvas.getImage(), 0, 0), 0x80000000u);
    EXPECT_EQ (rawPixel (canvas.getImage(), 1, 0), 0x01e6d6c6u);

    // Subtracting 255 from every channel leaves both pixels 0.
    canvas.fade (255, 255);
    EXPECT_EQ (rawPixel (canvas.getImage(), 0, 0), 0u);
    EXPECT_EQ (rawPixel (canvas.getImage(), 1, 0), 0u);

    canvas.plotColour (1, 0, 0xffffffff);
    canvas.clear();
    EXPECT_EQ (rawPixel (canvas.getImage(), 1, 0), 0u);
}

TEST_F (MVDynamicImageTest, TheCanvasOwnsItsPixelFilter)
{
    struct Inverting : MVPixelFilter
    {
        // Writes the complement of the colour and ignores the old pixel, so 0xff00ff00 is stored
        // as 0x00ff00ff.
        void apply (juce::uint32& pixel, juce::uint32 colour) override { pixel = ~colour; }
    };

    int live = 0;
    {
        auto* first = new CountedFilter (live);
        MVDynamicImage canvas (2, 2, first);
        // Handing the canvas its current filter again must not delete it.
        canvas.setPixelFilter (first); // the same filter again: kept
        EXPECT_EQ (live, 1);

        // The new filter raises the count and the deleted one lowers it, leaving 1.
        canvas.setPixelFilter (new CountedFilter (live));
        EXPECT_EQ (live, 1) << "the replaced filter is deleted";

        // Inverting is not counted, so deleting the last counted filter brings the count to 0.
        canvas.setPixelFilter (new Inverting());
        EXPECT_EQ (live, 0);
        canvas.plotColour (0, 0, 0xff00ff00);
        EXPECT_EQ (rawPixel (canvas.getImage(), 0, 0), 0x00ff00ffu) << "pixels are written through the filter";

        // This filter raises the count to 1, and the canvas deletes it when destroyed at the end
        // of the scope.
        canvas.setPixelFilter (new CountedFilter (live));
    }
    EXPECT_EQ (live, 0) << "deleted with the canvas";
}
