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
    // state), and the envelope levels of the sounding ones.
    double sounding[capacity];
    float envelope[capacity];

    // The voices' samples, each marked until its voice has taken it.
    float output[capacity];
    bool prepared[capacity];

    // Working values between the stages.
    double lfoFrequency[capacity];
    double lowPassWheel[capacity];
    double highPassWheel[capacity];
    double gainWheel[capacity];
    double pitchWheel[capacity];
    float lfoValue[capacity];
    float lowPassFactor[capacity];
    float highPassFactor[capacity];
    float gainFactor[capacity];
    float pitchExponent[capacity];
    float shape[capacity];
    float width[capacity];
    float soundingFrequency[capacity]; // Hz, after pitch modulation and bend
    double oscillatorFrequency[capacity];
};

// One frame of lanes begin..end - 1 at the given engine rate, with what all voices share.
// Lanes that are not sounding compute too, but keep the state a voice carries from note to
// note (its LFO and rotation phases, its high-pass memory); a note-on sets the rest afresh,
// so leaving such a lane out changes no voice's sound.
void instrumentVoiceLanesRender (InstrumentVoiceLanes& lanes, int begin, int end, const InstrumentFrame& in,
                                 double sampleRate);
