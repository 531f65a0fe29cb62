// VST 2 interface for JUCE's VST2 wrapper, from Debian's fst (GPL-3.0-or-later).
//
// fst declares VstSpeakerArrangement with an open-ended speakers[] array, while JUCE's
// VST2 code sizes that struct as if it held eight speakers and writes that many: with
// the plain declaration it writes past the buffers it allocates. The struct is declared
// here with speakers[8]; the memory layout of the fields is the same.
#pragma once

// fst marks the opcodes it has not identified as deprecated; JUCE uses some of them.
#define FST_DONT_DEPRECATE_UNKNOWN 1
#define VstSpeakerArrangement TavokFstOpenSpeakerArrangement
#include <pluginterfaces/fst/aeffectx.h>
#undef VstSpeakerArrangement

typedef struct
{
    int type;
    int numChannels;
    VstSpeakerProperties speakers[8];
} VstSpeakerArrangement;
