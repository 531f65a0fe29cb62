/*
 * Tests MVBackground, which composes a background image at twice the size it is given. It paints a
 * fill colour, then a plate image stretched over the canvas, then the delegate's own drawing, then
 * every visible MVBackgroundElement in the component tree in child order. Test elements paint a
 * solid image twice their size, so each one fills exactly its doubled area. Layer marks an element
 * whose children are left out. compose sets the fill, renders and returns the image. A component
 * coordinate c therefore lands at canvas pixel 2c, and the tests check pixels on both sides of
 * each edge.
 */
#include "tests/toolkit/ImageTestSupport.h"
#include "toolkit/MVBackground.h"
#include "toolkit/MVBackgroundElement.h"

#include <gtest/gtest.h>

namespace
{
// A colour used nowhere else, so pixels that nothing painted can be told apart.
const juce::Colour fill (0xff102030);
const juce::Colour red (0xffff0000);
const juce::Colour green (0xff00ff00);
const juce::Colour blue (0xff0000ff);
const juce::Colour white (0xffffffff);

struct Element : juce::Component, MVBackgroundElement
{
    Element (juce::Rectangle<int> bounds, juce::Colour colour)
    {
        setBounds (bounds);
        // Twice the bounds, the size of the element's area on the canvas. Since images are drawn
        // at their own size, centred, each fills its area exactly.
        setBackgroundImage (solidImage (2 * bounds.getWidth(), 2 * bounds.getHeight(), colour));
        setVisible (true);
    }
};

// Also tagged as MVBackgroundLayer: its own image is drawn but none of its children.
struct Layer : Element, MVBackgroundLayer
{
    using Element::Element;
};

class BackgroundCompositionTest : public ::testing::Test
{
protected:
    juce::Image compose (juce::Component& root, float width, float height)
    {
        background.fillColour = fill;
        background.render (root, width, height);
        return background.getImage();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    MVBackground background;
};
}

TEST_F (BackgroundCompositionTest, FillPlateAndOwnersDrawingLandAtDoubleSize)
{
    struct Owner : MVBackground::Delegate
    {
        void paintBackground (juce::Graphics& g, float width, float height) override
        {
            size = { width, height };
            g.setColour (blue);
            g.fillRect (10, 5, 5, 5);
        }

        juce::Point<float> size;
    } owner;

    // Until the first render, getImage returns fallbackImage.
    background.fallbackImage = solidImage (3, 3, white);
    EXPECT_EQ (background.getImage(), background.fallbackImage) << "before the first composition";

    // A plate of four 10 x 10 quarters, stretched over the whole canvas whatever its shape.
    auto plate = solidImage (20, 20, red);
    {
        juce::Graphics g (plate);
        g.setColour (green);
        g.fillRect (10, 0, 10, 10);
        g.setColour (white);
        g.fillRect (0, 10, 20, 10);
    }

    juce::Component root;
    // 50 x 30 gives a 100 x 60 canvas. With no plate and no delegate, only the fill is painted.
    auto image = compose (root, 50.0f, 30.0f);
    EXPECT_EQ (image.getWidth(), 100);
    EXPECT_EQ (image.getHeight(), 60);
    EXPECT_EQ (image.getPixelAt (0, 0), fill);
    EXPECT_EQ (image.getPixelAt (99, 59), fill);

    background.plateImage = plate;
    background.delegate = &owner;
    // The 20 x 20 plate is stretched to 100 x 60: red to the left of x 50 and above y 30, green to
    // the right, white across the bottom half.
    image = compose (root, 50.0f, 30.0f);
    // The delegate is told the undoubled size, and what it paints is scaled by two.
    EXPECT_EQ (owner.size, juce::Point<float> (50.0f, 30.0f));
    EXPECT_EQ (image.getPixelAt (5, 5), red);
    EXPECT_EQ (image.getPixelAt (94, 5), green);
    EXPECT_EQ (image.getPixelAt (5, 54), white);
    EXPECT_EQ (image.getPixelAt (94, 54), white);

    // The owner's 5 x 5 square at (10, 5) covers (20, 10) to (30, 20) on the canvas.
    EXPECT_EQ (image.getPixelAt (20, 10), blue);
    EXPECT_EQ (image.getPixelAt (29, 19), blue);
    // One pixel past the square's right edge, and below, one past its bottom edge.
    EXPECT_NE (image.getPixelAt (30, 19), blue);
    EXPECT_NE (image.getPixelAt (29, 20), blue);

    // 570.4 x 2 = 1140.8 becomes 1140, and 10.2 x 2 = 20.4 becomes 20.
    image = compose (root, 570.4f, 10.2f);
    EXPECT_EQ (image.getWidth(), 1140) << "twice the width, truncated";
    EXPECT_EQ (image.getHeight(), 20);
}

TEST_F (BackgroundCompositionTest, ElementsPaintInTreeOrderContainersBeforeTheirContents)
{
    juce::Component root;
    Element plate ({ 10, 5, 40, 30 }, green); // canvas (20, 10) to (100, 70)
    Element knob ({ 5, 5, 10, 10 }, red);     // inside the plate: canvas (30, 20) to (50, 40)
    Element later ({ 20, 10, 10, 10 }, blue); // a later sibling of the plate: (40, 20) to (60, 40)
    root.addAndMakeVisible (plate);
    plate.addAndMakeVisible (knob);
    root.addAndMakeVisible (later);

    const auto image = compose (root, 100.0f, 50.0f);

    // x 19 lies just left of the plate's canvas edge at 20, and x 100 just right of its last
    // column, 99.
    EXPECT_EQ (image.getPixelAt (19, 40), fill);
    EXPECT_EQ (image.getPixelAt (20, 10), green);
    EXPECT_EQ (image.getPixelAt (99, 69), green);
    EXPECT_EQ (image.getPixelAt (100, 69), fill);
    EXPECT_EQ (image.getPixelAt (35, 30), red) << "the knob covers the plate it lies on";
    // The later sibling is painted after the whole plate subtree, so it covers the knob where they
    // overlap (x 40 to 50).
    EXPECT_EQ (image.getPixelAt (45, 30), blue) << "a later sibling covers an earlier one's contents";
    EXPECT_EQ (image.getPixelAt (55, 30), blue);
    EXPECT_EQ (image.getPixelAt (65, 30), green);
}

TEST_F (BackgroundCompositionTest, InvisibleSubtreesAndLayerContentsAreLeftOut)
{
    juce::Component root, hiddenPage, visiblePage;
    Element onHiddenPage ({ 0, 0, 10, 10 }, red);
    Element hiddenElement ({ 20, 0, 10, 10 }, red);
    Element insideHiddenElement ({ 0, 0, 5, 5 }, blue);
    Element onVisiblePage ({ 40, 0, 10, 10 }, green);
    Layer layer ({ 60, 0, 20, 20 }, white);
    Element insideLayer ({ 0, 0, 10, 10 }, red);

    // addChildComponent leaves the page invisible, so its visible child is not drawn either.
    root.addChildComponent (hiddenPage);
    hiddenPage.addAndMakeVisible (onHiddenPage);
    root.addChildComponent (hiddenElement);
    hiddenElement.setVisible (false);
    hiddenElement.addAndMakeVisible (insideHiddenElement);
    root.addAndMakeVisible (visiblePage);
    // Moving the page down by 10 puts its element at component (40, 10), which is canvas (80, 20)
    // to (100, 40).
    visiblePage.setBounds (0, 10, 100, 20);
    visiblePage.addAndMakeVisible (onVisiblePage);
    root.addAndMakeVisible (layer);
    layer.addAndMakeVisible (insideLayer);

    // 200 x 120 canvas. The hidden-page element would cover (0, 0)-(20, 20), the hidden element
    // (40, 0)-(60, 20), and its child (40, 0)-(50, 10).
    const auto image = compose (root, 100.0f, 60.0f);

    EXPECT_EQ (image.getPixelAt (10, 10), fill) << "an element on an invisible page";
    EXPECT_EQ (image.getPixelAt (45, 5), fill) << "an invisible element";
    EXPECT_EQ (image.getPixelAt (42, 2), fill) << "inside an invisible element";
    EXPECT_EQ (image.getPixelAt (90, 30), green) << "on a visible page, offset by the page's position";
    // The layer covers canvas (120, 0)-(160, 40). Its red child would cover (120, 0)-(140, 20), so
    // white at (125, 5) shows the child was skipped.
    EXPECT_EQ (image.getPixelAt (130, 10), white) << "a layer paints itself";
    EXPECT_EQ (image.getPixelAt (125, 5), white) << "but not its contents";
}

TEST_F (BackgroundCompositionTest, ImagesAreCentredAtTheirOwnSizeAndLabelsStayInTheirBoxes)
{
    juce::Component root;
    Element element ({ 10, 20, 40, 40 }, red);
    element.setBackgroundImage (solidImage (100, 60, red));
    element.backgroundOffset = { 3.0f, -4.0f };
    root.addAndMakeVisible (element);

    // Area 80 x 80 at (20, 40) on the canvas: the 100 x 60 image spans (10, 50) to
    // (110, 110), moved by the offset.
    auto image = compose (root, 100.0f, 80.0f);
    // The image is centred at x = 20 + (80 − 100)/2 = 10, y = 40 + (80 − 60)/2 = 50. The offset
    // (3, −4) is added without doubling, giving (13, 46).
    EXPECT_EQ (boundsOfPixelsOtherThan (image, fill), juce::Rectangle<int> (13, 46, 100, 60));

    element.setBackgroundImage ({});
    element.label = "HP";
    element.labelStyle = TextStyle (blue, 24.0f, juce::Font(), LabelPosition::right);
    image = compose (root, 100.0f, 80.0f);

    // The label box for the element's 80 x 80 area placed at canvas (20, 40). Drawn pixels must
    // fall within it, allowing one pixel of slack.
    const auto box = element.getLabelBounds ({ 0.0f, 0.0f, 80.0f, 80.0f }, { 20.0f, 40.0f });
    const auto drawn = boundsOfPixelsOtherThan (image, fill);
    EXPECT_FALSE (drawn.isEmpty());
    EXPECT_TRUE (box.expanded (1.0f).contains (drawn.toFloat())) << drawn.toString() << " in " << box.toString();

    element.label.clear();
    // With neither an image nor a label, the element paints nothing.
    EXPECT_TRUE (boundsOfPixelsOtherThan (compose (root, 100.0f, 80.0f), fill).isEmpty())
        << "no image and no label: nothing";
}

TEST_F (BackgroundCompositionTest, ElementsDrawBackgroundExtraThenLabelWithTheirCanvasArea)
{
    // Logs each drawing hook it receives. Each must be called once, in the order background,
    // extra, label.
    struct Recorder : juce::Component, MVBackgroundElement
    {
        void drawBackground (juce::Graphics&, juce::Rectangle<float> area, juce::Point<float> origin) override { record ("background", area, origin); }
        void drawExtra (juce::Graphics&, juce::Rectangle<float> area, juce::Point<float> origin) override { record ("extra", area, origin); }
        void drawLabel (juce::Graphics&, juce::Rectangle<float> area, juce::Point<float> origin) override { record ("label", area, origin); }

        void record (const char* what, juce::Rectangle<float> area, juce::Point<float> origin)
        {
            calls.add (juce::String (what) + " " + area.toString() + " at " + origin.toString());
        }

        juce::StringArray calls;
    };

    juce::Component root, page;
    Recorder recorder;
    root.addAndMakeVisible (page);
    page.setBounds (5, 6, 50, 50);
    page.addAndMakeVisible (recorder);
    recorder.setBounds (3, 4, 10, 12);

    // The recorder sits at (3, 4) in a page at (5, 6), so it is at (8, 10) in the root. Each hook
    // gets the area (6, 8, 20, 24), which is its position in the page and its 10 x 12 size
    // doubled, and the origin (16, 20), its root position doubled.
    compose (root, 60.0f, 60.0f);

    EXPECT_EQ (recorder.calls, juce::StringArray ({ "background 6 8 20 24 at 16, 20",
                                                    "extra 6 8 20 24 at 16, 20",
                                                    "label 6 8 20 24 at 16, 20" }));
}
