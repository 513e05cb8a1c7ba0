#pragma once
// Colours in words: the nearest of a short table of names a learner knows, judged by how far
// apart the colours look (CIE L*a*b*), not by their RGB numbers.

#include "platform/drawtypes.h"

// The name of the named colour nearest [colour] ("sky blue", "dark brown").
const char* ColourName(SX_Rgb colour);
