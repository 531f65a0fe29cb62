// Meters: LED thresholds and colour bands, which LEDs a level lights, where the LEDs sit,
// the falling peak hold, and drawing with and without LED pictures.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/MVMeters.h"

using namespace widgettest;

namespace
{
// Counts the lit LEDs and checks that they form one run from LED 0 upwards. A lit LED must have
// the index equal to the count so far, so LED 3 lit while LED 2 is dark fails the expectation.
int litCount (const MVMeters& meter)
{
    int lit = 0;
    for (int i = 0; i < meter.ledCount; ++i)
        if (meter.isLedLit (i))
        {
            EXPECT_EQ (i, lit) << "LEDs light from the bottom up";
            ++lit;
        }
    return lit;
}

// A horizontal 30-LED meter with 8-pixel LEDs 10 pixels apart: LED i covers x = 10 i .. 10 i + 8.
void makeRow (MVMeters& meter)
{
    meter.ledSize = 8.0f;
    // The width is 8 + 29 x 10 = 298, so LED 29 starts at x = 290 and ends at the right edge; the
    // height equals ledSize.
    meter.setBounds (0, 0, 8 + 29 * 10, 8);
}

juce::Colour ledCentre (const juce::Image& image, int i)
{
    // Samples the middle pixel of LED i in a row built by makeRow: 4 pixels into an LED that
    // starts at 10 i.
    return image.getPixelAt (10 * i + 4, 4);
}
}

TEST_F (GuiTest, LedThresholdsFollowASquareRootCurveWithThreeBands)
{
    struct Case
    {
        int led;
        float threshold;
        int band;
    };
    // Pins each threshold to within 0.01 dB for a 30-LED meter, with the band that threshold falls
    // in. The band turns yellow between LEDs 20 and 21 and red between 25 and 26. LED 0's
    // threshold equals the meter's default level of -100.
    const Case cases[] = {
        { 0, -100.0f, MVMeters::green },
        { 20, -14.27f, MVMeters::green },
        { 21, -12.15f, MVMeters::yellow },
        { 22, -10.08f, MVMeters::yellow },
        { 25, -4.15f, MVMeters::yellow },
        { 26, -2.25f, MVMeters::red },
        { 29, 3.24f, MVMeters::red },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.led);
        const auto t = MVMeters::ledThreshold (c.led, 30);
        EXPECT_NEAR (t, c.threshold, 0.01f);
        EXPECT_EQ (MVMeters::ledBand (t), c.band);
    }
}

TEST_F (GuiTest, LevelLightsEveryLedItExceedsByTwoDecibels)
{
    struct Case
    {
        float level;
        int lit;
    };
    // An LED lights only when the level is more than 2 dB above its threshold. A level of -98 is
    // exactly 2 above LED 0 and lights none, while -97.9 lights one. A level of -12 clears LED 20
    // (-14.27 + 2) but not LED 21 (-10.15), so 21 light. For LED 29, 3.24 + 2 = 5.24, so 5.2
    // lights 29 and 5.25 lights all 30. A higher level never lights more than ledCount.
    const Case cases[] = { { -100.0f, 0 }, { -99.95f, 0 }, { -98.0f, 0 }, { -97.9f, 1 }, { -12.0f, 21 }, { -10.0f, 22 }, { 5.2f, 29 }, { 5.25f, 30 }, { 40.0f, 30 } };

    // One meter serves every case, so each count must depend on the level alone.
    MVMeters meter;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.level);
        meter.level = c.level;
        EXPECT_EQ (litCount (meter), c.lit);
    }
}

TEST_F (GuiTest, LedsSpanTheMeterFromTheBottomOrLeftEdge)
{
    MVMeters meter;
    meter.horizontal = false;
    // With the default 4-pixel LEDs, LED 0 sits at the bottom (124 - 4 = 120) and LED 29 at the
    // top. The 120 pixels between them are split into 29 equal steps.
    meter.setBounds (0, 0, 4, 124);

    EXPECT_EQ (meter.getLedArea (0), juce::Rectangle<float> (0.0f, 120.0f, 4.0f, 4.0f));
    EXPECT_NEAR (meter.getLedArea (1).getY(), 120.0f - 120.0f / 29.0f, 1.0e-4f);
    EXPECT_NEAR (meter.getLedArea (29).getY(), 0.0f, 1.0e-4f);

    meter.horizontal = true;
    // Laid flat, LED 0 is at the left and LED 29 ends at the right edge: 124 - 4 = 120.
    meter.setBounds (0, 0, 124, 4);
    EXPECT_NEAR (meter.getLedArea (29).getX(), 120.0f, 1.0e-4f);
}

