#pragma once
// The Qt font of a font the seam describes.

#include "platform/fonts.h"

#include <QFont>

// The Qt font for [spec] drawn with [quality], with whole-pixel advances; the escapement is left
// to the caller.
QFont MakeQFont(const SX_FontSpec& spec, SX_TextQuality quality);
