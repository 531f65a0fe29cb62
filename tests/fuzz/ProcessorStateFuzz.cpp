// The processor's state reader under any bytes, as a host hands them to
// setStateInformation from a saved session. Afterwards every parameter is finite and in
// 0..1, the state it writes (the state block, then the current preset) reads back to the
// same values and the same current preset, and the instrument renders finite samples for
// a few blocks of a chord with those settings.

#include "presets/PresetLibrary.h"
#include "processor/TavokAudioProcessor.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzTemporaryFolder.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

std::vector<float> parameterValues (juce::AudioProcessor& processor)
{
    std::vector<float> values;

    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());

    return values;
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // The processor scans the product folder for presets: an empty temporary one, so
    // that a run reads nothing of the machine's and writes nowhere.
    const auto folder = makeFuzzTemporaryFolder ("state");

    setenv ("TAVOK_DATA_DIR", folder.c_str(), 1);
    setenv ("DISPLAY", ":none", 1);
    // Never shut down: JUCE's own statics may already be gone when the fuzzer exits.
    juce::initialiseJuce_GUI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > (size_t) INT_MAX)
        return -1;

    TavokAudioProcessor processor;
    processor.setStateInformation (data, (int) size);

    const auto values = parameterValues (processor);

    for (float value : values)
        FUZZ_REQUIRE (std::isfinite (value) && value >= 0.0f && value <= 1.0f);

    const auto stateSize = (size_t) processor.getStateSize();
    const auto session = processor.getPresetLibrary()->getSessionPreset();
    juce::MemoryBlock written;
    processor.getStateInformation (written);
    FUZZ_REQUIRE (written.getSize() > stateSize);
    const auto stored = SessionPreset::readFrom (static_cast<const char*> (written.getData()) + stateSize,
                                                 written.getSize() - stateSize);
    FUZZ_REQUIRE (stored.has_value() && *stored == session);

    processor.setStateInformation (written.getData(), (int) written.getSize());
    FUZZ_REQUIRE (parameterValues (processor) == values);
    FUZZ_REQUIRE (processor.getPresetLibrary()->getSessionPreset() == session);

    processor.setPlayConfigDetails (0, 2, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);

    // The engine approaches the loaded values over a few blocks, as in a host.
    for (int block = 0; block < 6; ++block)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        buffer.clear();
        juce::MidiBuffer midi;

        if (block == 0)
            for (int note : { 36, 60, 64, 67, 96 })
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), note);

        if (block == 3)
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 100);

        processor.processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                FUZZ_REQUIRE (std::isfinite (buffer.getSample (channel, i)));
    }

    processor.releaseResources();
    return 0;
}
