// The tab bar: button layout from the pictures, which pages a selection shows, the wide
// layout's all-pages view, and the ten-tab limit.
#include "tests/widgets/WidgetTestSupport.h"

#include "toolkit/LumoraTabs.h"

#include <array>

using namespace widgettest;

namespace
{
// Counts resized calls, so a test can tell how often the editor was laid out.
struct Editor : juce::Component
{
    int layouts = 0;
    void resized() override { ++layouts; }
};

// An editor of 570 x 300 holds a content area of 570 x 177. That area is the page parent, and the
// tab bar also sits inside it. Four tabs get pictures 40 high whose widths are 120, 160, 140 and
// 130. Members are destroyed in reverse order, so tabs goes before the pages and content it refers
// to.
class TabsTest : public GuiTest
{
protected:
    Editor editor;
    juce::Component content;
    std::array<juce::Component, 4> pages;
    LumoraTabs tabs;

    TabsTest()
    {
        editor.setBounds (0, 0, 570, 300);
        content.setBounds (0, 0, 570, 177);
        editor.addAndMakeVisible (content);
        tabs.setPageParent (&content);

        const int widths[] = { 120, 160, 140, 130 };
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_TRUE (tabs.addTab (solidImage (widths[i], 40, juce::Colours::white),
                                      solidImage (widths[i], 40, juce::Colours::grey),
                                      solidImage (widths[i], 40, juce::Colours::black), &pages[i]));
        content.addAndMakeVisible (tabs);
    }

    std::vector<bool> visiblePages() const
    {
        std::vector<bool> shown;
        for (auto& page : pages)
            shown.push_back (page.isVisible());
        return shown;
    }

    // Presses and releases at (2, 2) inside the tab's button.
    void click (int tab)
    {
        auto& button = *tabs.getButton (tab);
        button.mouseDown (mouseAt (button, 2, 2));
        button.mouseUp (mouseAt (button, 2, 2));
    }
};
}

// Each button is half its picture, so widths 60, 80, 70, 65 and height 20, with 5 pixels between
// them: x = 0, 65, 150, 225. The bar sits at (16, 6) and is 225 + 65 = 290 wide.
TEST_F (TabsTest, ButtonsSitSideBySideAtHalfTheirPictureSize)
{
    tabs.layoutButtons (16.0f, 6.0f);

    const juce::Rectangle<int> expected[] = { { 0, 0, 60, 20 }, { 65, 0, 80, 20 }, { 150, 0, 70, 20 }, { 225, 0, 65, 20 } };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (tabs.getButton (i)->getBounds(), expected[i]);

    EXPECT_EQ (tabs.getBounds(), juce::Rectangle<int> (16, 6, 290, 20));
    EXPECT_EQ (pages[0].getBounds(), content.getLocalBounds()) << "pages fill the page parent";
}

// Every page is a hidden child of the content area that ignores clicks itself but passes them on
// to its children.
TEST_F (TabsTest, PagesJoinThePageParentInvisibleAndPassClicksToTheirChildren)
{
    for (auto& page : pages)
    {
        EXPECT_EQ (page.getParentComponent(), &content);
        EXPECT_FALSE (page.isVisible());
        bool self = true, children = false;
        page.getInterceptsMouseClicks (self, children);
        EXPECT_FALSE (self);
        EXPECT_TRUE (children);
    }
}

// layouts is zeroed after the first selection, so only the click is counted. Clicking tab 2 shows
// page 2 alone, turns on its button only and lays the editor out once. Clicking it again triggers
// no further layout.
TEST_F (TabsTest, ClickingATabShowsItsPageAloneAndLaysTheEditorOutOnce)
{
    tabs.layoutButtons (16.0f, 6.0f);
    tabs.selectTab (0);
    editor.layouts = 0;

    click (2);
    EXPECT_EQ (visiblePages(), (std::vector<bool> { false, false, true, false }));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (tabs.getButton (i)->isOn(), i == 2);
    EXPECT_EQ (tabs.getCurrentTab(), 2);
    EXPECT_EQ (editor.layouts, 1);

    click (2);
    EXPECT_EQ (editor.layouts, 1) << "clicking the tab that is on changes nothing";
}

// Showing all pages hides the bar. Leaving that view brings back the tab that was selected, tab 1,
// alone with its button on.
TEST_F (TabsTest, WideLayoutShowsEveryPageAndHidesTheBar)
{
    tabs.selectTab (1);

    tabs.showAllPages (true);
    EXPECT_FALSE (tabs.isVisible());
    EXPECT_EQ (visiblePages(), (std::vector<bool> { true, true, true, true }));

    tabs.showAllPages (false);
    EXPECT_TRUE (tabs.isVisible());
    EXPECT_EQ (visiblePages(), (std::vector<bool> { false, true, false, false }));
    EXPECT_TRUE (tabs.getButton (1)->isOn());
}

// The eleventh add returns false. Its page is never parented and no eleventh button exists.
TEST_F (GuiTest, TabBarRefusesAnEleventhTab)
{
    juce::Component content;
    std::array<juce::Component, 11> pages;
    LumoraTabs tabs;
    tabs.setPageParent (&content);

    for (size_t i = 0; i < 10; ++i)
        EXPECT_TRUE (tabs.addTab ({}, {}, {}, &pages[i]));

    EXPECT_FALSE (tabs.addTab ({}, {}, {}, &pages[10]));
    EXPECT_EQ (tabs.getTabCount(), 10);
    EXPECT_EQ (pages[10].getParentComponent(), nullptr);
    EXPECT_EQ (tabs.getNumChildComponents(), 10);
    EXPECT_EQ (tabs.getButton (10), nullptr);
}

// A tab with no pictures still gets non-empty bounds and draws a plain face. A tab given a name
// reports that name as its text, while the unnamed one reports an empty string.
TEST_F (GuiTest, TabWithoutPicturesStaysVisibleAndClickable)
{
    juce::Component content;
    juce::Component page;
    LumoraTabs tabs;
    tabs.setPageParent (&content);
    tabs.addTab ({}, {}, {}, &page);
    tabs.layoutButtons (16.0f, 6.0f);

    auto& button = *tabs.getButton (0);
    EXPECT_FALSE (button.getBounds().isEmpty());
    EXPECT_FALSE (tabs.getBounds().isEmpty());
    EXPECT_FALSE (isBlank (paintToImage (button))) << "its plain face is drawn";

    // A tab given a name shows it, in place of its letter.
    juce::Component named;
    tabs.addTab ({}, {}, {}, &named, "MASTER");
    tabs.layoutButtons (16.0f, 6.0f);
    auto& namedButton = *tabs.getButton (1);
    EXPECT_EQ (namedButton.getPlainText(), "MASTER");
    EXPECT_EQ (button.getPlainText(), "");
    // With id 0, both paintings draw on the same button, once with the name and once with the
    // letter. More than 20 differing pixels show the name replaced the letter.
    namedButton.setId (0);
    const auto withName = paintToImage (namedButton);
    namedButton.setPlainText ({});
    const auto withLetter = paintToImage (namedButton);
    int differing = 0;
    for (int y = 0; y < withName.getHeight(); ++y)
        for (int x = 0; x < withName.getWidth(); ++x)
            differing += withName.getPixelAt (x, y) != withLetter.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, 20) << "the name, not the letter A";
}
