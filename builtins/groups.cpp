/*
 * Joins the nine groups' binding tables into one list of spans, copying no binding.
 */
#include "builtins/handlers.h"

std::vector<std::span<const SX_HandlerBinding>> AllHandlerGroups() {
    return {MathHandlers(),  StringHandlers(), ListHandlers(), EnvironmentHandlers(), FileHandlers(),
            InputHandlers(), MediaHandlers(),  PenHandlers(),  TextMetricHandlers()};
}
