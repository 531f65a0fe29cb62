// The editor base on its own, under a small product editor with two pages: content area
// and layout choice by width, meters from the processor's peaks, the value popup and the
// host's change gestures.

#include "editor/LumoraEditor.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/editor/EditorTestSupport.h"

namespace
{
using namespace editortest;

// Two empty pages and layouts that only count their runs.
class TwoPageEditor : public LumoraEditor
{
public:
    explicit TwoPageEditor (TavokAudioProcessor& p) : LumoraEditor (p, AssetCatalogue::archivePath)
    {
        addTab (&first, AssetCatalogue::tabPrefixes[0]);
        addTab (&second, AssetCatalogue::tabPrefixes[1]);
        initialise ((float) wideWidth, (float) wideHeight);
    }
    ~TwoPageEditor() override { stopTimer(); }

    juce::String getParameterTextTemplate (int index) override { return index == 34 ? "" : "0.00%"; }
    bool showValuePopupWhileDragging (int index) override { return index != 34; }
    void layoutLarge() override
    {
        ++largeLayouts;
        meters.setBounds (toRectangle (EditorLayouts::wide.meters));
    }
    void layoutSmall() override
    {
        ++smallLayouts;
        meters.setBounds (toRectangle (EditorLayouts::narrow.meters));
    }

    juce::Component first, second;
    int largeLayouts = 0, smallLayouts = 0;
};

// Records the change gestures the host hears of.
struct GestureListener : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        events.add ("changed " + juce::String (index) + " " + juce::String (value, 2));
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        events.add ("began " + juce::String (index));
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        events.add ("ended " + juce::String (index));
    }
    juce::StringArray events;
};

class EditorBase : public GuiTest
{
protected:
    TestProductFolder product;
    TavokAudioProcessor processor;
};

TEST_F (EditorBase, ContentAreaIsCentredAndTheWidthChoosesTheLayout)
{
    TwoPageEditor editor (processor);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1024, 335));
    EXPECT_EQ (editor.largeLayouts, 1);
    EXPECT_EQ (editor.smallLayouts, 0);

    const struct
    {
        int width, height;
        bool wide;
        juce::Rectangle<int> content;
    } cases[] = {
        // Each edge is rounded on its own, halves to the even neighbour: cx -11.5 gives -12,
        // cy 32.5 gives 32 and cy + 335 = 367.5 gives 368.
        { 1001, 400, true, { -12, 32, 1024, 336 } },
        { 1000, 400, false, { 215, 112, 570, 176 } },
        { 571, 178, false, { 0, 0, 570, 178 } }, // 0.5 goes to 0 and 177.5 to 178
        { 570, 177, false, { 0, 0, 570, 177 } },
        { 1200, 600, true, { 88, 132, 1024, 336 } },
        { 1024, 335, true, { 0, 0, 1024, 335 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.width << " x " << c.height);
        const int large = editor.largeLayouts, small = editor.smallLayouts;
        editor.setSize (c.width, c.height);
        EXPECT_EQ (editor.isWide(), c.wide);
        EXPECT_EQ (editor.largeLayouts - large, c.wide ? 1 : 0);
        EXPECT_EQ (editor.smallLayouts - small, c.wide ? 0 : 1);
        EXPECT_EQ (editor.getContent().getBounds(), c.content);
        EXPECT_EQ (editor.getContentSize().getWidth(), c.wide ? 1024.0f : 570.0f);
        // Wide: every page, no tab bar. Narrow: the tab bar and the selected page only.
        EXPECT_EQ (editor.getTabs().isVisible(), ! c.wide);
        EXPECT_TRUE (editor.first.isVisible());
        EXPECT_EQ (editor.second.isVisible(), c.wide);
        // The background is composed at twice the content size.
        EXPECT_EQ (editor.getBackground().getImage().getWidth(), c.wide ? 2048 : 1140);
    }
}

