#pragma once
// The built-in groups and their handler tables.

#include "lang/cmdtable.h"

#include <span>
#include <string_view>
#include <vector>

struct SX_HandlerBinding {
    std::string_view name;
    BuiltInHandler handler;
};

// Every group's table; each group source defines its own accessor below.
std::vector<std::span<const SX_HandlerBinding>> AllHandlerGroups();
