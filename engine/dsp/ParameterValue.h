#pragma once

#include <cstdint>

// A parameter's plain value: a float for linear and squared parameters, an int32 for
// stepped ones. Passed by value.
union ParameterValue
{
    float f;
    int32_t i;
};

inline ParameterValue parameterValueFloat (float f)
{
    ParameterValue v;
    v.f = f;
    return v;
}
inline ParameterValue parameterValueInt (int32_t i)
{
    ParameterValue v;
    v.i = i;
    return v;
}

// How a normalised value 0..1 maps to the plain value.
enum ParameterCurve : int32_t
{
    parameterCurveLinear = 0,
    parameterCurveStepped = 1,
    parameterCurveSquared = 2
};

// One parameter's description, as the engine reports it.
struct ParameterInfo
{
    const char* name; // also the host parameter ID
    ParameterCurve curve;
    float defaultValue; // normalised
    ParameterValue minimum;
    ParameterValue maximum;
};
