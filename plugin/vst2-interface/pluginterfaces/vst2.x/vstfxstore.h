// Program and bank chunk structures of the VST 2 interface, written from the public
// .fxp/.fxb layout: big-endian 32-bit fields, then the plug-in's opaque chunk. JUCE's
// VST3 wrapper includes this inside its own namespace to read and write VST 2 state
// when the VST3 module stands in for the VST 2 one.
#pragma once

struct fxProgram
{
    int chunkMagic; // 'CcnK'
    int byteSize;   // bytes after this field
    int fxMagic;    // 'FxCk' (parameters) or 'FPCh' (opaque chunk)
    int version;
    int fxID; // the plug-in's unique ID
    int fxVersion;
    int numParams;
    char prgName[28];

    union
    {
        float params[1];
        struct
        {
            int size;
            char chunk[1];
        } data;
    } content;
};

struct fxBank
{
    int chunkMagic; // 'CcnK'
    int byteSize;   // bytes after this field
    int fxMagic;    // 'FxBk' (programs) or 'FBCh' (opaque chunk)
    int version;
    int fxID; // the plug-in's unique ID
    int fxVersion;
    int numPrograms;
    int currentProgram;
    char future[124];

    union
    {
        fxProgram programs[1];
        struct
        {
            int size;
            char chunk[1];
        } data;
    } content;
};

// The opaque chunk of a bank starts 160 bytes in: JUCE writes that many header bytes.
static_assert (sizeof (int) == 4, "VST 2 chunk fields are 32-bit");
static_assert (__builtin_offsetof(fxBank, content) + sizeof (int) == 160, "fxBank header must be 160 bytes");
static_assert (__builtin_offsetof(fxProgram, content) + sizeof (int) == 60, "fxProgram header must be 60 bytes");