TEST_F (GuiTest, PeakHoldShowsAPeakAtOnceAndFallsOneDecibelPerUpdate)
{
    // Each setLevels shows the larger of the new level and the previous shown level minus 1 dB,
    // and never goes below -100. Silence after -20 gives -21. Then -21.5 beats -22 and is shown as
    // it is.
    LumoraMeters meters;
    meters.setLevels (-20.0f, -100.0f);
    EXPECT_EQ (meters.getLeft().level, -20.0f);
    EXPECT_EQ (meters.getRight().level, -100.0f);

    meters.setLevels (-100.0f, -100.0f);
    EXPECT_EQ (meters.getLeft().level, -21.0f);
    EXPECT_EQ (meters.getRight().level, -100.0f) << "silence never takes a level below -100";

    meters.setLevels (-21.5f, -3.0f);
    EXPECT_EQ (meters.getLeft().level, -21.5f);
    EXPECT_EQ (meters.getRight().level, -3.0f);
}

TEST_F (GuiTest, StereoMeterSplitsItsWidthWithATwoPixelGap)
{
    LumoraMeters meters;
    // Two 5-wide meters with a 2-pixel gap take 12 of the 13 pixels, so the right meter starts at
    // 7.
    meters.setBounds (0, 0, 13, 135);
    EXPECT_EQ (meters.getLeft().getBounds(), juce::Rectangle<int> (0, 0, 5, 135));
    EXPECT_EQ (meters.getRight().getBounds(), juce::Rectangle<int> (7, 0, 5, 135));
}

TEST_F (GuiTest, WithoutTheGreenPictureLedsAreDrawnAsDots)
{
    MVMeters meter;
    makeRow (meter);
    meter.level = -10.0f; // LEDs 0 to 21 lit
    // Yellow, red and off pictures without the green one still give dots.
    meter.ledImages[MVMeters::yellow] = solidImage (8, 8, juce::Colours::blue);
    meter.ledImages[MVMeters::red] = solidImage (8, 8, juce::Colours::blue);
    meter.offImage = solidImage (8, 8, juce::Colours::blue);

    const auto image = paintToImage (meter);
    // Expected dot colours: a green-band LED, a yellow-band LED (21), and the first unlit LED
    // (22).
    EXPECT_EQ (ledCentre (image, 0), juce::Colour (0xff55dd55));
    EXPECT_EQ (ledCentre (image, 21), juce::Colour (0xffaaee55));
    EXPECT_EQ (ledCentre (image, 22), juce::Colour (0xff202020));
    // x = 59 lies in the 2-pixel gap between LED 5 (50 to 57) and LED 6 (60 onwards).
    EXPECT_EQ (image.getPixelAt (10 * 5 + 9, 4).getAlpha(), 0) << "nothing between the LEDs";
    // Pixel (50, 0) is LED 5's top-left corner, which a round dot leaves less than opaque.
    EXPECT_EQ (image.getPixelAt (10 * 5, 0).getAlpha() < 255, true) << "round, not square";

    // At 10 dB all 30 LEDs are lit, and LED 29 is in the red band.
    meter.level = 10.0f;
    EXPECT_EQ (ledCentre (paintToImage (meter), 29), juce::Colour (0xffff5555));
}

TEST_F (GuiTest, WithPicturesEachBandDrawsItsOwnAndAMissingOneLeavesAGap)
{
    MVMeters meter;
    makeRow (meter);
    // LED 26's threshold is -2.25, and -2.25 + 2 is below 0, so it lights.
    meter.level = 0.0f; // LEDs 0 to 26 lit
    // The red slot holds an empty image, so lit red LEDs draw nothing, while unlit LEDs use
    // offImage.
    meter.ledImages = { solidImage (8, 8, juce::Colours::green), solidImage (8, 8, juce::Colours::yellow), juce::Image() };
    meter.offImage = solidImage (8, 8, juce::Colours::grey);

    const auto image = paintToImage (meter);
    EXPECT_EQ (ledCentre (image, 0), juce::Colours::green);
    EXPECT_EQ (ledCentre (image, 21), juce::Colours::yellow);
    EXPECT_EQ (ledCentre (image, 26).getAlpha(), 0) << "lit red LED without its picture";
    EXPECT_EQ (ledCentre (image, 28), juce::Colours::grey);
}

TEST_F (GuiTest, MeterDrawsSafelyBeforeAndWithOddSettings)
{
    MVMeters meter;
    // The defaults that the other tests build on: 4-pixel LEDs, 30 of them, level -100.
    EXPECT_EQ (meter.ledSize, 4.0f);
    EXPECT_EQ (meter.ledCount, 30);
    EXPECT_EQ (meter.level, -100.0f);
    bool self = true, children = true;
    meter.getInterceptsMouseClicks (self, children);
    // The meter takes no mouse clicks, either for itself or for its children.
    EXPECT_FALSE (self || children);

    meter.horizontal = false;
    meter.setBounds (0, 0, 4, 124);
    meter.level = 0.0f;
    EXPECT_FALSE (isBlank (paintToImage (meter)));

    // Painting with one, zero or a negative number of LEDs must finish; the images themselves are
    // not checked.
    for (const int count : { 1, 0, -3 })
    {
        meter.ledCount = count;
        paintToImage (meter);
    }

    meter.ledCount = 1;
    // A single LED sits at the bottom, where LED 0 sat with 30.
    EXPECT_EQ (meter.getLedArea (0), juce::Rectangle<float> (0.0f, 120.0f, 4.0f, 4.0f));
}
