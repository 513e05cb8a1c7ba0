#pragma once
// Raw tables of the message catalogue; use STRnResource (core/messages.h) to read them.

#include <cstddef>

namespace sx::catalogue {

struct CatalogueText {
    int index;
    const char* text;
};

extern const CatalogueText kMisc[];
extern const std::size_t kMiscCount;
extern const CatalogueText kWindows[];
extern const std::size_t kWindowsCount;
extern const CatalogueText kCompileErrors[];
extern const std::size_t kCompileErrorsCount;
extern const CatalogueText kRunTimeErrors[];
extern const std::size_t kRunTimeErrorsCount;

} // namespace sx::catalogue
