/*
 * Builds the controller map in two passes: each parameter's controller number first, then the
 * inverse table of 128 entries that parameterFor reads.
 */
#include "processor/MidiCcMap.h"

#include "engine/dsp/ParameterTable.h"

void MidiCcMap::build()
{
    defaultCcs.clear();
    defaultCcs.reserve (parameterCount);
    // Parameter 0 takes CC 7; each later index i takes i + 9, so index 1 gets CC 10.
    defaultCcs.push_back (7);

    for (int32_t index = 1; index < (int32_t) parameterCount; ++index)
        defaultCcs.push_back (index + 9);

    parameterForCc.clear();
    parameterForCc.reserve (controllerCount);

    for (int32_t cc = 0; cc < controllerCount; ++cc)
    {
        parameterForCc.push_back (-1);

        for (int32_t index = 0; index < (int32_t) defaultCcs.size(); ++index)
            if (defaultCcs[(size_t) index] == cc)
                parameterForCc.back() = index;
    }
}

int MidiCcMap::parameterFor (int controllerNumber) const
{
    if (controllerNumber < 0 || controllerNumber >= (int) parameterForCc.size())
        return -1;

    return parameterForCc[(size_t) controllerNumber];
}
