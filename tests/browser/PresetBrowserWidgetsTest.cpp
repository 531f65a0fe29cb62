/*
 * Exercises each preset-browser widget on its own, wired to a Calls object that implements all
 * four delegate interfaces and records each callback as a short line of text. Tests drive a widget
 * by calling its mouseDown and mouseUp directly with events from mouseAt, so coordinates are local
 * to the widget and a release can fall outside it. take() returns the log and empties it, so each
 * check sees only what happened since the one before. Looks are checked by painting to an image
 * and sampling pixels, and layout by comparing bounds with fixed rectangles.
 */
#include "presets/browser/PMList.h"
#include "presets/browser/PMPanel.h"
#include "presets/browser/PMRevealButton.h"
#include "presets/browser/PMScrollableList.h"
#include "tests/browser/BrowserTestSupport.h"
#include "tests/toolkit/ImageTestSupport.h"

using namespace browsertest;
using widgettest::mouseAt;

namespace
{
struct Calls : PMSimpleButton::Delegate,
               PMRevealButton::Delegate,
               PMList::Delegate,
               PMPanel::Delegate
{
    void buttonClicked (PMSimpleButton*) override { log.add ("clicked"); }
    void openBrowser() override { log.add ("open"); }
    void showNextPreset() override { log.add ("next"); }
    void showPreviousPreset() override { log.add ("previous"); }
    bool hasNextPreset() override { return next; }
    bool hasPreviousPreset() override { return previous; }
    // Logs the selected row's id as seen at the moment of the call, through selectedWhenCalled, so
    // a test can tell whether the list selected the row before or after telling its delegate; -1
    // when no probe is set.
    void listItemChosen (int type, int id) override
    {
        log.add ("chosen " + juce::String (type) + " " + juce::String (id) + " selected " + juce::String (selectedWhenCalled ? selectedWhenCalled() : -1));
    }
    void listItemDeleteRequested (int type, int id) override { log.add ("delete " + juce::String (type) + " " + juce::String (id)); }
    void saveAsClicked() override { log.add ("save as"); }
    void saveClicked() override { log.add ("save"); }
    void importClicked() override { log.add ("import"); }
    void exportClicked() override { log.add ("export"); }

    // Joined with ", " and then cleared, so an empty result means no callback arrived since the
    // last take.
    juce::String take()
    {
        const auto text = log.joinIntoString (", ");
        log.clear();
        return text;
    }

    juce::StringArray log;
    // What hasNextPreset and hasPreviousPreset answer; the bar test changes next before
    // setCurrentPreset, which is when the arrows are seen to follow it.
    bool next = true, previous = true;
    std::function<int()> selectedWhenCalled;
};

using WidgetsTest = widgettest::GuiTest;

// The handlers are called directly rather than through JUCE's mouse dispatch, so no window is
// needed and a release may lie outside the component.
void press (juce::Component& c, int x, int y) { c.mouseDown (mouseAt (c, x, y)); }
void release (juce::Component& c, int x, int y) { c.mouseUp (mouseAt (c, x, y)); }

juce::Image solid (juce::Colour colour) { return solidImage (8, 8, colour); }
} // namespace

TEST_F (WidgetsTest, ASimpleButtonClicksOnlyWhenEnabledAndReleasedInside)
{
    Calls calls;
    PMSimpleButton button;
    // By the checks below, the first picture shows at rest, the second while pressed and the third
    // while disabled.
    button.setImages (solid (juce::Colours::red), solid (juce::Colours::green), solid (juce::Colours::blue), &calls, {});
    button.setSize (20, 10);

    press (button, 5, 5);
    EXPECT_EQ (widgettest::paintToImage (button).getPixelAt (5, 5), juce::Colours::green);
    release (button, 5, 5);
    EXPECT_EQ (calls.take(), "clicked");
    EXPECT_EQ (widgettest::paintToImage (button).getPixelAt (5, 5), juce::Colours::red);

    press (button, 5, 5);
    // The button is 20 wide, so x 20 is one past its last column, 19.
    release (button, 20, 5); // just outside
    EXPECT_EQ (calls.take(), "");

    button.setButtonEnabled (false);
    EXPECT_EQ (widgettest::paintToImage (button).getPixelAt (5, 5), juce::Colours::blue);
    press (button, 5, 5);
    // Disabled through setButtonEnabled, the button does not take the press, so no pressed state
    // starts.
    EXPECT_FALSE (button.isPressed());
    release (button, 5, 5);
    EXPECT_EQ (calls.take(), "");
    EXPECT_TRUE (button.isEnabled()); // JUCE's own flag is never touched

    // A drawn size centres the picture; without pictures the button is a black box.
    button.setButtonEnabled (true);
    // A 6 by 4 picture centred in the 20 by 10 button starts at x (20 - 6) / 2 = 7 and y (10 - 4)
    // / 2 = 3, so (7, 3) is its first pixel and (6, 3) beside it stays unpainted.
    button.setImages (solid (juce::Colours::red), {}, {}, &calls, { 6.0f, 4.0f });
    const auto centred = widgettest::paintToImage (button);
    EXPECT_EQ (centred.getPixelAt (7, 3), juce::Colours::red);
    EXPECT_EQ (centred.getPixelAt (6, 3).getAlpha(), 0);
    PMSimpleButton plain;
    plain.setSize (10, 10);
    EXPECT_EQ (widgettest::paintToImage (plain).getPixelAt (5, 5), juce::Colours::black);
}

