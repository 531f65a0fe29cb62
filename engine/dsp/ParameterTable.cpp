#include "engine/dsp/ParameterTable.h"

// Name, curve, default (normalised), minimum, maximum. Every row is linear; the values
// are float literals with exactly these decimals.
// clang-format off
#define TAVOK_ROW(name, def, lo, hi) { name, parameterCurveLinear, def, { lo }, { hi } }
// clang-format on

const ParameterInfo parameterTable[parameterCount] = {
    TAVOK_ROW ("Main Volume", 0.5f, 0.0f, 1.0f),                // 0
    TAVOK_ROW ("Osc 1 Shape", 0.213333f, 0.0f, 1.0f),           // 1
    TAVOK_ROW ("Osc 1 PWM", 0.38f, 0.0f, 0.92f),                // 2
    TAVOK_ROW ("Osc 1 Attack", 0.04f, 0.0f, 1.0f),              // 3
    TAVOK_ROW ("Osc 1 Decay", 0.189552f, 0.0f, 1.0f),           // 4
    TAVOK_ROW ("Osc 1 Sustain", 0.888889f, 0.0f, 1.0f),         // 5
    TAVOK_ROW ("Osc 1 Release", 0.062687f, 0.0f, 1.0f),         // 6
    TAVOK_ROW ("Osc 1 Rotation Freq X", 0.073333f, 0.0f, 5.0f), // 7
    TAVOK_ROW ("Osc 1 Rotation Freq Y", 0.06f, 0.0f, 5.0f),     // 8
    TAVOK_ROW ("Osc 1 Rotation Mag X", 0.29f, 0.0f, 1.0f),      // 9
    TAVOK_ROW ("Osc 1 Rotation Mag Y", 0.04f, 0.0f, 1.0f),      // 10
    TAVOK_ROW ("Osc 1 Rotation KeySync", 0.0f, 0.0f, 1.0f),     // 11
    TAVOK_ROW ("Osc 1 HP freq", 0.308f, 0.0f, 1.0f),            // 12
    TAVOK_ROW ("Osc 1 HP reso", 0.384f, 0.03f, 2.5f),           // 13
    TAVOK_ROW ("Osc 1 LP freq", 0.392f, 0.0f, 1.0f),            // 14
    TAVOK_ROW ("Osc 1 LP reso", 0.444f, 0.03f, 3.0f),           // 15
    TAVOK_ROW ("Osc 1 LP offset", 0.5f, 0.0f, 1.0f),            // 16
    TAVOK_ROW ("Osc 1 LP Time", 0.333333f, 0.0f, 4.0f),         // 17
    TAVOK_ROW ("LFO 1 Shape", 0.0f, 0.0f, 1.0f),                // 18
    TAVOK_ROW ("LFO 1 PWM", 0.0f, 0.0f, 0.92f),                 // 19
    TAVOK_ROW ("LFO 1 Frequency", 0.5f, 0.0f, 10.0f),           // 20
    TAVOK_ROW ("LFO 1 PhaseOffset", 0.173333f, 0.0f, 1.0f),     // 21
    TAVOK_ROW ("LFO 1 LP", 0.06f, 0.0f, 1.0f),                  // 22
    TAVOK_ROW ("LFO 1 HP", 0.241237f, 0.0f, 1.0f),              // 23
    TAVOK_ROW ("LFO 1 GAIN", 0.11f, 0.0f, 1.0f),                // 24
    TAVOK_ROW ("LFO 1 PITCH", 0.01f, 0.0f, 1.0f),               // 25
    TAVOK_ROW ("LFO 1 Key Sync", 1.0f, 0.0f, 1.0f),             // 26
    TAVOK_ROW ("Gain Vel mod", 0.0f, 0.0f, 1.0f),               // 27
    TAVOK_ROW ("LP freq vel mod", 1.0f, 0.0f, 1.0f),            // 28
    TAVOK_ROW ("LP offset vel mod", 1.0f, 0.0f, 1.0f),          // 29
    TAVOK_ROW ("LFO 1 LP mod wheel", 0.0f, 0.0f, 1.0f),         // 30
    TAVOK_ROW ("LFO 1 HP mod wheel", 0.0f, 0.0f, 1.0f),         // 31
    TAVOK_ROW ("LFO 1 Gain mod wheel", 0.0f, 0.0f, 1.0f),       // 32
    TAVOK_ROW ("LFO 1 Pitch mod wheel", 0.0f, 0.0f, 1.0f),      // 33
    TAVOK_ROW ("Delay tempo", 0.3f, 60.0f, 240.0f),             // 34
    TAVOK_ROW ("Delay feedback", 0.3f, 0.0f, 0.95f),            // 35
    TAVOK_ROW ("Delay width", 0.8f, 0.0f, 1.0f),                // 36
    TAVOK_ROW ("Delay HP", 0.1f, 0.0f, 0.8f),                   // 37
    TAVOK_ROW ("Delay LP", 0.9f, 0.07f, 1.0f),                  // 38
    TAVOK_ROW ("Delay Mix", 0.2f, 0.0f, 1.0f),                  // 39
    TAVOK_ROW ("Delay Swap CH", 0.0f, 0.0f, 1.0f),              // 40
    TAVOK_ROW ("Chorus Depth", 0.2f, 0.0f, 0.01f),              // 41
    TAVOK_ROW ("Chorus Freq", 0.4f, 0.0f, 6.0f),                // 42
    TAVOK_ROW ("Chorus Level", 0.5f, 0.0f, 1.0f),               // 43
    TAVOK_ROW ("EQ Low", 0.5f, 0.0f, 2.0f),                     // 44
    TAVOK_ROW ("EQ Mid", 0.5f, 0.0f, 2.0f),                     // 45
    TAVOK_ROW ("EQ High", 0.5f, 0.0f, 2.0f),                    // 46
    TAVOK_ROW ("Legato Mode", 0.0f, 0.0f, 1.0f),                // 47
    TAVOK_ROW ("Legato Time", 0.5f, 0.0f, 0.5f),                // 48
    TAVOK_ROW ("LFO 1 Attack", 0.1f, 0.0f, 4.0f),               // 49
    TAVOK_ROW ("Pitch Bend range", 0.0909f, 1.0f, 12.0f),       // 50
    TAVOK_ROW ("LFO Host Sync", 0.0f, 0.0f, 1.0f),              // 51
    TAVOK_ROW ("Delay Host Sync", 0.0f, 0.0f, 1.0f),            // 52
    TAVOK_ROW ("LFO Length multiplier", 0.4f, 0.0f, 5.0f),      // 53
    TAVOK_ROW ("Delay length multiplier", 0.6f, 0.0f, 5.0f)     // 54
};

#undef TAVOK_ROW
