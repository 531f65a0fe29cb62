// VST 2 interface for JUCE's VST2 wrapper, from Debian's fst (GPL-3.0-or-later).
#pragma once
#include "aeffectx.h"
