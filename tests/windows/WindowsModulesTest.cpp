/*
 * Checks the Windows builds of the instrument, VST3 and VST2, by running the Windows render tool
 * under Wine and reading back the WAV files it writes. One test renders a held note with the
 * clean-sine settings at three host rates and checks pitch, level and finite samples. The other
 * renders the demo phrase with both the Windows module and the Linux VST3 and compares their
 * levels and third-octave spectra. Each test gets fresh temporary MIDI and WAV files from the
 * fixture, and the suite runs once per module format.
 */
#include "tests/windows/RenderToolRuns.h"
#include "tests/windows/ThirdOctaveBands.h"

#include <cmath>
#include <iostream>
#include <vector>

namespace
{
// Fresh temporary files for each test; the runs write into them and the tests read them back.
struct WindowsModules : ::testing::TestWithParam<WindowsModule>
{
    juce::TemporaryFile midi { ".mid" }, windowsWav { ".wav" }, linuxWav { ".wav" };
};

// Note 69 held for a second, as a Standard MIDI File (960 ticks a beat at 120 BPM).
void writeHeldNote (const juce::File& file)
{
    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::noteOn (1, 69, (juce::uint8) 100), 0.0);
    // 1920 ticks at 960 a beat are two beats, one second at 120 BPM.
    track.addEvent (juce::MidiMessage::noteOff (1, 69), 1920.0);
    // Pairs each note-off with its note-on within the sequence.
    track.updateMatchedPairs();

    juce::MidiFile midiFile;
    midiFile.setTicksPerQuarterNote (960);
    midiFile.addTrack (track);
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (midiFile.writeTo (out));
}

double levelInDecibels (const juce::AudioBuffer<float>& audio, int channel)
{
    // Silence gives -300 dB rather than minus infinity.
    return juce::Decibels::gainToDecibels ((double) audio.getRMSLevel (channel, 0, audio.getNumSamples()), -300.0);
}

bool allFinite (const juce::AudioBuffer<float>& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return false;

    return true;
}
}

TEST_P (WindowsModules, PlayTheCleanSineAtItsPitchAtEveryHostRate)
{
    writeHeldNote (midi.getFile());

    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        auto arguments = juce::StringArray { "--plugin", windowsModulePath (GetParam()), "--midi", windowsPath (midi.getFile()),
                                             "--rate", juce::String (rate), "--seconds", "0.6", "--bits", "32",
                                             "--out", windowsPath (windowsWav.getFile()) };
        arguments.addArray (cleanSineArguments());
        const auto run = runWindowsRenderTool (arguments);
        ASSERT_EQ (run.exitCode, 0) << run.output;

        double fileRate = 0.0;
        const auto audio = readWav (windowsWav.getFile(), fileRate);
        ASSERT_EQ (fileRate, rate);
        // 0.6 s rounded up: 26460 samples at 44100, 28800 at 48000 and 57600 at 96000.
        ASSERT_EQ (audio.getNumSamples(), (int) std::ceil (0.6 * rate));

        // Note 69 is 440 Hz in the note table; the instrument sounds it an octave up.
        const int from = (int) (0.2 * rate);
        // Measured from 0.2 s on, so the note's onset is left out of both pitch and level.
        const std::vector<float> left (audio.getReadPointer (0), audio.getReadPointer (0) + audio.getNumSamples());
        // 2e-4 of 880 Hz allows 0.176 Hz either way.
        EXPECT_NEAR (measureFrequency (left, (size_t) from, rate), 880.0, 880.0 * 2.0e-4);
        EXPECT_GT (audio.getRMSLevel (0, from, audio.getNumSamples() - from), 0.1f);
        EXPECT_TRUE (allFinite (audio));
    }
}

