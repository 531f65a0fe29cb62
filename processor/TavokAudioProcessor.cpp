#include "processor/TavokAudioProcessor.h"

#include "editor/TavokAudioProcessorEditor.h"
#include "engine/InstrumentChannel.h"
#include "presets/PresetLibrary.h"
#include "processor/StateBlock.h"

#include <algorithm>
#include <cmath>

namespace
{
std::unique_ptr<SynthBase::Channel> makeInstrumentChannel (LockCallback callback, void* context, double rate)
{
    return std::make_unique<InstrumentChannel> (callback, context, (float) rate);
}

// MIDI data bytes carry seven bits; anything above would index past the 128-entry
// controller map and the engine's note tables.
bool isDataByte (uint8_t byte) { return byte < 0x80; }
}

TavokAudioProcessor::TavokAudioProcessor()
    : TavokAudioProcessor (makeInstrumentChannel)
{
}

TavokAudioProcessor::TavokAudioProcessor (const EngineFactory& makeEngine)
{
    // The library is made once the preset extension and group identifier it is handed are in place.
    createPresetLibrary();

    renderBuffer.setSize (2, 16000);
    engine = makeEngine (&TavokAudioProcessor::lockEngineCallback, this, 2.0 * hostSampleRate);
    ccMap.build();

    const int count = juce::jmin (engine->getParameterCount(), (int) parameters.size());

    for (int i = 0; i < count; ++i)
    {
        const auto info = engine->getParameterInfo (i);
        auto parameter = std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { info.name, 1 },
                                                                      info.name,
                                                                      juce::NormalisableRange<float> (0.0f, 1.0f),
                                                                      info.defaultValue);
        parameters[(size_t) i] = parameter.get();
        addParameter (parameter.release());
    }

    // The initial preset is selected by name only: the parameters keep their defaults.
    getPresetLibrary()->selectPreset ("LEAD", "ASIAN LEAD");
}

TavokAudioProcessor::~TavokAudioProcessor()
{
    engine.reset();
}

bool TavokAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto& out = layouts.getMainOutputChannelSet();
    return out == juce::AudioChannelSet::mono() || out == juce::AudioChannelSet::stereo();
}

bool TavokAudioProcessor::canPlayAt (double hostRate)
{
    const double engineRate = 2.0 * hostRate;
    return engineRate >= SynthBase::Channel::minimumSampleRate && engineRate <= SynthBase::Channel::maximumSampleRate;
}

void TavokAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // A rate that is not a positive number would give the engine and the bar length
    // nothing to work with: the last good rate stays. One the engine cannot run at twice
    // is refused: the ramps and the bar length would count at the host's rate while the
    // engine runs at another, and every note would sound out of tune.
    if (std::isfinite (sampleRate) && sampleRate > 0.0)
    {
        hostRateSupported = canPlayAt (sampleRate);

        if (hostRateSupported)
        {
            hostSampleRate = sampleRate;
            engine->setSampleRate (2.0 * sampleRate);
        }
    }

    // Room for the largest block the host announced, so that the audio thread does not
    // allocate while the host keeps to it. Its memory is kept when it would shrink.
    renderBuffer.setSize (2, 2 * juce::jmax (1, maximumExpectedSamplesPerBlock), false, false, true);
}

int TavokAudioProcessor::getStateSize() const
{
    return (int) parameters.size() * StateBlock::bytesPerValue;
}

void TavokAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();

    if (! hostRateSupported)
    {
        buffer.clear();
        return;
    }

    // A block of no samples (hosts use them to pass parameter changes) has no duration
    // to ramp over and no frame to play events in: its MIDI waits in the engine's queue
    // for the next block's first frame.
    if (numSamples > 0)
        setParameterTargets (numSamples);

    handleMidi (midi);

    if (numSamples <= 0)
        return;

    engine->beginBlock();

    // Changes nothing when the size is the block's already, and allocates only past the
    // largest size so far.
    const int numFrames = 2 * numSamples;
    renderBuffer.setSize (2, numFrames, false, false, true);

    readPlayHead();

    const bool silent = renderFrames (numFrames);
    writeOutput (buffer, silent);
}

void TavokAudioProcessor::setParameterTargets (int numSamples)
{
    // Twice the block's duration, re-aimed at every block: a steady target is approached
    // by halving the remaining distance each block.
    const double rampSeconds = (2.0 * numSamples) / hostSampleRate;

    // The plain value is the normalised one (see `parameters`), and a plain read is cheaper.
    std::array<float, parameterCount> values {};

    for (size_t i = 0; i < parameters.size(); ++i)
        values[i] = parameters[i]->get();

    engine->setParameterTargets (values.data(), (int) values.size(), rampSeconds);
}

void TavokAudioProcessor::handleMidi (const juce::MidiBuffer& midi)
{
    for (const auto event : midi)
    {
        if (event.numBytes != 2 && event.numBytes != 3)
            continue;

        const uint8_t status = event.data[0];
        const uint8_t data1 = event.data[1];
        const uint8_t data2 = event.numBytes == 3 ? event.data[2] : 0;

        if (! isDataByte (data1) || ! isDataByte (data2))
            continue;

        engine->handleMidiMessage (status, data1, data2, 2 * event.samplePosition, true);

        // The map leaves the sustain pedal and the modulation wheel to the engine alone.
        if ((status & 0xf0) == 0xb0)
        {
            const int index = ccMap.parameterFor (data1);

            if (index >= 0)
                parameters[(size_t) index]->setValueNotifyingHost ((float) data2 / 127.0f);
        }
    }
}

