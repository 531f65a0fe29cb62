/*
 * Checks that a constructed processor reports the instrument's name and that the build's plugin
 * macros carry the expected manufacturer, version and four-character codes.
 */
#include "processor/TavokAudioProcessor.h"

#include <gtest/gtest.h>

TEST (PluginIdentity, SharedCodeCarriesTheInstrumentsIdentity)
{
    juce::ScopedJuceInitialiser_GUI juce;
    TavokAudioProcessor processor;

    EXPECT_EQ (processor.getName(), juce::String ("Tavok"));
    EXPECT_STREQ (JucePlugin_Manufacturer, "Morvalden");
    EXPECT_STREQ (JucePlugin_VersionString, "1.1.1");
    EXPECT_EQ (JucePlugin_PluginCode, 0x5665766f); // 'Vevo'
    EXPECT_EQ (JucePlugin_ManufacturerCode, 0x4d6f7276); // 'Morv'
}
