#pragma once

#include <cstdint>

// An envelope's settings, owned and written by the user; the envelope points at them.
// Attack, decay and release are time values lasting sqrt(t) seconds (at least 0.01 s);
// sustain is a level value giving the level sqrt(sustain).
struct AdsrTimes
{
    float attack;
    float decay;
    float sustain;
    float release;
};

enum AdsrStage : int32_t
{
    adsrStageIdle = 0,
    adsrStageAttack = 1,
    adsrStageDecay = 2,
    adsrStageSustain = 3,
    adsrStageRelease = 4
};

// A linear attack-decay-sustain-release envelope counted in samples. The stage lengths
// and the sustain level are taken from the times at note-on only.
struct AdsrEnvelope
{
    float sampleRate;
    int32_t attackSamples;
    double attackStep; // 1 / attackSamples
    int32_t decaySamples;
    double decayStep;   // negative
    float sustainLevel; // sqrt of the sustain value
    int32_t releaseSamples;
    double releaseStep; // negative, fixed when the release starts
    int32_t counter;    // samples counted in the current stage
    int32_t stage;      // AdsrStage
    AdsrTimes* times;   // not owned
    float level;        // the current output
};

// Stores the times and the rate; Idle at level 0.
void adsrEnvelopeSetup (AdsrEnvelope& envelope, AdsrTimes* times, float sampleRate);

// Computes all four stages from the times (raising short times to the minimum in the
// record itself) and starts the attack from level 0.
void adsrEnvelopeNoteOn (AdsrEnvelope& envelope);

// Starts the release from the current level; nothing in Idle or Release.
void adsrEnvelopeNoteOff (AdsrEnvelope& envelope);

// Advances one sample and returns the level.
float adsrEnvelopeNext (AdsrEnvelope& envelope);

// Up to `count` samples of adsrEnvelopeNext into out[0], out[stride], out[2 stride]...,
// stopping after the first that leaves the envelope Idle or is exactly 0 (where a voice
// finishes; `finished` says whether one did). Returns how many it gave.
int adsrEnvelopeNextSpan (AdsrEnvelope& envelope, float* out, int count, bool& finished, int stride = 1);
