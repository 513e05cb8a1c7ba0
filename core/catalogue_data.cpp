// The tables of the message catalogue, generated from its one list of rows.

#include "core/catalogue_data.h"

#include <iterator>

namespace sx::catalogue {

// The row macro defined just before the inclusion picks which rows land in this table; a row's
// name is dropped, its index and text are kept.
const CatalogueText kMisc[] = {
#define SX_MISC(name, index, text) {index, text},
#include "core/catalogue.def"
};
// The header declares the array without a bound, so std::size works only here, after the
// definition.
const std::size_t kMiscCount = std::size(kMisc);

const CatalogueText kWindows[] = {
#define SX_WINDOWS(name, index, text) {index, text},
#include "core/catalogue.def"
};
const std::size_t kWindowsCount = std::size(kWindows);

const CatalogueText kCompileErrors[] = {
#define SX_COMPILE_ERR(name, index, text) {index, text},
#include "core/catalogue.def"
};
const std::size_t kCompileErrorsCount = std::size(kCompileErrors);

const CatalogueText kRunTimeErrors[] = {
#define SX_RUN_ERR(name, index, text) {index, text},
#include "core/catalogue.def"
};
const std::size_t kRunTimeErrorsCount = std::size(kRunTimeErrors);

} // namespace sx::catalogue
