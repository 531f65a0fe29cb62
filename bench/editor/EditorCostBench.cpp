// What an open editor costs the message thread: the instrument's processor with its editor
// in a real window, the audio thread playing in real time, and the CPU time the message
// thread spends per second measured in three phases: the window shown without the
// editor (the toolkit's own cost), the editor at rest (no sound, nothing changing), and
// the editor with a held chord (the meters move). Run it on an X display with a window
// manager (editor-bench.sh gives it a private one).

#include "processor/TavokAudioProcessor.h"
#include "tools/render/RealTimePlayer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace
{
double threadCpuSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
}

// A host's window that counts how often it is painted (any repaint inside it paints it).
class CountingWindow : public juce::DocumentWindow
{
public:
    CountingWindow() : juce::DocumentWindow ("Tavok editor cost", juce::Colours::black, 0)
    {
        setUsingNativeTitleBar (true);
    }

    ~CountingWindow() override { clearContentComponent(); }

    void paint (juce::Graphics& g) override
    {
        ++paints;
        juce::DocumentWindow::paint (g);
    }

    int paints = 0;
};

struct Phase
{
    double cpuMillisecondsPerSecond = 0.0;
    double paintsPerSecond = 0.0;
};

void print (const char* what, const Phase& p)
{
    std::printf ("%-34s %7.2f ms CPU per second (%5.2f%% of one core), %6.1f paints per second\n", what,
                 p.cpuMillisecondsPerSecond, p.cpuMillisecondsPerSecond / 10.0, p.paintsPerSecond);
}

// Runs the phases one after another inside the message loop, as a host's message thread
// runs: blocked until an event, a timer or a repaint is due. Each phase starts with a
// second to settle, then measures.
class Phases : private juce::Timer
{
public:
    Phases (TavokAudioProcessor& p, CountingWindow& w, RealTimePlayer& a, double secondsPerPhase)
        : processor (p), window (w), audio (a), seconds (secondsPerPhase)
    {
        window.setContentOwned (new juce::Component(), false);
        window.getContentComponent()->setSize (1024, 335);
        startTimer (settleMilliseconds);
    }

    Phase empty, rest, chord;

private:
    void timerCallback() override
    {
        stopTimer();
        if (! measuring)
        {
            measuring = true;
            paintsBefore = window.paints;
            cpuBefore = threadCpuSeconds();
            start = std::chrono::steady_clock::now();
            startTimer ((int) (seconds * 1000.0));
            return;
        }

        measuring = false;
        const double elapsed = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        const Phase measured { 1000.0 * (threadCpuSeconds() - cpuBefore) / elapsed, (window.paints - paintsBefore) / elapsed };

        switch (phase++)
        {
            case 0:
                empty = measured;
                window.clearContentComponent();
                editor.reset (processor.createEditorIfNeeded());
                window.setContentNonOwned (editor.get(), true);
                break;
            case 1:
                rest = measured;
                audio.setChord (true);
                break;
            default:
                chord = measured;
                audio.setChord (false);
                window.clearContentComponent();
                editor.reset();
                juce::MessageManager::getInstance()->stopDispatchLoop();
                return;
        }
        startTimer (settleMilliseconds);
    }

    static constexpr int settleMilliseconds = 1000;
    TavokAudioProcessor& processor;
    CountingWindow& window;
    RealTimePlayer& audio;
    const double seconds;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    int phase = 0;
    bool measuring = false;
    int paintsBefore = 0;
    double cpuBefore = 0.0;
    std::chrono::steady_clock::time_point start;
};
} // namespace

int main (int argc, char* argv[])
{
    const double seconds = argc > 1 ? juce::jmax (1.0, std::atof (argv[1])) : 10.0;
    juce::ScopedJuceInitialiser_GUI gui;
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::fprintf (stderr, "no X display: run it through editor-bench.sh\n");
        return 1;
    }

    TavokAudioProcessor processor;
    CountingWindow window;
    window.setVisible (true);
    RealTimePlayer audio (processor);
    Phases phases (processor, window, audio, seconds);
    juce::MessageManager::getInstance()->runDispatchLoop();

    std::printf ("message thread of the editor's host, %.0f s per phase, 48 kHz, 512-sample blocks:\n", seconds);
    print ("window without the editor", phases.empty);
    print ("editor at rest", phases.rest);
    print ("editor, four-note chord held", phases.chord);
    return 0;
}
