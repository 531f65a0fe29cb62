#pragma once

#include "engine/InstrumentFrame.h"
#include "engine/dsp/AdsrEnvelope.h"
#include "engine/dsp/DspLanes.h"
#include "engine/dsp/ShapeOscillatorLanes.h"
#include "engine/dsp/TwoPoleFilterLanes.h"

// The channel's voices side by side, one lane each: the home of every voice's glide,
// envelope, LFO and its fade, oscillator, filter memories, rotation phases and filter
// envelope, and of its note-on settings, so that InstrumentVoice::render's work runs for
// all voices at once in loops that the compiler vectorises (the envelopes step one by one,
// next to each other). Every array starts on a cache line, so that no vector of eight
// doubles straddles two.
struct alignas (64) InstrumentVoiceLanes
{
    static constexpr int capacity = dspLaneCapacity;

    // The voices' state, carried from frame to frame.
    float currentFrequency[capacity]; // Hz, the glide's position
    float targetFrequency[capacity];
    float glideStep[capacity];
    float lfoFade[capacity];
    float lfoFadeStep[capacity];
    AdsrEnvelope envelopes[capacity];
    ShapeOscillatorLanes lfo;
    ShapeOscillatorLanes oscillator;
    TwoPoleFilterLanes highPass;
    TwoPoleFilterLanes lowPass;
    double rotationPhaseX[capacity];
    double rotationPhaseY[capacity];
    double filterEnvelope[capacity];

    // Note-on settings; the switches are 1 or 0.
    double filterEnvelopeStep[capacity];
    float gainVelocityFactor[capacity];
    float lowPassVelocityFactor[capacity];
    double lfoKeySync[capacity];
    double lowPassModWheel[capacity];
    double highPassModWheel[capacity];
    double gainModWheel[capacity];
    double pitchModWheel[capacity];

    // Each frame: 1 for a voice that renders this frame, else 0 (its lane keeps its
    // state; kept up to date by the channel), and the envelope levels of the sounding ones.
    double sounding[capacity];
    float envelope[capacity];

    // The voices' samples, each marked until its voice has taken it.
    float output[capacity];
    bool prepared[capacity];
};

// Lanes render in groups of eight, and a group renders a span of up to voiceSpanFrames frames
// in one go: each stage runs over the span's frames, so that the work of many frames
// overlaps where a single frame would wait on its own chain of results.
constexpr int voiceLaneGroup = 8;
constexpr int voiceSpanFrames = 128;

// One group's span: its inputs frame by frame, its samples, and the values its stages pass
// on (working storage, kept out of the lanes so that a span's arrays stay small and close).
struct alignas (64) InstrumentVoiceSpan
{
    // One spare frame: the steps that go by two frames at once compute it for an odd span.
    using Doubles = double[voiceSpanFrames + 1][voiceLaneGroup];
    using Floats = float[voiceSpanFrames + 1][voiceLaneGroup];

    // Inputs: 1 where a lane renders the frame, else 0; the envelope levels of those that
    // render; the bar-locked LFO phase of each frame (read when the frame says so).
    Doubles sounding;
    Floats envelope;
    double lfoBarPhase[voiceSpanFrames];

    // The result.
    Floats output;

    // Between the stages.
    Floats currentFrequency, lfoFade;
    Doubles lfoPhase, oscillatorPhase, rotationPhaseX, rotationPhaseY, filterEnvelope, filterEnvelopeDecaying;
    Floats lowPassFactor, highPassFactor, gainFactor;
    Floats shape, width, frequency;
    Doubles highPassCutoff, lowPassCutoff, lowPassDamping;
    Doubles highPassA0, highPassB1, highPassB2, lowPassA0, lowPassB1, lowPassB2;
};

// Frames 0..frames - 1 (at most voiceSpanFrames) of the group of lanes from
// firstLane, at the given engine rate, with what all voices share (the same over the span,
// but for the bar-locked LFO phase): span.output gets each lane's sample of each frame.
// Lanes that do not render a frame compute too, but keep the state a voice carries from
// note to note (its LFO and rotation phases, its high-pass memory); a note-on sets the rest
// afresh, so leaving such a lane out changes no voice's sound.
void instrumentVoiceLanesRenderSpan (InstrumentVoiceLanes& lanes, int firstLane, int frames, const InstrumentFrame& in,
                                     double sampleRate, InstrumentVoiceSpan& span);

// The same for one lane that sounds through frames 0..frames - 1, alone: its envelope levels
// and the bar-locked LFO phases in, its samples out, the same as in a group, for a fraction
// of the work when it is one of a group's few sounding voices.
void instrumentVoiceLaneRenderSpan (InstrumentVoiceLanes& lanes, int lane, int frames, const InstrumentFrame& in,
                                    double sampleRate, const float* envelope, const double* lfoBarPhase, float* out);
