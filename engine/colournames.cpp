// The named colours and the nearest one to a colour.

#include "engine/colournames.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Puts a colour into words by finding the closest entry of a fixed table. ColourName converts the
// colour and each entry to L*a*b* through LabOf, which undoes the sRGB curve with Linear, forms X,
// Y and Z and bends them with LabCurve. It keeps no state and converts the table again on every
// call.
struct NamedColour {
    const char* name;
    SX_Rgb rgb;
};

// Few enough to mean something when read out, with shades where drawings often differ.
constexpr NamedColour kNamedColours[] = {
    {"black", {0, 0, 0}},
    {"dark grey", {70, 70, 70}},
    {"grey", {128, 128, 128}},
    {"light grey", {200, 200, 200}},
    {"white", {255, 255, 255}},
    {"red", {225, 25, 25}},
    {"dark red", {130, 10, 10}},
    {"brick red", {184, 78, 42}},
    {"pink", {255, 160, 200}},
    {"orange", {250, 140, 0}},
    {"yellow", {255, 225, 20}},
    {"cream", {255, 250, 215}},
    {"beige", {220, 205, 185}},
    {"light brown", {190, 135, 80}},
    {"brown", {125, 75, 30}},
    {"dark brown", {70, 30, 10}},
    {"olive", {128, 128, 0}},
    {"lime", {170, 255, 0}},
    {"light green", {145, 230, 125}},
    {"green", {40, 160, 40}},
    {"dark green", {0, 90, 0}},
    {"teal", {0, 128, 128}},
    {"turquoise", {60, 210, 200}},
    {"cyan", {0, 230, 240}},
    {"light blue", {205, 235, 255}},
    {"sky blue", {135, 200, 250}},
    {"blue", {20, 60, 250}},
    {"dark blue", {0, 0, 130}},
    {"purple", {120, 20, 160}},
    {"violet", {175, 110, 230}},
    {"magenta", {230, 0, 200}},
};

struct Lab {
    double l, a, b;
};

// Undoes the sRGB curve, giving 0 to 1. Values up to 10 take the straight part (10 / 255 = 0.039),
// 11 and above the power.
double Linear(std::uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// The cube root is too steep near zero, so a straight line replaces it there. Both give 6/29 at
// kEpsilon, so there is no jump.
double LabCurve(double t) {
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
}

// sRGB in the D65 white, as L*a*b*.
Lab LabOf(SX_Rgb c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

const char* ColourName(SX_Rgb colour) {
    const Lab lab = LabOf(colour);
    const char* best = kNamedColours[0].name;
    double bestDistance = std::numeric_limits<double>::max();
    for (const NamedColour& named : kNamedColours) {
        const Lab other = LabOf(named.rgb);
        const double d = std::hypot(lab.l - other.l, lab.a - other.a, lab.b - other.b);
        // Strictly less, so of two equally near names the earlier in the table wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = named.name;
        }
    }
    return best;
}
