#pragma once

// A phase-accumulator oscillator whose waveform morphs from a sine squeezed into the
// first `width` of the cycle (shape 0) to a pulse (shape 1). The user owns it and writes
// sampleRate and phase directly.
struct ShapeOscillator
{
    double phase;      // in cycles; 0 <= phase < 1 after every step that advances it
    double sampleRate; // Hz
    float shape;       // 0 sine .. 1 pulse, after folding
    float width;       // share of the period that holds the waveform, 0.015..1 after folding
};

// The narrowest width after folding, and the cycle position where the squeezed sine stops:
// the rest of the period holds sin(2 pi 0.9999), a small negative value.
constexpr float shapeOscillatorNarrowestWidth = 0.015f;
constexpr float shapeOscillatorLastCyclePosition = 0.9999f;

// Folds both values back into 0..1 (once at each end) and keeps the width at least 0.015.
void shapeOscillatorSetShape (ShapeOscillator& oscillator, float shape, float width);

// Advances the phase by one sample and returns the waveform at phase + phaseOffset.
float shapeOscillatorNext (ShapeOscillator& oscillator, double frequency, double phaseOffset);
