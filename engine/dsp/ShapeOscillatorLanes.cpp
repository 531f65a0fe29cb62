/*
 * Runs the header's per-lane helpers over a range of lanes, so the loops can vectorise. Load and
 * Store move one oscillator's phase, shape and width between its struct and a lane, so lanes can
 * be stepped here and the results kept in the oscillators.
 */
#include "engine/dsp/ShapeOscillatorLanes.h"

DSP_LANES_DISPATCH
void shapeOscillatorLanesSetShape (ShapeOscillatorLanes& lanes, int begin, int end, const float* shape, const float* width)
{
    for (int i = begin; i < end; ++i)
    {
        // Example: shape 1.3 folds to 0.7, and width 0.005 is raised to 0.015.
        lanes.shape[i] = shapeOscillatorFold (shape[i]);
        lanes.width[i] = shapeOscillatorFoldWidth (width[i]);
    }
}

DSP_LANES_DISPATCH
void shapeOscillatorLanesNext (ShapeOscillatorLanes& lanes, int begin, int end, double inverseSampleRate,
                               const double* frequency, double phaseOffset, float* __restrict out)
{
    for (int i = begin; i < end; ++i)
    {
        // The advanced phase is stored before the waveform is read, so out[i] is taken at the new
        // phase.
        const double phase = shapeOscillatorAdvance (lanes.phase[i], frequency[i], inverseSampleRate);
        lanes.phase[i] = phase;
        out[i] = shapeOscillatorWaveform (phase, phaseOffset, lanes.shape[i], lanes.width[i]);
    }
}

void shapeOscillatorLanesLoad (ShapeOscillatorLanes& lanes, int lane, const ShapeOscillator& oscillator)
{
    // sampleRate is not copied, because every lane uses the one inverseSampleRate passed to each
    // call.
    lanes.phase[lane] = oscillator.phase;
    lanes.shape[lane] = oscillator.shape;
    lanes.width[lane] = oscillator.width;
}

void shapeOscillatorLanesStore (const ShapeOscillatorLanes& lanes, int lane, ShapeOscillator& oscillator)
{
    oscillator.phase = lanes.phase[lane];
    oscillator.shape = lanes.shape[lane];
    oscillator.width = lanes.width[lane];
}
