// The note-length picker: the grid's lines, where the pop-up opens and which way its arrow
// points, which note length the button and the grid show for a value, and what a click
// reports.
#include "tests/widgets/FixtureArchive.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/AssetCatalogue.h"
#include "toolkit/LumoraPopupList.h"
#include "toolkit/MirrorImage.h"

using namespace widgettest;
using Calls = std::vector<std::string>;

namespace
{
namespace Catalogue = AssetCatalogue;

// Parameter index that the fixture hands to setup and whose value the delegate holds.
constexpr int lengthIndex = 53;
const auto arrowPointColour = juce::Colour (0xffd02020); // the arrow's left (pointing) half
const auto arrowBaseColour = juce::Colour (0xff2020d0);

// Each note picture 44 x 20 as in the real archive (22 x 10 on screen), of a colour that
// names its item and state.
juce::Colour noteColour (int item, int state)
{
    // Red encodes the item (40 per item) and green encodes the state (100 per state), so all 18
    // pictures differ. For example, item 5 in state 2 is (200, 200, 200).
    return juce::Colour ((juce::uint8) (40 * item), (juce::uint8) (100 * state), (juce::uint8) 200);
}

juce::Image arrowPicture()
{
    // The left 8 columns are the pointing colour and the right 8 are the base colour, so a pixel
    // read on screen tells whether the arrow was mirrored.
    juce::Image arrow (juce::Image::ARGB, 16, 24, true);
    juce::Graphics g (arrow);
    g.setColour (arrowPointColour);
    g.fillRect (0, 0, 8, 24);
    g.setColour (arrowBaseColour);
    g.fillRect (8, 0, 8, 24);
    return arrow;
}

// The archive holds the box, the arrow and one picture for each of 6 items x 3 states, keyed by
// notePictureName.
std::vector<std::pair<std::string, juce::Image>> pickerPictures()
{
    std::vector<std::pair<std::string, juce::Image>> pictures {
        { Catalogue::Pictures::notePopupBox, solidImage (48, 48, juce::Colour (0xfff0f0f0)) },
        { Catalogue::Pictures::notePopupArrow, arrowPicture() },
    };

    for (int item = 0; item < 6; ++item)
        for (int state = 0; state < 3; ++state)
            pictures.push_back ({ Catalogue::notePictureName (item, state), solidImage (44, 20, noteColour (item, state)) });

    return pictures;
}

class NoteLengthPickerTest : public GuiTest
{
protected:
    // The button is placed before updatePopupBounds because the pop-up's position comes from the
    // button's. A pop-up to the right starts at button x + 22 + 1 = 579.
    NoteLengthPickerTest()
    {
        page.setBounds (0, 0, 1024, 335);
        page.setVisible (true);
        list.setup (lengthIndex, &page, &delegate, archive);
        placeIn (page, list.getButton(), { 556, 264, 22, 10 });
        list.updatePopupBounds();
    }

    // A press and a release at (5, 5) on the inner button make one full click.
    void clickButton()
    {
        auto& inner = list.getButton().getInnerButton();
        inner.mouseDown (mouseAt (inner, 5, 5));
        inner.mouseUp (mouseAt (inner, 5, 5));
    }

    void clickItem (int item)
    {
        auto& button = list.getItemGrid().getButton (item);
        button.mouseDown (mouseAt (button, 3, 3));
        button.mouseUp (mouseAt (button, 3, 3));
    }

    // The pop-up counts as open while it is a child of the page; closing takes it off again.
    bool isOpen() { return list.getParentComponent() == &page; }

    // The item whose picture the button shows.
    int shownItem()
    {
        // Reads the middle pixel of the 22 x 10 button and matches it against each item's
        // off-state colour. It returns -1 when nothing matches, as before the first refresh.
        const auto face = paintToImage (list.getButton()).getPixelAt (11, 5);

        for (int item = 0; item < 6; ++item)
            if (face == noteColour (item, Catalogue::NoteState::off))
                return item;

        return -1;
    }

    int selectedItem()
    {
        // Returns the one item that is on, -1 when none is, and -2 when several are, so a single
        // expected item fails in both wrong cases.
        int selected = -1;

        for (int item = 0; item < 6; ++item)
            if (list.getItemGrid().getButton (item).isOn())
                selected = selected == -1 ? item : -2;

        return selected;
    }

    FixtureArchive archive { pickerPictures(), true };
    RecordingDelegate delegate;
    juce::Component page;
    // Members are destroyed in reverse order, so the list goes before the page, the delegate and
    // the archive it was set up with.
    LumoraPopupList list;
};
}