TEST_P (WindowsModules, PlayTheDemoPhraseAsTheLinuxVst3Does)
{
    // Both tools get the same phrase, rate, block size, tempo and bit depth, so their files can be
    // compared sample by sample.
    const juce::StringArray phrase { "--phrase", "demo", "--rate", "48000", "--block", "512", "--tempo", "120", "--bits", "32" };

    auto windowsArguments = juce::StringArray { "--plugin", windowsModulePath (GetParam()), "--out", windowsPath (windowsWav.getFile()) };
    windowsArguments.addArray (phrase);
    const auto windowsRun = runWindowsRenderTool (windowsArguments);
    ASSERT_EQ (windowsRun.exitCode, 0) << windowsRun.output;

    auto linuxArguments = juce::StringArray { "--plugin", TAVOK_LINUX_VST3, "--out", linuxWav.getFile().getFullPathName() };
    linuxArguments.addArray (phrase);
    const auto linuxRun = runLinuxRenderTool (linuxArguments);
    ASSERT_EQ (linuxRun.exitCode, 0) << linuxRun.output;

    double windowsRate = 0.0, linuxRate = 0.0;
    const auto windows = readWav (windowsWav.getFile(), windowsRate);
    const auto linuxRender = readWav (linuxWav.getFile(), linuxRate);
    ASSERT_EQ (windowsRate, 48000.0);
    ASSERT_EQ (linuxRate, 48000.0);
    ASSERT_EQ (windows.getNumChannels(), 2);
    ASSERT_EQ (linuxRender.getNumChannels(), 2);
    // Equal lengths are required, because the loops below index both renders with the Windows
    // count.
    ASSERT_EQ (windows.getNumSamples(), linuxRender.getNumSamples());
    ASSERT_TRUE (allFinite (windows));

    for (int channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE (channel);
        const auto* w = windows.getReadPointer (channel);
        const auto* l = linuxRender.getReadPointer (channel);
        const int n = windows.getNumSamples();

        // Where the engine calls the maths library, the two systems' libraries may round the
        // last bit differently, so the two need only be close (the demo comes out the same).
        double largestDifference = 0.0, differenceEnergy = 0.0;

        for (int i = 0; i < n; ++i)
        {
            const double d = (double) w[i] - (double) l[i];
            largestDifference = std::max (largestDifference, std::abs (d));
            differenceEnergy += d * d;
        }

        const double linuxLevel = levelInDecibels (linuxRender, channel);
        const double windowsLevel = levelInDecibels (windows, channel);
        // The difference's RMS level relative to the Linux signal, in dB; it is printed negated,
        // as how far below the signal it lies.
        const double residual = juce::Decibels::gainToDecibels (std::sqrt (differenceEnergy / n), -300.0) - linuxLevel;

        const auto windowsBands = thirdOctaveBandLevels (w, n, 48000.0);
        const auto linuxBands = thirdOctaveBandLevels (l, n, 48000.0);
        // Only bands within 80 dB of the Windows render's loudest band count, so near-silent bands
        // cannot decide the result.
        const double bandDifference = largestBandDifference (windowsBands, linuxBands, 80.0);

        std::cout << "channel " << channel << ": RMS " << linuxLevel << " dBFS (Linux) vs " << windowsLevel
                  << " dBFS (Windows); ";

        // An exact match prints only that.
        if (largestDifference == 0.0)
            std::cout << "the same samples\n";
        else
            std::cout << "largest sample difference " << largestDifference << ", the difference " << -residual
                      << " dB below the signal; largest third-octave band difference " << bandDifference << " dB\n";

        // The Linux render must exceed -40 dBFS so that there is a signal to compare; levels must
        // then agree within 0.1 dB, and every counted band must differ by less than 0.1 dB.
        EXPECT_GT (linuxLevel, -40.0);
        EXPECT_NEAR (windowsLevel, linuxLevel, 0.1);
        EXPECT_LT (bandDifference, 0.1);
    }
}

// windowsModuleName names the two instances VST3 and VST2.
INSTANTIATE_TEST_SUITE_P (Formats, WindowsModules, ::testing::Values (WindowsModule::vst3, WindowsModule::vst2), windowsModuleName);
