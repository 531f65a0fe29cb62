#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

// Plays a processor in real time on a thread of its own, as a host's audio thread does:
// 512-sample blocks at 48 kHz, a four-note chord held while asked, until destroyed. For
// what has to run beside a host's message thread: an open editor.
class RealTimePlayer
{
public:
    static constexpr double rate = 48000.0;
    static constexpr int block = 512;

    explicit RealTimePlayer (juce::AudioProcessor& processorToPlay, bool chordAtStart = false)
        : processor (processorToPlay), chord (chordAtStart)
    {
        processor.prepareToPlay (rate, block);
        thread = std::thread ([this] { run(); });
    }

    ~RealTimePlayer()
    {
        running = false;
        thread.join();
        processor.releaseResources();
    }

    void setChord (bool held) { chord = held; }
    int blocksPlayed() const { return blocks; }
    bool allFinite() const { return finite; }

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (juce::jmax (2, processor.getTotalNumOutputChannels()), block);
        const auto blockTime = std::chrono::microseconds ((int) (1.0e6 * block / rate));
        auto next = std::chrono::steady_clock::now();
        bool sounding = false;
        while (running)
        {
            juce::MidiBuffer midi;
            if (chord != sounding)
            {
                sounding = chord;
                for (int note : { 57, 60, 64, 67 })
                    midi.addEvent (sounding ? juce::MidiMessage::noteOn (1, note, (juce::uint8) 100) : juce::MidiMessage::noteOff (1, note), 0);
            }
            buffer.clear();
            processor.processBlock (buffer, midi);
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < block; ++i)
                    if (! std::isfinite (buffer.getSample (channel, i)))
                        finite = false;
            ++blocks;
            next += blockTime;
            std::this_thread::sleep_until (next);
        }
    }

    juce::AudioProcessor& processor;
    std::atomic<bool> running { true };
    std::atomic<bool> chord;
    std::atomic<bool> finite { true };
    std::atomic<int> blocks { 0 };
    std::thread thread;
};