TEST_F (WidgetsTest, ThePresetBarOpensOnReleaseAndItsArrowsFollowTheDelegate)
{
    Calls calls;
    PresetBarStyle style;
    // At 282 wide the arrows are 32-pixel squares at either end, the next one at 282 - 32 = 250.
    PMRevealButton bar (&calls, style);
    bar.setSize (282, 32);
    EXPECT_EQ (bar.getCurrentPreset().name, "Unknown");
    EXPECT_EQ (bar.getPreviousButton().getBounds(), juce::Rectangle<int> (0, 0, 32, 32));
    EXPECT_EQ (bar.getNextButton().getBounds(), juce::Rectangle<int> (250, 0, 32, 32));

    calls.next = false;
    PresetRecord record;
    record.valid = true;
    record.name = "ASIAN LEAD";
    bar.setCurrentPreset (record);
    EXPECT_TRUE (bar.getPreviousButton().isButtonEnabled());
    EXPECT_FALSE (bar.getNextButton().isButtonEnabled());

    // A release at y 40 lies past the bar's height of 32, so it opens nothing; the second release,
    // a pixel off its press, opens the browser once.
    press (bar, 140, 16);
    release (bar, 140, 40); // released outside: no click
    press (bar, 140, 16);
    release (bar, 141, 17);
    EXPECT_EQ (calls.take(), "open");

    press (bar.getPreviousButton(), 16, 16);
    release (bar.getPreviousButton(), 16, 16);
    // This arrow is disabled because next was false when the preset was set, so only the previous
    // arrow's click reaches the log.
    press (bar.getNextButton(), 16, 16); // disabled
    release (bar.getNextButton(), 16, 16);
    EXPECT_EQ (calls.take(), "previous");
}

TEST_F (WidgetsTest, AListSelectsBeforeItsOwnerActsAndIgnoresScrollsAndTheSelectedRow)
{
    Calls calls;
    PMList list (&calls, 1);
    calls.selectedWhenCalled = [&list] {
        for (int i = 0; i < list.getNumItems(); ++i)
            if (list.getItem (i)->isSelected())
                return list.getItem (i)->getId();
        return -1;
    };
    juce::Component holder; // stands in for the viewport's content holder
    holder.addAndMakeVisible (list);

    // By the checks below, the third argument gives a row a trash button and the fourth selects
    // it; rows are 24 high, so the third starts at 2 × 24 = 48, and the trash button takes the
    // last 20 pixels of the 140-wide row.
    list.addItem ("One", 0, false, true);
    list.addItem ("Two", 1, true, false);
    list.addItem ("Three", 2, true, false);
    list.setBounds (0, 0, 140, 200);
    EXPECT_EQ (list.getItem (2)->getBounds(), juce::Rectangle<int> (0, 48, 140, 24));
    EXPECT_EQ (list.getItem (1)->getTrashButton().getBounds(), juce::Rectangle<int> (120, 0, 20, 24));
    EXPECT_FALSE (list.getItem (0)->hasTrash());

    auto& one = *list.getItem (0);
    auto& two = *list.getItem (1);
    press (one, 10, 10);
    release (one, 10, 10); // already selected
    EXPECT_EQ (calls.take(), "");

    press (two, 10, 10);
    list.setTopLeftPosition (0, -2); // scrolled by 2 during the press
    release (two, 10, 10);
    EXPECT_EQ (calls.take(), "");

    // This press starts with the list already at y -2, so moving to -3 is a one-pixel shift,
    // against two in the step before: one pixel still clicks, two do not.
    press (two, 10, 10);
    list.setTopLeftPosition (0, -3); // 1 pixel still counts as a click
    release (two, 10, 10);
    // The probe saw row 1 selected inside the callback, so the list selects first and tells its
    // owner after.
    EXPECT_EQ (calls.take(), "chosen 1 1 selected 1");
    EXPECT_FALSE (one.isSelected());

    // The trash button asks for deletion without changing the selection.
    press (two.getTrashButton(), 10, 10);
    release (two.getTrashButton(), 10, 10);
    EXPECT_EQ (calls.take(), "delete 1 1");
    EXPECT_TRUE (two.isSelected());

    list.setSelectedItem (-1);
    EXPECT_FALSE (two.isSelected());

    // A list whose selected row may be chosen again (the preset list: a click reloads).
    list.clearItems();
    list.setSelectedRowsChoosable (true);
    list.addItem ("One", 0, false, true);
    // The list's bounds have not changed, so no resize arrives by itself to lay out the new row.
    list.resized();
    press (*list.getItem (0), 10, 10);
    release (*list.getItem (0), 10, 10);
    EXPECT_EQ (calls.take(), "chosen 1 0 selected 0");
}

