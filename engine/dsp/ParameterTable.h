#pragma once

#include "engine/dsp/ParameterValue.h"

#include <cstdint>

// The instrument's 55 parameters, in index order. The index is the parameter's number
// everywhere: host parameter order, state block, preset data, controller map and editor.
constexpr uint32_t parameterCount = 55;

extern const ParameterInfo parameterTable[parameterCount];

// Indices the engine and the editor refer to by name.
enum ParameterIndex : int
{
    paramMainVolume = 0,
    paramOscShape = 1,
    paramOscPwm = 2,
    paramOscAttack = 3,
    paramOscDecay = 4,
    paramOscSustain = 5,
    paramOscRelease = 6,
    paramRotationFreqX = 7,
    paramRotationFreqY = 8,
    paramRotationMagX = 9,
    paramRotationMagY = 10,
    paramRotationKeySync = 11,
    paramHpFreq = 12,
    paramHpReso = 13,
    paramLpFreq = 14,
    paramLpReso = 15,
    paramLpOffset = 16,
    paramLpTime = 17,
    paramLfoShape = 18,
    paramLfoPwm = 19,
    paramLfoFrequency = 20,
    paramLfoPhaseOffset = 21,
    paramLfoLp = 22,
    paramLfoHp = 23,
    paramLfoGain = 24,
    paramLfoPitch = 25,
    paramLfoKeySync = 26,
    paramGainVelMod = 27,
    paramLpFreqVelMod = 28,
    paramLpOffsetVelMod = 29,
    paramLfoLpModWheel = 30,
    paramLfoHpModWheel = 31,
    paramLfoGainModWheel = 32,
    paramLfoPitchModWheel = 33,
    paramDelayTempo = 34,
    paramDelayFeedback = 35,
    paramDelayWidth = 36,
    paramDelayHp = 37,
    paramDelayLp = 38,
    paramDelayMix = 39,
    paramDelaySwap = 40,
    paramChorusDepth = 41,
    paramChorusFreq = 42,
    paramChorusLevel = 43,
    paramEqLow = 44,
    paramEqMid = 45,
    paramEqHigh = 46,
    paramLegatoMode = 47,
    paramLegatoTime = 48,
    paramLfoAttack = 49,
    paramPitchBendRange = 50,
    paramLfoHostSync = 51,
    paramDelayHostSync = 52,
    paramLfoLengthMultiplier = 53,
    paramDelayLengthMultiplier = 54
};
