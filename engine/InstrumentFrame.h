#pragma once

// What every voice reads in one engine frame, gathered once per frame by the channel after
// the frame's events: parameter values, wheels and tempo sync, already combined where all
// voices would combine them the same way.
struct InstrumentFrame
{
    // Oscillator and its rotation.
    float oscillatorShape; // "Osc 1 Shape"
    float oscillatorWidth; // 1 - "Osc 1 PWM"
    double rotationStepX;  // radians per frame
    double rotationStepY;
    float rotationMagnitudeX;
    float rotationMagnitudeY;

    // Filters.
    float highPassAmount;  // "Osc 1 HP freq" squared
    float highPassDamping; // 3 - "Osc 1 HP reso"
    float lowPassAmount;   // "Osc 1 LP freq" squared
    float lowPassDamping;  // 3 - "Osc 1 LP reso", before the velocity factor

    // LFO.
    float lfoShape;
    float lfoWidth;     // 1 - "LFO 1 PWM"
    float lfoFrequency; // Hz, free-running
    float lfoPhaseOffset;
    float lfoLowPass;
    float lfoHighPass;
    float lfoGain;
    float lfoPitch;           // "LFO 1 PITCH" squared
    bool lfoBarLocked;        // host sync on and the bar position known
    double lfoBarPhase;       // the bar-locked LFO phase, in cycles 0..1
    float lfoSyncedFrequency; // Hz, for a key-synced LFO under host sync

    // Performance controls.
    double modWheel;
    float bendFactor; // frequency ratio of the pitch wheel
};
