// Font sizes; the faces are the back end's.

#include "platform/fonts.h"

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kTenthsPerInch = 720;

} // namespace

int PixelsFromTenths(int tenthsOfPoints) {
    return kDotsPerInch * tenthsOfPoints / kTenthsPerInch;
}
