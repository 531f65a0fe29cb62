// The envelope editor: its curve's geometry, where a press grabs which segment, how each
// handle drags which parameters, which changes a gesture brackets, and that every report
// carries the real parameter index.
#include "tests/widgets/FixtureArchive.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraADSR.h"

using namespace widgettest;
using Calls = std::vector<std::string>;

namespace
{
// Parameter indices the editor reads and reports; setValues writes all four into the recording
// delegate.
enum
{
    attackIndex = 3,
    decayIndex = 4,
    sustainIndex = 5,
    releaseIndex = 6
};

// The wide layout's envelope editor: 254 x 142, so the curve is 220 x 96 and a time
// segment at value 1 is 66 pixels wide.
class ADSREditorTest : public GuiTest
{
protected:
    ADSREditorTest()
    {
        // The delegate keeps each reported value, so a later drag step starts from what an earlier
        // step set.
        delegate.storeChanges = true;
        // An archive on an empty File has no pictures, so the handles draw as plain discs.
        adsr.setup (&delegate, none);
        adsr.setBounds (0, 0, 254, 142);
    }

    void setValues (float a, float d, float s, float r)
    {
        delegate.values[attackIndex] = a;
        delegate.values[decayIndex] = d;
        delegate.values[sustainIndex] = s;
        delegate.values[releaseIndex] = r;
    }

    // A press at x, a drag by (dx, dy) in one step, a release.
    void pressDragRelease (int x, int dx, int dy, juce::ModifierKeys mods = {})
    {
        // Every press in this helper is at height 80; the zones ignore height anyway.
        const juce::Point<int> down (x, 80);
        adsr.mouseDown (mouseAt (adsr, down.x, down.y, mods, down));
        adsr.mouseDrag (mouseAt (adsr, down.x + dx, down.y + dy, mods, down));
        adsr.mouseUp (mouseAt (adsr, down.x + dx, down.y + dy, mods, down));
    }

    AssetArchive none { juce::File() };
    RecordingDelegate delegate;
    LumoraADSR adsr;
};
}

TEST_F (ADSREditorTest, CurvePointsFollowTheFourValues)
{
    struct Case
    {
        float a, d, s, r;
        juce::Point<float> peak, decayEnd, releaseStart;
    };

    // The curve is 220 x 96 inset 17 and 29: a time of 1 spans 0.3 x 220 = 66 px and sustain maps
    // 0..1 to y 125..29. In the third case attack 0.5 puts the peak at 17 + 33 = 50, decay 0.25
    // adds 16.5, sustain 0.5 gives y 125 - 48 = 77, and release 0.5 starts 33 before 237, at 204.
    const Case cases[] = {
        // All 0: straight up at the left, down at once, along the bottom to the right.
        { 0.0f, 0.0f, 0.0f, 0.0f, { 17.0f, 29.0f }, { 17.0f, 125.0f }, { 237.0f, 125.0f } },
        // All 1: each time segment 0.3 W = 66 pixels, the sustain segment the last 22.
        { 1.0f, 1.0f, 1.0f, 1.0f, { 83.0f, 29.0f }, { 149.0f, 29.0f }, { 171.0f, 29.0f } },
        { 0.5f, 0.25f, 0.5f, 0.5f, { 50.0f, 29.0f }, { 66.5f, 77.0f }, { 204.0f, 77.0f } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.a) + " " + juce::String (c.d) + " " + juce::String (c.s) + " " + juce::String (c.r));
        setValues (c.a, c.d, c.s, c.r);
        const auto g = adsr.getGeometry();
        EXPECT_EQ (g.curveArea, juce::Rectangle<float> (17.0f, 29.0f, 220.0f, 96.0f));
        EXPECT_EQ (g.start, juce::Point<float> (17.0f, 125.0f));
        EXPECT_EQ (g.peak, c.peak);
        EXPECT_EQ (g.decayEnd, c.decayEnd);
        EXPECT_EQ (g.releaseStart, c.releaseStart);
        EXPECT_EQ (g.end, juce::Point<float> (237.0f, 125.0f));
    }
}