TEST_F (NoteLengthPickerTest, GridStandsInLinesByItsLineCount)
{
    struct Case
    {
        bool stacked;
        int lineCount;
        std::vector<juce::Point<int>> placed; // positions of the buttons that are placed, in order
    };

    // Items 22 x 10, 5 pixels apart in a line, lines 35 apart (10 + 25).
    const std::vector<juce::Point<int>> twoLinesOfThree { { 0, 0 }, { 27, 0 }, { 54, 0 }, { 0, 35 }, { 27, 35 }, { 54, 35 } };
    // Each placed item is 27 (22 + 5) to the right of the one before it. Stacked with 4 fills one
    // line and leaves items 4 and 5 unplaced. Side by side with 1 puts all six in one line.
    const Case cases[] = {
        { true, 3, twoLinesOfThree },                                                        // the delay's pop-up
        { false, 1, { { 0, 0 }, { 27, 0 }, { 54, 0 }, { 81, 0 }, { 108, 0 }, { 135, 0 } } }, // the LFO's: one line of six
        { false, 2, twoLinesOfThree },
        { true, 4, { { 0, 0 }, { 27, 0 }, { 54, 0 }, { 81, 0 } } }, // one line of four; two left over
        { true, 0, {} },                                            // no lines at all, and no division by 0
    };

    auto& grid = list.getItemGrid();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.stacked ? "stacked, " : "side by side, ") + juce::String (c.lineCount));

        // Clearing every button first makes an item that a case leaves unplaced read as empty
        // rather than keep the last case's bounds.
        for (int item = 0; item < 6; ++item)
            grid.getButton (item).setBounds ({});

        grid.setStacked (c.stacked);
        grid.lineCount = c.lineCount;
        grid.resized();

        for (int item = 0; item < 6; ++item)
        {
            const auto expected = item < (int) c.placed.size() ? juce::Rectangle<int> (c.placed[(size_t) item].x, c.placed[(size_t) item].y, 22, 10) : juce::Rectangle<int>();
            EXPECT_EQ (grid.getButton (item).getBounds(), expected) << "item " << item;
        }
    }
}

TEST_F (NoteLengthPickerTest, PopupOpensBesideItsButtonEitherWay)
{
    struct Case
    {
        bool stacked;
        int lineCount;
        bool opensLeft;
        juce::Rectangle<int> popup, grid;
    };

    // Stacked, the grid is 3 x 22 + 2 x 5 = 76 wide and 10 + 25 + 10 + 25 = 70 high. The pop-up
    // adds 30 and 20 to these and holds the grid at (15, 13). One line gives 157 x 35 and 187 x
    // 55. Opening right starts at 579; opening left ends at 557, so x = 557 - 187 = 370.
    const Case cases[] = {
        { true, 3, false, { 579, 256, 106, 90 }, { 15, 13, 76, 70 } },   // to the right: 23 from the button's left edge, 8 above it
        { true, 3, true, { 451, 256, 106, 90 }, { 15, 13, 76, 70 } },    // to the left: ending 1 pixel right of the button's left edge
        { false, 1, false, { 579, 256, 187, 55 }, { 15, 13, 157, 35 } }, // one line: 6 w + 25 + 30 by h + 25 + 20
        { false, 1, true, { 370, 256, 187, 55 }, { 15, 13, 157, 35 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.lineCount) + (c.opensLeft ? " left" : " right"));
        list.getItemGrid().setStacked (c.stacked);
        list.getItemGrid().lineCount = c.lineCount;
        list.opensLeft = c.opensLeft;
        list.updatePopupBounds();

        EXPECT_EQ (list.getBounds(), c.popup);
        EXPECT_EQ (list.getItemGrid().getBounds(), c.grid);
        // getRight is exclusive, so right - 1 equals the button's x only for a pop-up that ends on
        // the button's left column.
        EXPECT_EQ (list.getBounds().getRight() - 1 == list.getButton().getX(), c.opensLeft);

        // The arrow sits at the edge toward the button and points at it.
        clickButton();
        ASSERT_TRUE (isOpen());
        const auto image = paintToImage (list);
        const auto w = list.getWidth();

        if (c.opensLeft)
        {
            // The 16 x 24 arrow is drawn at 8 x 12, flush with the edge toward the button. Finding
            // the pointing colour at w - 2, in the right half, shows that it was mirrored.
            EXPECT_EQ (list.getArrowArea(), juce::Rectangle<float> ((float) w - 8.0f, 7.0f, 8.0f, 12.0f));
            EXPECT_EQ (image.getPixelAt (w - 2, 12), arrowPointColour) << "the mirrored arrow points right";
            EXPECT_EQ (image.getPixelAt (w - 7, 12), arrowBaseColour);
            EXPECT_NE (image.getPixelAt (1, 12), arrowPointColour) << "no arrow on the far side";
        }
        else
        {
            EXPECT_EQ (list.getArrowArea(), juce::Rectangle<float> (0.0f, 7.0f, 8.0f, 12.0f));
            EXPECT_EQ (image.getPixelAt (1, 12), arrowPointColour) << "the arrow points left";
            EXPECT_EQ (image.getPixelAt (6, 12), arrowBaseColour);
            EXPECT_NE (image.getPixelAt (w - 2, 12), arrowPointColour);
        }

        // Closing makes the next case's click open the pop-up afresh with its new bounds.
        list.hide();
    }
}