TEST_F (EditorBase, TheTimerFeedsTheMetersFromThePeaksAndClearsThem)
{
    TwoPageEditor editor (processor);
    processor.peakLeft = 1.0f;
    processor.peakRight = 0.1f;
    editor.timerCallback();
    EXPECT_EQ (editor.getMeters().getLeft().level, 0.0f);
    EXPECT_NEAR (editor.getMeters().getRight().level, -20.0f, 1e-4f);
    EXPECT_EQ (processor.peakLeft.load(), 0.0f);
    EXPECT_EQ (processor.peakRight.load(), 0.0f);

    // Silence: the hold falls by 1 dB a tick; 0.00001 and below read -100 dB.
    processor.peakLeft = 0.00001f;
    editor.timerCallback();
    EXPECT_EQ (editor.getMeters().getLeft().level, -1.0f);
}

TEST_F (EditorBase, AtRestTheRefreshRepaintsNothingAndWithSoundOnlyTheMeters)
{
    TwoPageEditor editor (processor);
    editor.setVisible (true);
    auto& counter = countRepaints (editor);

    for (int tick = 0; tick < 100; ++tick)
        editor.timerCallback();
    EXPECT_EQ (counter.count, 0) << "silence and unchanged parameters";

    // A peak lights LEDs; as it falls by 1 dB a tick only the meters repaint, and only when
    // a LED goes out.
    processor.peakLeft = 0.5f;
    processor.peakRight = 0.5f;
    for (int tick = 0; tick < 120; ++tick)
        editor.timerCallback();
    const auto meters = editor.getContent().getLocalArea (&editor.getMeters(), editor.getMeters().getLocalBounds());
    EXPECT_GT (counter.count, 2);
    EXPECT_LT (counter.count, 2 * 31);
    for (const auto& area : counter.areas)
        EXPECT_TRUE (meters.contains (area)) << area.toString();

    // Fallen to silence: at rest again.
    counter.count = 0;
    for (int tick = 0; tick < 100; ++tick)
        editor.timerCallback();
    EXPECT_EQ (counter.count, 0);
}

TEST_F (EditorBase, GesturesReachTheHostAndOpenTheValuePopup)
{
    TwoPageEditor editor (processor);
    GestureListener host;
    processor.addListener (&host);
    MVParameterComponent control;
    editor.first.addAndMakeVisible (control);
    control.setBounds (100, 100, 40, 40);

    editor.gestureBegan (&control, 9);
    auto* tooltip = editor.getTooltip();
    ASSERT_NE (tooltip, nullptr);
    EXPECT_TRUE (tooltip->isShowingTip());
    EXPECT_EQ (tooltip->getParentComponent(), &editor.getContent());
    // As wide as the template in the tooltip's own font plus 6 (and 5 for the picture box),
    // 36 high, 2 pixels above the control, centred on it.
    const int width = (int) std::ceil (tooltip->getFont().getStringWidthFloat ("0.00%")) + 11;
    EXPECT_EQ (tooltip->getBounds(), juce::Rectangle<int> ((int) (120.0 - width / 2.0), 62, width, 36));

    editor.parameterChanged (&control, 9, 0.5f);
    EXPECT_EQ (processor.getParameters()[9]->getValue(), 0.5f);
    EXPECT_EQ (tooltip->getText(), "50%");

    editor.gestureEnded (&control, 9);
    EXPECT_FALSE (tooltip->isShowingTip()) << "it fades out on its own timer";

    // The tempo knob shows its own number: its gesture opens no popup.
    editor.gestureBegan (&control, 34);
    EXPECT_FALSE (tooltip->isShowingTip());
    editor.gestureEnded (&control, 34);

    // Indices outside the parameters name nothing and change nothing.
    editor.gestureBegan (&control, 55);
    editor.parameterChanged (&control, -1, 1.0f);
    editor.gestureEnded (&control, 55);
    EXPECT_EQ (editor.getParameterText (55), "");

    processor.removeListener (&host);
    EXPECT_EQ (host.events.joinIntoString ("; "), "began 9; changed 9 0.50; ended 9; began 34; ended 34");
}
} // namespace