TEST_F (ADSREditorTest, PressZonesAreDecidedByTheHorizontalPositionAlone)
{
    // Attack ends at 50, decay at 66.5, the sustain segment is 137.5 wide: attack zone
    // 23.5..58.25, decay 58.25..94, release 176.5..230.5, sustain 76.5..194.
    setValues (0.5f, 0.25f, 0.5f, 0.5f);

    struct Case
    {
        int x;
        LumoraADSR::DragMode mode;
        bool sustain;
    };
    // Integer presses straddle each fractional edge: 23 falls short of 23.5, 58 is attack and 59
    // decay either side of 58.25. The sustain flag is separate, so 77..93 grab decay with sustain
    // and 177..193 release with sustain.
    const Case cases[] = {
        { 23, LumoraADSR::none, false },
        { 24, LumoraADSR::attack, false },
        { 58, LumoraADSR::attack, false },
        { 59, LumoraADSR::decay, false },
        { 76, LumoraADSR::decay, false },
        { 77, LumoraADSR::decay, true },
        { 93, LumoraADSR::decay, true },
        { 94, LumoraADSR::none, true },
        { 150, LumoraADSR::none, true },
        { 176, LumoraADSR::none, true },
        { 177, LumoraADSR::release, true },
        { 193, LumoraADSR::release, true },
        { 194, LumoraADSR::release, false },
        { 230, LumoraADSR::release, false },
        { 231, LumoraADSR::none, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.x);

        // Top, middle and bottom give the same result, and each release must clear both the mode
        // and the sustain flag.
        for (const int y : { 0, 80, 141 })
        {
            adsr.mouseDown (mouseAt (adsr, c.x, y, {}, { c.x, y }));
            EXPECT_EQ (adsr.getDragMode(), c.mode);
            EXPECT_EQ (adsr.isSustainGrabbed(), c.sustain);
            adsr.mouseUp (mouseAt (adsr, c.x, y, {}, { c.x, y }));
            EXPECT_EQ (adsr.getDragMode(), LumoraADSR::none);
            EXPECT_FALSE (adsr.isSustainGrabbed());
        }
    }

    EXPECT_TRUE (delegate.violations.empty());
}

TEST_F (ADSREditorTest, EachHandleDragsItsParametersWithTheirOwnGestures)
{
    struct Case
    {
        const char* what;
        int x, dx, dy;
        juce::ModifierKeys mods;
        Calls calls;
    };

    // From (0.5, 0.25, 0.5, 0.5): 33 pixels sideways are 0.5 of a time, 24 pixels up 0.25
    // of the sustain.
    const Case cases[] = {
        { "attack handle to the right", 40, 33, -24, {}, { began (3), changed (3, 1.0f), ended (3) } },
        { "attack, finer with Alt", 40, 33, 0, alt, { began (3), changed (3, 0.55f), ended (3) } },
        { "decay handle, carrying the sustain without a gesture of its own", 60, 33, -24, {}, { began (4), changed (4, 0.75f), changed (5, 0.75f), ended (4) } },
        { "decay handle inside the sustain zone: both bracketed", 80, -33, 24, {}, { began (4), began (5), changed (4, 0.0f), changed (5, 0.25f), ended (4), ended (5) } },
        { "sustain alone moves only vertically", 120, 33, -24, {}, { began (5), changed (5, 0.75f), ended (5) } },
        { "sustain, finer with Alt", 120, 0, -24, alt, { began (5), changed (5, 0.525f), ended (5) } },
        { "release handle to the right shortens the release", 200, 33, 24, {}, { began (6), changed (6, 0.0f), changed (5, 0.25f), ended (6) } },
        { "release handle to the left lengthens it, clamped", 200, -66, 0, {}, { began (6), changed (6, 1.0f), changed (5, 0.5f), ended (6) } },
        { "a press outside every zone moves nothing", 5, 40, -40, {}, {} },
    };

    // Attack: 0.5 + 33/66 = 1.0, or with Alt a tenth of that step, 0.55. A decay press outside the
    // sustain zone still moves sustain by 24/96, to 0.75, under decay's gesture alone; inside it
    // both open and decay 0.25 - 0.5 clamps to 0. Release runs against the pointer: +33 px give 0,
    // -66 px give 1.5 clamped to 1, and its vertical drag moves sustain too.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts from an empty log and the same four values.
        delegate.clear();
        setValues (0.5f, 0.25f, 0.5f, 0.5f);
        pressDragRelease (c.x, c.dx, c.dy, c.mods);
        EXPECT_EQ (delegate.calls, c.calls);
        EXPECT_TRUE (delegate.violations.empty());
        // Every gesture the case opened was also closed.
        EXPECT_FALSE (delegate.anyOpen());
    }
}

