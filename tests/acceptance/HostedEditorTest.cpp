// The plug-in's editor in a real window of our host, as a host shows it: opened while the
// audio thread plays a chord and every parameter is automated, closed, and opened again.
// It needs an X display with a window manager; tests/hosts/hosted-editor.sh gives it one
// (tests/windows/editor-under-wine.sh to the Windows build of these tests, under Wine).
// Without a display these tests are skipped.

#include "tests/acceptance/HostedModule.h"
#include "tools/render/RealTimePlayer.h"

#include <random>

namespace
{
bool haveDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

// A host's window for a plug-in's editor. Closing it deletes the editor first, then the
// window leaves the desktop: the other way round the plug-in's own window would go on
// painting into a parent that no longer exists.
class EditorWindow : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioProcessorEditor* editorToShow)
        : juce::DocumentWindow ("Tavok editor", juce::Colours::black, 0), editor (editorToShow)
    {
        setUsingNativeTitleBar (true);
        setContentNonOwned (editor.get(), true);
        setTopLeftPosition (40, 40);
        setVisible (true);
    }

    ~EditorWindow() override
    {
        clearContentComponent();
        editor.reset();
    }

    juce::AudioProcessorEditor& getEditor() { return *editor; }

private:
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

class HostedEditor : public ::testing::TestWithParam<Module>
{
};

TEST_P (HostedEditor, OpensWhileAutomatingAndClosesAgainAndAgain)
{
    if (! haveDisplay())
        GTEST_SKIP() << "no X display";

    PluginHost host;
    auto plugin = loadModule (host, GetParam());
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->hasEditor());

    const auto parameters = instrumentParameters (*plugin);
    ASSERT_EQ (parameters.size(), (size_t) parameterCount);
    const int windowsBefore = juce::Desktop::getInstance().getNumComponents();
    std::mt19937 random (1);
    std::uniform_real_distribution<float> anyValue (0.0f, 1.0f);

    {
        RealTimePlayer audio (*plugin, true);
        for (int round = 0; round < 3; ++round)
        {
            SCOPED_TRACE (round);
            auto window = std::make_unique<EditorWindow> (plugin->createEditorIfNeeded());
            runMessageLoop (300);
            EXPECT_EQ (window->getEditor().getWidth(), 1024);
            EXPECT_EQ (window->getEditor().getHeight(), 335);

            // Every parameter, several times, while the editor shows them and audio plays.
            for (int pass = 0; pass < 4; ++pass)
            {
                for (const auto& [name, parameter] : parameters)
                    parameter->setValueNotifyingHost (anyValue (random));
                runMessageLoop (40);
            }
            runMessageLoop (100);

            window.reset();
            runMessageLoop (100);
            EXPECT_EQ (plugin->getActiveEditor(), nullptr);
            EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore) << "no window is left behind";
        }
        EXPECT_GT (audio.blocksPlayed(), 100);
        EXPECT_TRUE (audio.allFinite());
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, HostedEditor, ::testing::ValuesIn (builtModules()), moduleName);
} // namespace
