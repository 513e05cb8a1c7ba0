// Binds built-in names to their handlers. Each group source (math.cpp, strings.cpp, ...)
// exposes its table; a name missing here has no handler yet.

#include "builtins/handlers.h"

#include "lang/cmdtable.h"

#include <span>

BuiltInHandler FindBuiltInHandler(std::string_view name) {
    for (std::span<const SX_HandlerBinding> group : AllHandlerGroups())
        for (const SX_HandlerBinding& binding : group)
            if (name == binding.name) return binding.handler;
    return nullptr;
}