TEST_F (ADSREditorTest, ADragAccumulatesInTheParameterItself)
{
    setValues (0.0f, 0.0f, 1.0f, 0.0f);

    // With attack 0 the attack zone runs from 7 to 17; a press at 10 grabs it.
    adsr.mouseDown (mouseAt (adsr, 10, 40, {}, { 10, 40 }));
    ASSERT_EQ (adsr.getDragMode(), LumoraADSR::attack);

    // Six moves of 6 px from 10 to 46; each adds only its own step to the value read back from the
    // delegate, not the total travel to the value at the press.
    for (int x = 16; x <= 46; x += 6)
        adsr.mouseDrag (mouseAt (adsr, x, 40, {}, { 10, 40 }));

    // 36 pixels in six steps: 36 / 66 of the attack, read back from the delegate each step.
    EXPECT_NEAR (delegate.values[attackIndex], 36.0f / 66.0f, 1e-5f);

    // Meanwhile automation sets the attack: the next step starts from there.
    delegate.values[attackIndex] = 0.1f;
    // One more 6 px step, so the attack becomes 0.1 + 6/66.
    adsr.mouseDrag (mouseAt (adsr, 52, 40, {}, { 10, 40 }));
    EXPECT_NEAR (delegate.values[attackIndex], 0.1f + 6.0f / 66.0f, 1e-5f);
    adsr.mouseUp (mouseAt (adsr, 52, 40, {}, { 10, 40 }));
    EXPECT_TRUE (delegate.violations.empty());
}

TEST_F (ADSREditorTest, GesturesStayBalancedAcrossRepeatedPressesAndDestruction)
{
    setValues (0.5f, 0.25f, 0.5f, 0.5f);

    // A second press without a release (JUCE would not send one, a test can) closes what
    // the first opened before opening its own.
    adsr.mouseDown (mouseAt (adsr, 80, 40, {}, { 80, 40 }));
    // The decay and sustain gestures opened at 80 must both close before the attack gesture opens.
    adsr.mouseDown (mouseAt (adsr, 40, 40, {}, { 40, 40 }));
    EXPECT_EQ (delegate.calls, (Calls { began (4), began (5), ended (4), ended (5), began (3) }));
    adsr.mouseUp (mouseAt (adsr, 40, 40, {}, { 40, 40 }));
    // The second release finds nothing open and must not end any gesture again.
    adsr.mouseUp (mouseAt (adsr, 40, 40, {}, { 40, 40 }));
    EXPECT_FALSE (delegate.anyOpen());

    delegate.clear();
    {
        // Destroyed while still pressed: destruction must end the decay and sustain gestures the
        // press opened.
        LumoraADSR held;
        held.setup (&delegate, none);
        held.setBounds (0, 0, 254, 142);
        held.mouseDown (mouseAt (held, 80, 40, {}, { 80, 40 }));
    }
    EXPECT_EQ (delegate.calls, (Calls { began (4), began (5), ended (4), ended (5) })) << "destroyed while held";
    EXPECT_TRUE (delegate.violations.empty());
}