void TavokAudioProcessor::readPlayHead()
{
    // A play head that gives no position counts as no play head.
    juce::Optional<juce::AudioPlayHead::PositionInfo> position;

    if (auto* playHead = getPlayHead())
        position = playHead->getPosition();

    if (! position.hasValue())
    {
        engine->hostTempo = 0.0;
        return;
    }

    double tempo = position->getBpm().orFallback (tempoWhenUnreported);

    if (! std::isfinite (tempo))
        tempo = tempoWhenUnreported;

    lastTempo = juce::jlimit (minimumTempo, maximumTempo, tempo);
    engine->hostTempo = lastTempo;

    if (position->getIsPlaying())
        if (const auto timeInSamples = position->getTimeInSamples())
            playPosition = *timeInSamples * 2;
}

bool TavokAudioProcessor::renderFrames (int numFrames)
{
    // A four-beat bar in engine frames; only needed once a position is known, and then a
    // tempo of at least the minimum has been reported.
    SynthBase::Channel::BarClock bar;

    if (playPosition != noPosition)
        bar.length = 4 * (uint64_t) (60.0 / lastTempo * 2.0 * hostSampleRate);

    // The position runs 1..length, (position mod length) + 1 at every frame: frame k of the
    // block sits at ((start + k) mod length) + 1.
    if (bar.length != 0)
        bar.start = (uint64_t) playPosition % bar.length;

    const bool silent = engine->renderFrames (0, numFrames, renderBuffer.getWritePointer (0), renderBuffer.getWritePointer (1), bar);

    if (bar.length != 0)
        playPosition = (int64_t) ((bar.start + (uint64_t) numFrames - 1) % bar.length + 1);

    return silent;
}

void TavokAudioProcessor::writeOutput (juce::AudioBuffer<float>& buffer, bool silent)
{
    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();

    if (numChannels == 0)
        return;

    // Every second engine frame becomes an output sample; there is no anti-aliasing filter.
    const float* left = renderBuffer.getReadPointer (0);
    const float* right = renderBuffer.getReadPointer (1);
    float* outLeft = buffer.getWritePointer (0);
    float* outRight = numChannels > 1 && getTotalNumOutputChannels() > 1 ? buffer.getWritePointer (1) : nullptr;

    if (silent)
    {
        std::fill (outLeft, outLeft + numSamples, 0.0f);

        if (outRight != nullptr)
            std::fill (outRight, outRight + numSamples, 0.0f);
    }
    else
    {
        for (int j = 0; j < numSamples; ++j)
            outLeft[j] = left[2 * j];

        if (outRight != nullptr)
            for (int j = 0; j < numSamples; ++j)
                outRight[j] = right[2 * j];
    }

    // Zeros raise no peak.
    float newPeakLeft = peakLeft.load (std::memory_order_relaxed);

    if (! silent)
    {
        for (int j = 0; j < numSamples; ++j)
            newPeakLeft = juce::jmax (newPeakLeft, std::abs (outLeft[j]));

        peakLeft.store (newPeakLeft, std::memory_order_relaxed);
    }

    if (numChannels == 2)
    {
        if (silent && outRight != nullptr)
            return;

        const float* readRight = buffer.getReadPointer (1);
        float newPeakRight = peakRight.load (std::memory_order_relaxed);

        for (int j = 0; j < numSamples; ++j)
            newPeakRight = juce::jmax (newPeakRight, std::abs (readRight[j]));

        peakRight.store (newPeakRight, std::memory_order_relaxed);
    }
    else
    {
        peakRight.store (newPeakLeft, std::memory_order_relaxed);
    }
}

void TavokAudioProcessor::writeParameterState (juce::MemoryBlock& destination, bool)
{
    std::array<float, parameterCount> values {};

    for (size_t i = 0; i < parameters.size(); ++i)
        values[i] = static_cast<juce::AudioProcessorParameter*> (parameters[i])->getValue();

    StateBlock::append (destination, values.data(), (int) values.size());
}

void TavokAudioProcessor::readParameterState (const void* data, int sizeInBytes, bool)
{
    std::array<float, parameterCount> values {};
    StateBlock::read (data, sizeInBytes, values.data(), (int) values.size());

    for (size_t i = 0; i < parameters.size(); ++i)
    {
        auto& parameter = static_cast<juce::AudioProcessorParameter&> (*parameters[i]);
        parameter.setValueNotifyingHost (StateBlock::sanitise (values[i], parameter.getDefaultValue()));
    }
}

void TavokAudioProcessor::triggerNoteOn (int note, float velocity)
{
    engine->noteOn (1, note, velocity, 0, false);
}

void TavokAudioProcessor::triggerNoteOff (int note, float velocity)
{
    engine->noteOff (1, note, velocity, 0, false);
}

void TavokAudioProcessor::lockEngineCallback (bool enter, void* context)
{
    const auto& lock = static_cast<TavokAudioProcessor*> (context)->getCallbackLock();

    if (enter)
        lock.enter();
    else
        lock.exit();
}

juce::AudioProcessorEditor* TavokAudioProcessor::createEditor()
{
    return new TavokAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TavokAudioProcessor();
}