TEST_F (GuiTest, MirroredPictureIsTheSameSizeReadRightToLeft)
{
    const auto picture = coordinatePicture (5, 3);
    const auto mirrored = mirrorImageHorizontally (picture);
    ASSERT_EQ (mirrored.getBounds(), picture.getBounds());

    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ (mirrored.getPixelAt (x, y), picture.getPixelAt (4 - x, y)) << x << ", " << y;

    EXPECT_FALSE (mirrorImageHorizontally ({}).isValid());
}

TEST_F (NoteLengthPickerTest, ButtonAndGridShowTheLengthTheEnginePlays)
{
    // The engine takes the nearest of the six lengths to 5 x value; between the written
    // values (automation, controllers, presets) both places follow it.
    const std::pair<float, int> cases[] = {
        { 0.0f, 0 },
        { 0.2f, 1 },
        { 0.4f, 2 },
        { 0.6f, 3 },
        { 0.8f, 4 },
        { 1.0f, 5 }, // the values a click writes
        { 0.5f, 3 },
        { 0.9f, 5 },
        { 0.09f, 0 },
        { 0.1f, 1 },
        { 0.29f, 1 },
        { 0.3f, 2 },
        { 0.7f, 4 },
        { 0.79f, 4 },
    };

    // 5 x value is rounded to the nearest item, and a half goes up. For example, 0.1 gives 0.5,
    // which becomes item 1; 0.3 gives 1.5, item 2; 0.5 gives 2.5, item 3; 0.9 gives 4.5, item 5;
    // 0.29 gives 1.45, item 1.
    for (const auto& [value, item] : cases)
    {
        SCOPED_TRACE (value);
        delegate.values[lengthIndex] = value;
        refreshParameterComponents (page); // the editor's periodic refresh reaches the button
        EXPECT_EQ (shownItem(), item);
        // refreshSelection returns the item it turned on, which must match the single button that
        // is on.
        EXPECT_EQ (list.getItemGrid().refreshSelection(), item);
        EXPECT_EQ (selectedItem(), item);
    }

    EXPECT_TRUE (delegate.calls.empty()) << "showing a value reports nothing";
}

TEST_F (NoteLengthPickerTest, FirstRefreshAlwaysPutsAnItemOnTheButton)
{
    // The button starts at -1, which no parameter value equals, so the first refresh always
    // changes it.
    EXPECT_EQ (list.getButton().getValue(), -1.0f);
    EXPECT_EQ (shownItem(), -1) << "no item before the first refresh";
    refreshParameterComponents (page); // the parameter is at 0
    EXPECT_EQ (shownItem(), 0);
}

TEST_F (NoteLengthPickerTest, EachClickOnAnItemIsOneGestureAndThePopupStaysOpen)
{
    clickButton();
    ASSERT_TRUE (isOpen());
    // While open, the plate is second from the top and the list is on top, so the list lies above
    // the plate.
    EXPECT_EQ (page.getChildComponent (page.getNumChildComponents() - 2), &list.getPlate());
    EXPECT_EQ (page.getChildComponent (page.getNumChildComponents() - 1), &list);

    for (int item = 0; item < 6; ++item)
    {
        SCOPED_TRACE (item);
        delegate.clear();
        // Clicking in the order 3, 4, 5, 0, 1, 2 always picks an item other than the one on. Each
        // click reports began, changed with item / 5 and ended, and it leaves item 2 on for the
        // repeat click below.
        clickItem ((item + 3) % 6);
        EXPECT_EQ (delegate.calls, (Calls { began (lengthIndex), changed (lengthIndex, (float) ((item + 3) % 6) / 5.0f), ended (lengthIndex) }));
        EXPECT_TRUE (isOpen());
    }

    delegate.clear();
    clickItem (2);
    EXPECT_TRUE (delegate.calls.empty()) << "the item already on reports nothing";

    // A click anywhere else on the page closes it.
    list.getPlate().mouseDown (mouseAt (list.getPlate(), 10, 10));
    EXPECT_FALSE (isOpen());
    EXPECT_EQ (list.getPlate().getParentComponent(), nullptr);
    EXPECT_EQ (page.getNumChildComponents(), 1) << "only the button stays on the page";
    EXPECT_TRUE (delegate.violations.empty());
}

