#pragma once

#include "editor/ContentComponent.h"
#include "editor/EditorSizeLimits.h"
#include "editor/LayoutTables.h"
#include "presets/browser/PMFailureLine.h"
#include "presets/browser/PresetManagerController.h"
#include "toolkit/AssetArchive.h"
#include "toolkit/LumoraTabs.h"
#include "toolkit/MVBackground.h"
#include "toolkit/MVMeters.h"
#include "toolkit/MVParameterDelegate.h"
#include "toolkit/MVTooltip.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class LumoraAudioProcessor;

// The maker's editor base: it owns the asset archive and the editor font, the composed
// background, the content area in which the pages, the tab bar, the meters and the preset
// bar sit, the value popup and the preset controller. It binds widgets to the processor's
// host parameters (MVParameterDelegate), hands the preset browser the processor's state
// (PresetDataProvider), keeps every widget and the meters up to date every 16 ms, and
// chooses between a wide and a narrow layout by its width, within size limits it gives its
// host. When its artwork could not be read it says so once, over the preset bar.
//
// Everything runs on the message thread. It reads parameters through JUCE's parameter
// objects and the peak levels through atomics: it never takes a lock the audio thread takes.
class LumoraEditor : public juce::AudioProcessorEditor,
                     public juce::ChangeListener,
                     public PresetManagerController::PresetDataProvider,
                     public juce::Timer,
                     public MVParameterDelegate,
                     public MVBackground::Delegate
{
public:
    // Content sizes of the two layouts, and the width above which the wide one shows.
    static constexpr int wideWidth = EditorLayouts::wide.contentWidth, wideHeight = EditorLayouts::wide.contentHeight;
    static constexpr int narrowWidth = EditorLayouts::narrow.contentWidth, narrowHeight = EditorLayouts::narrow.contentHeight;
    static constexpr int wideThreshold = EditorLayouts::wideThreshold;
    static constexpr int refreshMilliseconds = 16;

    LumoraEditor (LumoraAudioProcessor& processor, const juce::String& assetPath);
    ~LumoraEditor() override;

    // What a product's editor adds.
    virtual void timerTick() {}
    virtual juce::String formatParameterValue (int index, float normalisedValue);
    virtual juce::String getParameterTextTemplate (int index) = 0;
    // The gap the value popup keeps from the widget.
    virtual float getValuePopupOffset (juce::Component* widget);
    virtual void showValuePopup (juce::Component* widget, int index);
    virtual std::unique_ptr<LumoraTooltip> createTooltip();
    virtual PresetBarStyle getPresetBarStyle();
    virtual juce::Colour getBackgroundColour();
    virtual bool showValuePopupWhileDragging (int index);
    virtual void layoutLarge() = 0;
    virtual void layoutSmall() = 0;

    // Finishes the editor once the product's constructor has built its controls: content
    // area, preset controller, meters, tooltip, timer, a first refresh, and the size.
    void initialise (float width, float height);

    // A page with its tab pictures imagePrefix + "_active.png", "_default.png" and
    // "_mousedown.png", and the name its tab shows when they cannot be read.
    void addTab (juce::Component* page, const juce::String& imagePrefix, const juce::String& plainName = {});
    juce::Image loadAssetImage (const juce::String& name);

    // Which corner the preset bar and its ground take: top right or bottom right. Takes
    // effect at the next layout.
    void setPresetBarPosition (bool atTop);

    bool isWide() const noexcept { return getWidth() > wideThreshold; }
    juce::Rectangle<float> getContentSize() const noexcept { return { contentWidth, contentHeight }; }
    ContentComponent& getContent() noexcept { return content; }
    LumoraTabs& getTabs() noexcept { return tabs; }
    LumoraMeters& getMeters() noexcept { return meters; }
    LumoraTooltip* getTooltip() const noexcept { return tooltip.get(); }
    PresetManagerController* getPresetController() const noexcept { return presetController.get(); }
    // Told once, over the preset bar, when pictures or fonts could not be read.
    PMFailureLine& getArtworkFailureLine() noexcept { return artworkFailureLine; }
    // Where the editor reads its artwork, whether or not the file is there.
    const juce::File& getArchiveFile() const noexcept { return archiveFile; }
    const MVBackground& getBackground() const noexcept { return background; }
    AssetArchive& getAssetArchive() noexcept { return assetArchive; }

    // PresetManagerController::PresetDataProvider: the processor's state block for a preset,
    // reading one into it, and the editor as the browser's parent.
    std::unique_ptr<juce::MemoryBlock> getPresetState() override;
    void setPresetState (const void* data, int size) override;
    juce::Component* getBrowserParent() override { return this; }
    juce::AudioProcessorEditor* getOwningEditor() override { return this; }

    // juce::Component
    void paint (juce::Graphics& g) override;
    void resized() override;

    // juce::ChangeListener: the processor asks for a refresh.
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // juce::Timer: widgets and meters every 16 ms.
    void timerCallback() override;

    // MVParameterDelegate over the processor's host parameters (indices outside them are ignored).
    void parameterChanged (MVParameterComponent* component, int index, float value) override;
    void gestureBegan (MVParameterComponent* component, int index) override;
    void gestureEnded (MVParameterComponent* component, int index) override;
    juce::String getParameterText (int index) override;
    float getDefaultValue (int index) override;
    float getValue (int index) override;

    // MVBackground::Delegate: title, preset-bar ground and version text.
    void paintBackground (juce::Graphics& g, float width, float height) override;

protected:
    juce::AudioProcessorParameter* parameterAt (int index) const;

    MVBackground background;
    juce::File archiveFile;
    AssetArchive assetArchive;
    std::unique_ptr<LumoraTooltip> tooltip;
    LumoraMeters meters;
    LumoraTabs tabs;
    juce::Font editorFont;
    std::unique_ptr<PresetManagerController> presetController;
    ContentComponent content;
    float contentWidth = (float) wideWidth;
    float contentHeight = (float) wideHeight;
    juce::Image titleImage;
    int titleCorner = 4; // a LabelPosition corner: 4 top left, 5 top right, 6 bottom left, 7 bottom right
    bool titleVisible = true;
    LumoraAudioProcessor& lumoraProcessor;
    juce::Image presetBarBackground;
    bool presetBarAtTop = false;
    bool presetBarBackgroundLoaded = false;

private:
    EditorSizeLimits sizeLimits { { narrowWidth, narrowHeight }, { wideWidth, wideHeight }, wideThreshold };
    PMFailureLine artworkFailureLine;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LumoraEditor)
};
