#pragma once

#include "tests/engine/InstrumentHarness.h"

#include <cmath>
#include <cstdint>

// A musical phrase through the whole engine: chords, velocities, legato glides, pitch bend,
// modulation wheel, sustain pedal, a filter sweep, a host-synced LFO, rotation, more notes
// than voices, and every effect. The fast-rendering and idle-work tests play it.

constexpr int busyBlockFrames = 256;
constexpr int busyPhraseBlocks = 360;

inline void setUpBusySound (InstrumentHarness& s)
{
    s.set ({ { paramMainVolume, 0.8f }, { paramOscShape, 0.35f }, { paramOscPwm, 0.5f }, { paramOscAttack, 0.15f }, { paramOscDecay, 0.4f }, { paramOscSustain, 0.6f }, { paramOscRelease, 0.35f }, { paramRotationFreqX, 2.5f }, { paramRotationFreqY, 4.0f }, { paramRotationMagX, 0.5f }, { paramRotationMagY, 0.6f }, { paramRotationKeySync, 1.0f }, { paramHpFreq, 0.15f }, { paramHpReso, 2.2f }, { paramLpFreq, 0.35f }, { paramLpReso, 2.85f }, { paramLpOffset, 0.85f }, { paramLpTime, 0.4f }, { paramLfoShape, 0.3f }, { paramLfoPwm, 0.3f }, { paramLfoFrequency, 6.0f }, { paramLfoPhaseOffset, 0.25f }, { paramLfoLp, 0.6f }, { paramLfoHp, 0.4f }, { paramLfoGain, 0.5f }, { paramLfoPitch, 0.25f }, { paramLfoKeySync, 1.0f }, { paramLfoAttack, 0.1f }, { paramGainVelMod, 1.0f }, { paramLpFreqVelMod, 1.0f }, { paramLpOffsetVelMod, 1.0f }, { paramLfoLpModWheel, 1.0f }, { paramLfoHpModWheel, 1.0f }, { paramDelayFeedback, 0.6f }, { paramDelayWidth, 0.3f }, { paramDelayHp, 0.1f }, { paramDelayLp, 0.7f }, { paramDelayMix, 0.45f }, { paramChorusDepth, 0.004f }, { paramChorusFreq, 1.5f }, { paramChorusLevel, 0.6f }, { paramEqLow, 1.3f }, { paramEqMid, 0.8f }, { paramEqHigh, 1.1f }, { paramPitchBendRange, 7.0f } });
}

// Everything the phrase does before block b: notes, wheels, pedal, legato, host sync,
// automation and enough notes at once to steal voices.
inline void performBusyPhrase (InstrumentHarness& s, int b)
{
    const auto note = [&s] (int key, int velocity, int offset = 0) { s.midi (0x90, (uint8_t) key, (uint8_t) velocity, offset); };
    const auto release = [&s] (int key, int offset = 0) { s.midi (0x80, (uint8_t) key, 0, offset); };

    // Wheels move all the time.
    if (b % 4 == 0)
    {
        const int bend = 8192 + (int) (6000.0 * std::sin (b * 0.07));
        s.midi (0xe0, (uint8_t) (bend & 0x7f), (uint8_t) (bend >> 7), 17);
    }
    if (b % 8 == 0)
        s.midi (0xb0, 1, (uint8_t) (64 + 63 * std::sin (b * 0.05)), 100);

    switch (b)
    {
        case 0:
            note (48, 100);
            note (55, 80, 3);
            note (60, 110, 7);
            note (64, 60, 200);
            break;
        case 40: s.set (paramLpFreq, 0.8f); break;
        case 60: s.midi (0xb0, 64, 127); break;
        case 70:
            release (48);
            release (55, 9);
            release (60, 100);
            release (64, 255);
            break;
        case 90:
            s.set (paramRotationMagY, 0.0f);
            note (72, 90);
            break;
        case 100: s.midi (0xb0, 64, 0, 50); break;

        // Legato glides on one voice.
        case 110:
            s.set ({ { paramLegatoMode, 1.0f }, { paramLegatoTime, 0.08f }, { paramLfoPitchModWheel, 1.0f } });
            note (67, 120, 20);
            break;
        case 130: note (70, 70, 128); break;
        case 150:
            note (63, 100);
            release (67);
            break;
        case 170:
            s.set (paramLegatoTime, 0.0f);
            note (58, 90, 60);
            break;
        case 190:
            release (63);
            release (70);
            release (58);
            release (72);
            s.set (paramLegatoMode, 0.0f);
            break;

        // LFO locked to the host's bar and tempo, a free-running LFO, and more notes than voices.
        case 200:
            s.set ({ { paramLfoHostSync, 1.0f }, { paramLfoLengthMultiplier, 3.0f }, { paramLfoKeySync, 0.0f }, { paramRotationMagY, 0.6f }, { paramRotationKeySync, 0.0f }, { paramHpReso, 0.5f } });
            s.playBar (128.0);
            break;
        case 330:
            for (int k = 0; k < 128; ++k)
                release (k);
            break;
        default: break;
    }

    if (b >= 200 && b < 320)
    {
        const int key = 36 + (b * 7) % 48;
        note (key, 40 + (b * 13) % 87, (b * 37) % busyBlockFrames);
        if (b % 3 == 0)
            s.set (paramLfoKeySync, (b / 3) % 2 == 0 ? 1.0f : 0.0f);
        if (b >= 240 && b % 5 == 0)
            release (36 + ((b - 40) * 7) % 48, 5);
    }
}

// The sound, then blocks 0..blocks - 1 of the phrase; `beforeBlock` runs before each.
template <typename BeforeBlock>
void playBusyPhrase (InstrumentHarness& s, int blocks, BeforeBlock&& beforeBlock)
{
    setUpBusySound (s);

    for (int b = 0; b < blocks; ++b)
    {
        performBusyPhrase (s, b);
        beforeBlock (b);
        s.render (busyBlockFrames);
    }
}