TEST_F (NoteLengthPickerTest, ShowingAgainBringsThePopupAboveLaterSiblings)
{
    clickButton();
    // A sibling added while open lies above the pop-up until the pop-up is shown again. The
    // expected order is then: button, sibling, plate, list.
    juce::Component addedLater;
    page.addAndMakeVisible (addedLater);
    ASSERT_EQ (page.getChildComponent (page.getNumChildComponents() - 1), &addedLater);

    clickButton();
    const auto n = page.getNumChildComponents();
    EXPECT_EQ (n, 4);
    EXPECT_EQ (page.getChildComponent (n - 2), &list.getPlate());
    EXPECT_EQ (page.getChildComponent (n - 1), &list);
    EXPECT_EQ (page.getComponentAt (10, 10), &list.getPlate()) << "a click outside reaches the plate";
}

TEST_F (NoteLengthPickerTest, DimmedPickerIsDrawnFadedAndDoesNotOpen)
{
    auto& button = list.getButton();
    // Dimming fades the button to 0.6 and disables both the button and its inner button, so a
    // click does not open the pop-up.
    list.setEnabledDimmed (false);
    EXPECT_EQ (button.getAlpha(), 0.6f);
    EXPECT_FALSE (button.isEnabled());
    EXPECT_FALSE (button.getInnerButton().isEnabled());
    clickButton();
    EXPECT_FALSE (isOpen());

    list.setEnabledDimmed (false); // already so: nothing changes
    EXPECT_EQ (button.getAlpha(), 0.6f);

    list.setEnabledDimmed (true);
    EXPECT_EQ (button.getAlpha(), 1.0f);
    clickButton();
    EXPECT_TRUE (isOpen());
    EXPECT_TRUE (delegate.calls.empty()) << "opening and closing report nothing";
}

TEST_F (GuiTest, PickerWithoutPicturesStillOpensAndSets)
{
    AssetArchive none { juce::File() };
    RecordingDelegate delegate;
    juce::Component page;
    page.setBounds (0, 0, 570, 177);
    LumoraPopupList list;
    list.setup (54, &page, &delegate, none);
    // With no pictures the button is plainButtonWidth wide. The pop-up starts at 56 + 28 + 1, the
    // same +1 gap as the 22-wide picture button.
    placeIn (page, list.getButton(), { 56, 63, LumoraPopupList::plainButtonWidth, LumoraPopupList::plainButtonHeight });
    list.updatePopupBounds();

    // The button names its note length; the items keep the pictures' height, 28 wide.
    auto& inner = list.getButton().getInnerButton();
    // 0.5 gives 2.5, which rounds up to item 3, shown as "1/8.". 1.0 gives item 5, "1/16".
    for (const auto& [value, text] : { std::pair<float, const char*> { 0.0f, "1/2" }, { 1.0f, "1/16" }, { 0.5f, "1/8." } })
    {
        delegate.values[54] = value;
        refreshParameterComponents (page);
        EXPECT_EQ (inner.getPlainText(), text);
    }
    EXPECT_FALSE (isBlank (paintToImage (inner)));
    // Item 5 is the third of the second stacked line: x = 2 x (28 + 5) = 66, y = 35.
    EXPECT_EQ (list.getItemGrid().getButton (5).getBounds(), juce::Rectangle<int> (66, 35, 28, 10));
    EXPECT_EQ (list.getX(), 56 + 28 + 1) << "the pop-up opens right of the wider button, not over it";

    inner.mouseDown (mouseAt (inner, 0, 0));
    inner.mouseUp (mouseAt (inner, 0, 0));
    ASSERT_EQ (list.getParentComponent(), &page);
    EXPECT_FALSE (isBlank (paintToImage (list))) << "the flat box";

    // Item 3 is on after the last refresh, so clicking item 4 reports 4 / 5 = 0.8.
    auto& item = list.getItemGrid().getButton (4); // 1/8. is on
    item.mouseDown (mouseAt (item, 1, 1));
    item.mouseUp (mouseAt (item, 1, 1));
    EXPECT_EQ (delegate.calls, (Calls { began (54), changed (54, 0.8f), ended (54) }));
}
