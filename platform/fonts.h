#pragma once
// Fonts by face name and point size. Sizes are converted to pixels by truncation at 96 dots per
// inch, and faces that a program names resolve through the system's font configuration, which
// maps common face names onto metric-compatible installed faces. The back end answers the face
// queries.

#include <string>
#include <string_view>

// What a program asks of a font.
struct SX_FontSpec {
    std::string face{};       // face name as 8-bit program text
    int tenthsOfPoints = 110; // point size x 10
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int escapement = 0; // direction of the text in tenths of a degree, counter-clockwise
    friend bool operator==(const SX_FontSpec&, const SX_FontSpec&) = default;
};

// Smooth text is antialiased; two-colour text has only the text colour and untouched pixels,
// which recordings need because their white becomes transparent.
enum class SX_TextQuality { Smooth, TwoColour };

// The pixel height of a font of [tenthsOfPoints], truncated: 110 (11 points) gives 14.
int PixelsFromTenths(int tenthsOfPoints);

// The face of the platform's fixed-pitch font, the default face of new pens.
std::string DefaultFixedFace();

// The face of the platform's variable-pitch font.
std::string DefaultVariableFace();

// Whether [face] names an installed face, a face the font configuration maps onto another one,
// or one of the platform's default faces; an unknown name would silently fall back.
bool FontExists(std::string_view face);

// The face that text in [face] is drawn with: [face] itself when it exists (FontExists), else
// the face the font configuration falls back to.
std::string DrawnFace(std::string_view face);