TEST_F (ADSREditorTest, RefreshRepaintsOnlyOnAChangeAndNeverReports)
{
    setValues (0.1f, 0.2f, 0.3f, 0.4f);
    // No values were stored before, so the first refresh always finds a change.
    EXPECT_TRUE (adsr.refreshFromDelegate (false)) << "the first refresh always differs";
    EXPECT_FALSE (adsr.refreshFromDelegate (false));
    // The values are unchanged, so there is no repaint even with notify on.
    EXPECT_FALSE (adsr.refreshFromDelegate (true));

    delegate.values[releaseIndex] = 0.45f;
    EXPECT_TRUE (adsr.refreshFromDelegate (true));
    EXPECT_TRUE (delegate.calls.empty()) << "a refresh never reports, notify or not";
    // One editor serves four parameters, so it reports severalParameters and answers per index
    // through getValueFor.
    EXPECT_EQ (adsr.getParameterIndex(), MVParameterComponent::severalParameters);
    EXPECT_EQ (adsr.getValueFor (sustainIndex), 0.3f);
}

TEST_F (ADSREditorTest, HandlesShowTheirPicturesAndTheDraggedOneItsActivePicture)
{
    const auto idle = juce::Colour (0xff20c040);
    const auto active = juce::Colour (0xffc02040);
    // Idle and active pictures in two distinct solid colours, so a single pixel tells which
    // picture was drawn.
    FixtureArchive archive ({ { AssetCatalogue::Pictures::adsrHandle, solidImage (28, 28, idle) },
                              { AssetCatalogue::Pictures::adsrHandleActive, solidImage (28, 28, active) } });
    LumoraADSR pictured;
    pictured.setup (&delegate, archive);
    pictured.setBounds (0, 0, 254, 142);
    setValues (0.5f, 0.25f, 0.5f, 0.5f);

    const auto handleColours = [&pictured] {
        const auto image = paintToImage (pictured);
        const auto g = pictured.getGeometry();
        // Samples 5 px right of and below each handle point, a spot the handle picture covers.
        return std::array<juce::Colour, 3> { image.getPixelAt ((int) g.peak.x + 5, (int) g.peak.y + 5),
                                             image.getPixelAt ((int) g.decayEnd.x + 5, (int) g.decayEnd.y + 5),
                                             image.getPixelAt ((int) g.releaseStart.x + 5, (int) g.releaseStart.y + 5) };
    };

    EXPECT_EQ (handleColours(), (std::array<juce::Colour, 3> { idle, idle, idle }));

    struct Case
    {
        int x;
        std::array<juce::Colour, 3> expected;
    };
    // A press at 120 grabs the sustain segment alone, which has no handle of its own, so all three
    // handles stay idle.
    const Case cases[] = { { 40, { active, idle, idle } }, { 80, { idle, active, idle } }, { 200, { idle, idle, active } }, { 120, { idle, idle, idle } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.x);
        pictured.mouseDown (mouseAt (pictured, c.x, 40, {}, { c.x, 40 }));
        EXPECT_EQ (handleColours(), c.expected);
        pictured.mouseUp (mouseAt (pictured, c.x, 40, {}, { c.x, 40 }));
    }

    // Without pictures the handles are plain discs on the curve.
    const auto plain = paintToImage (adsr);
    const auto g = adsr.getGeometry();
    // With the empty archive the decay end shows an opaque, bright disc.
    EXPECT_GT (plain.getPixelAt ((int) g.decayEnd.x, (int) g.decayEnd.y).getAlpha(), 0);
    EXPECT_TRUE (plain.getPixelAt ((int) g.decayEnd.x, (int) g.decayEnd.y).getBrightness() > 0.9f);
}
