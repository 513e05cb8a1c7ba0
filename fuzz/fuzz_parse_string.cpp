// Any byte string gives a tree or a compile error; rendering a tree never fails.

#include "builtins/commands.h"
#include "lang/parser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SX_ObjNode root;
    std::string error =
        ParseString(root, std::string_view(reinterpret_cast<const char*>(data), size), TheCmdTable());
    if (error.empty()) (void)RenderExpr(root);
    return 0;
}
