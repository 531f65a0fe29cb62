#pragma once

#include "engine/InstrumentVoiceLanes.h"
#include "engine/SynthBaseVoice.h"
#include "engine/dsp/AdsrEnvelope.h"
#include "engine/dsp/ShapeOscillator.h"
#include "engine/dsp/TwoPoleFilter.h"

#include <memory>

class InstrumentChannel;

// The instrument's voice: a shape oscillator with a two-axis rotation of shape and pulse
// width, an LFO on pitch, gain and both filters, an amplitude envelope, a key-tracked
// high-pass and a low-pass with a decaying offset envelope. Renders mono to both channels.
// Reads its parameters through its channel once per frame; audio thread only.
class InstrumentVoice final : public SynthBase::Voice
{
public:
    // Frames of the fade-out after the voice finishes.
    static constexpr int tailLength = 300;

    // Lane `lane` of the channel's lanes is this voice's home: its glide, envelope,
    // oscillator, LFO, filters, rotation, filter envelope and note-on settings live there,
    // and its own fields of them are working copies for everything but the fast path. In
    // the fast path the channel renders all lanes before the voices' render calls, and
    // render only writes the lane's sample out and tests for the finish.
    InstrumentVoice (InstrumentChannel* owner, const AdsrTimes& initialTimes, InstrumentVoiceLanes& lanes, int lane);
    ~InstrumentVoice() override;

    void setTarget (int kind, float value, double seconds) override;
    void setValue (int kind, float value) override;
    float getValue (int kind) const override;
    void setSampleRate (double rate) override;
    bool isSustainPedalDown() const override;
    void noteOn() override;
    void noteOff() override;
    bool isPlaying() const override { return gate; }
    bool render (int channelCount, float* out) override;
    void renderTail (int channelCount, float* out) override;

    // The voice's lane in its channel's lanes.
    int getLane() const { return lane; }

    // Finishes the voice after the channel rendered its lane over a span, as render does
    // on the frame it finishes: lastSample is that frame's sample.
    void finishAfterSpan (float lastSample) { finish (lastSample, lanes.envelopes[lane]); }

    // The frequency the glide has reached, before pitch bend and LFO.
    float getCurrentFrequency() const { return lanes.currentFrequency[lane]; }

    // The cutoffs the filters were given for the last frame, in Hz.
    double getHighPassCutoff() const { return lanes.highPass.cutoff[lane]; }
    double getLowPassCutoff() const { return lanes.lowPass.cutoff[lane]; }

private:
    void advanceGlide();
    void advanceLfoFade();
    double lfoFrequencyFor (const InstrumentFrame& in);
    bool finishFrame (float x, float e, AdsrEnvelope& stepped, float* out);
    void finish (float lastSample, AdsrEnvelope& stepped);

    // The straightforward render on the voice's working copies, between taking them from
    // the lane and giving them back; kept out of line, so that the fast path stays short.
    bool renderStraightforward (float* out);
    bool renderOwnCopies (float* out);

    // Between the lane and the working copies, around everything but the fast path.
    void pullFromLane();
    void pushToLane();

    InstrumentChannel& instrument;
    InstrumentVoiceLanes& lanes; // next to the pool's links: the fast path reads little
    const int lane;              // else of the voice

    float currentFrequency = 400.0f;
    float targetFrequency = 400.0f;
    float glideStep = 0.0f; // Hz per frame; 0 jumps to the target at the next frame
    float velocity = 0.0f;
    bool gate = false;

    ShapeOscillator oscillator {};
    ShapeOscillator lfo {};
    std::unique_ptr<TwoPoleFilter> lowPass;
    std::unique_ptr<TwoPoleFilter> highPass;
    double inverseSampleRate;

    AdsrTimes envelopeTimes;
    AdsrEnvelope envelope {};

    bool lfoKeySync = false;
    bool gainModWheel = false;
    bool lowPassModWheel = false;
    bool highPassModWheel = false;
    bool pitchModWheel = false;

    double rotationPhaseX = 0.0; // radians, never wrapped
    double rotationPhaseY = 0.0;

    float gainVelocityFactor = 1.0f;
    float lowPassVelocityFactor = 1.0f;
    double filterEnvelope = 0.0;     // the low-pass cutoff is scaled by 1 + this
    double filterEnvelopeStep = 0.0; // per frame; 0 leaves the offset out
    float lfoFade = 1.0f;
    float lfoFadeStep = 0.0f;

    float tailSample = 0.0f;
    float tailGain = 0.0f;
};
