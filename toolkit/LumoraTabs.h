#pragma once

#include "toolkit/MVRadioButtons.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

// The editor's tab bar: a row of picture buttons, each tied to one page, of which one
// page is visible at a time; or, in the wide layout, the bar is hidden and every page
// shown. The bar owns its buttons, never the pages.
class LumoraTabs : public juce::Component,
                   public MVRadioButtonDelegate
{
public:
    static constexpr int maxTabs = 10;

    LumoraTabs();
    ~LumoraTabs() override;

    // The component the pages are added to; set before the first tab is added.
    void setPageParent (juce::Component* parent) noexcept { pageParent = parent; }

    // Adds a page with its button's three pictures, and the name its button shows without
    // them. Returns false, and changes nothing, when all ten tabs are in use.
    bool addTab (juce::Image active, juce::Image normal, juce::Image pressed, juce::Component* page,
                 const juce::String& plainName = {});

    void selectTab (int index);
    void showAllPages (bool all);
    void layoutButtons (float x, float y);

    int getCurrentTab() const noexcept { return currentTab; }
    int getTabCount() const noexcept { return tabCount; }
    MVRadioButtons::RadioButton* getButton (int index) const noexcept;

    void radioButtonClicked (int id) override;
    void resized() override;
    void paint (juce::Graphics&) override;

private:
    struct Tab
    {
        juce::Component* page = nullptr;
        std::unique_ptr<MVRadioButtons::RadioButton> button;
        float width = 0.0f;
        float height = 0.0f;
    };

    juce::Component* pageParent = nullptr;
    std::array<Tab, maxTabs> tabs;
    int currentTab = 0;
    int tabCount = 0;

    JUCE_DECLARE_NON_COPYABLE (LumoraTabs)
};
