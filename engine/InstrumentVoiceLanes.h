#pragma once

#include "engine/InstrumentFrame.h"
#include "engine/dsp/DspLanes.h"
#include "engine/dsp/ShapeOscillatorLanes.h"
#include "engine/dsp/TwoPoleFilterLanes.h"

// The sounding voices of one frame side by side, one lane each: what InstrumentVoice::render
// computes from the LFO to the low-pass, as loops over all voices at once. Each voice fills
// its lane (glide, LFO fade and envelope already stepped), the lanes render, and each voice
// takes its state and its sample back.
struct InstrumentVoiceLanes
{
    static constexpr int capacity = dspLaneCapacity;

    ShapeOscillatorLanes lfo;
    ShapeOscillatorLanes oscillator;
    TwoPoleFilterLanes highPass;
    TwoPoleFilterLanes lowPass;

    // Filled by each voice.
    double lfoFrequency[capacity];     // Hz, after host sync
    float lfoFade[capacity];
    double lowPassWheel[capacity];     // the modulation wheel where the voice's switch scales
    double highPassWheel[capacity];    // this LFO term by it, else 1
    double gainWheel[capacity];
    double pitchWheel[capacity];
    double rotationPhaseX[capacity];
    double rotationPhaseY[capacity];
    float noteFrequency[capacity];     // Hz, after the glide
    float envelope[capacity];          // this frame's envelope level
    float gainVelocityFactor[capacity];
    float lowPassVelocityFactor[capacity];
    double filterEnvelope[capacity];
    double filterEnvelopeStep[capacity];

    // The voices' samples.
    float output[capacity];

    // Working values between the stages.
    float lfoValue[capacity];
    float lowPassFactor[capacity];
    float highPassFactor[capacity];
    float gainFactor[capacity];
    float pitchExponent[capacity];
    float oscillatorShape[capacity];
    float oscillatorWidth[capacity];
    float soundingFrequency[capacity];   // Hz, after pitch modulation and bend
    double oscillatorFrequency[capacity];
};

// One frame of lanes 0..count - 1 at the given engine rate, with what all voices share.
void instrumentVoiceLanesRender (InstrumentVoiceLanes& lanes, int count, const InstrumentFrame& in, double sampleRate);