TEST_F (WidgetsTest, AnEmptyListSaysSoInTheMiddle)
{
    Calls calls;
    PMList list (&calls, 0);
    EXPECT_EQ (list.getFont().getHeight(), 14.0f);
    list.setSize (120, 60);
    const auto image = widgettest::paintToImage (list);
    // The box around everything painted, which is the empty-list text; its centre should sit at
    // the list's centre, (60, 30), within a few pixels for the glyph shapes.
    const auto text = boundsOfPixelsOtherThan (image, juce::Colours::transparentBlack);
    EXPECT_NEAR (text.getCentreX(), 60, 2);
    EXPECT_NEAR (text.getCentreY(), 30, 3);

    list.addItem ("Row", 0, false, false);
    list.clearItems();
    EXPECT_EQ (list.getNumItems(), 0);
    EXPECT_EQ (list.getFont().getHeight(), 13.0f);
}

TEST_F (WidgetsTest, AScrollableListSizesItsListAndScrollsAsTold)
{
    Calls calls;
    PMList list (&calls, 1);
    PMScrollableList viewport;
    viewport.setList (&list);

    for (int i = 0; i < 20; ++i)
        list.addItem ("Row " + juce::String (i), i, false, false);

    viewport.setSize (150, 100);
    // Twenty rows of 24 make the list 480 high, taller than the 100 visible, so it scrolls
    // vertically only.
    EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (0, 0, 142, 480));
    EXPECT_EQ (viewport.getScrollBarThickness(), 4);
    EXPECT_FALSE (viewport.isHorizontalScrollBarShown());

    // updateContent with true keeps the scroll position, and with false it goes back to the top.
    viewport.setViewPosition (0, 100);
    viewport.updateContent (true);
    EXPECT_EQ (viewport.getViewPositionY(), 100);
    viewport.updateContent (false);
    EXPECT_EQ (viewport.getViewPositionY(), 0);

    // Fewer rows than fit: the list fills the visible height less 5 pixels.
    list.clearItems();
    viewport.updateContent (false);
    EXPECT_EQ (list.getHeight(), 95);

    // The scrollbar is drawn flat: track and thumb.
    for (int i = 0; i < 20; ++i)
        list.addItem ("Row " + juce::String (i), i, false, false);
    viewport.updateContent (false);
    auto& bar = viewport.getVerticalScrollBar();
    const auto image = widgettest::paintToImage (bar);
    // With the view at the top, the thumb covers the upper part of the bar, so y 5 is thumb and y
    // 90 is track.
    EXPECT_EQ (image.getPixelAt (2, 5), juce::Colour (ScrollerLookAndFeel::thumbColour));
    EXPECT_EQ (image.getPixelAt (2, 90), juce::Colour (ScrollerLookAndFeel::trackColour));
}

TEST_F (WidgetsTest, ThePanelOffersSaveForValidUserPresetsOnly)
{
    Calls calls;
    PMPanel panel (&calls);
    panel.setSize (277, 24);
    // Four buttons with 8-pixel gaps: 0 to 53, 61 to 133, 141 to 201 and 209 to 277, the last
    // ending at the panel's width.
    EXPECT_EQ (panel.getSaveButton().getBounds(), juce::Rectangle<int> (0, 0, 53, 24));
    EXPECT_EQ (panel.getSaveAsButton().getBounds(), juce::Rectangle<int> (61, 0, 72, 24));
    EXPECT_EQ (panel.getImportButton().getBounds(), juce::Rectangle<int> (141, 0, 60, 24));
    EXPECT_EQ (panel.getExportButton().getBounds(), juce::Rectangle<int> (209, 0, 68, 24));

    PresetRecord record;
    // All four combinations of valid and user; only a valid user preset may be saved in place.
    const struct
    {
        bool valid, user, offered;
    } cases[] = { { true, true, true }, { true, false, false }, { false, true, false }, { false, false, false } };

    for (const auto& c : cases)
    {
        record.valid = c.valid;
        record.user = c.user;
        panel.setCurrentPreset (record);
        EXPECT_EQ (panel.getSaveButton().isButtonEnabled(), c.offered) << c.valid << c.user;
    }

    record.valid = record.user = true;
    panel.setCurrentPreset (record);

    // Each button is clicked in turn; the order of the log shows that each reached its own
    // delegate method.
    for (auto* button : { &panel.getSaveButton(), &panel.getSaveAsButton(), &panel.getImportButton(), &panel.getExportButton() })
    {
        press (*button, 5, 5);
        release (*button, 5, 5);
    }

    EXPECT_EQ (calls.take(), "save, save as, import, export");
}
