/*
 * Holds up to ten tabs, each pairing a page it does not own with a button it creates. A button's
 * id is its tab's index, so a click comes back through radioButtonClicked as the index selectTab
 * expects. Pages enter the page parent hidden, and only selectTab or showAllPages shows them.
 */
#include "toolkit/LumoraTabs.h"

namespace
{
// The size of a tab button whose active picture is missing: large enough for its plain
// face to be seen and clicked, so that every page stays reachable.
constexpr float fallbackTabWidth = 60.0f;
constexpr float fallbackTabHeight = 20.0f;

// Truncates towards zero and turns zero or negative sizes into 0; e.g. 12.7 gives 12 and -5 gives
// 0.
int toSize (float v) noexcept
{
    return v > 0.0f ? (int) v : 0;
}
}

LumoraTabs::LumoraTabs() = default;

LumoraTabs::~LumoraTabs() = default;

bool LumoraTabs::addTab (juce::Image active, juce::Image normal, juce::Image pressed, juce::Component* page,
                         const juce::String& plainName)
{
    if (tabCount >= maxTabs || page == nullptr)
        return false;

    // The page lets clicks fall through to what lies behind it, while its children still receive
    // them.
    page->setInterceptsMouseClicks (false, true);

    if (pageParent != nullptr)
        pageParent->addChildComponent (page);

    auto& tab = tabs[(size_t) tabCount];
    tab.page = page;
    // Half the picture's pixel size; e.g. a 120 x 40 picture gives a 60 x 20 button.
    tab.width = active.isValid() ? (float) active.getWidth() * 0.5f : fallbackTabWidth;
    tab.height = active.isValid() ? (float) active.getHeight() * 0.5f : fallbackTabHeight;

    tab.button = std::make_unique<MVRadioButtons::RadioButton>();
    tab.button->setId (tabCount);
    tab.button->setDelegate (this);
    tab.button->setOn (false);
    tab.button->setImages (std::move (normal), std::move (active), std::move (pressed));
    tab.button->setPlainText (plainName);
    addAndMakeVisible (*tab.button);

    ++tabCount;
    return true;
}

MVRadioButtons::RadioButton* LumoraTabs::getButton (int index) const noexcept
{
    return index >= 0 && index < tabCount ? tabs[(size_t) index].button.get() : nullptr;
}

// An index that matches no tab's id hides every page.
void LumoraTabs::selectTab (int index)
{
    currentTab = index;

    for (int i = 0; i < tabCount; ++i)
    {
        auto& tab = tabs[(size_t) i];
        const auto selected = tab.button->getId() == index;
        tab.page->setVisible (selected);
        tab.button->setOn (selected);
        tab.button->repaint();
    }

    // The editor holding the pages is laid out and repainted again after the switch.
    if (pageParent != nullptr)
    {
        if (auto* editor = pageParent->getParentComponent())
        {
            editor->resized();
            editor->repaint();
        }
    }
}

void LumoraTabs::radioButtonClicked (int id)
{
    selectTab (id);
}

void LumoraTabs::showAllPages (bool all)
{
    setVisible (! all);

    for (int i = 0; i < tabCount; ++i)
    {
        auto& tab = tabs[(size_t) i];
        tab.page->setVisible (all || tab.button->getId() == currentTab);
    }
}

// Buttons sit left to right, 5 pixels apart. Widths 40 and 60 put them at x 0 and 45, making the
// bar 105 wide and as high as the first tab; with no tabs the bar has zero size.
void LumoraTabs::layoutButtons (float x, float y)
{
    auto s = 0.0f;

    for (int i = 0; i < tabCount; ++i)
    {
        auto& tab = tabs[(size_t) i];
        tab.button->setBounds (toSize (s), 0, toSize (tab.width), toSize (tab.height));
        s += tab.width + 5.0f;
    }

    const auto barHeight = tabCount > 0 ? tabs[0].height : 0.0f;
    setBounds ((int) x, (int) y, toSize (s - 5.0f), toSize (barHeight));
}

void LumoraTabs::resized()
{
    if (pageParent == nullptr)
        return;

    for (int i = 0; i < tabCount; ++i)
        tabs[(size_t) i].page->setBounds (0, 0, pageParent->getWidth(), pageParent->getHeight());
}

void LumoraTabs::paint (juce::Graphics&)
{
}
