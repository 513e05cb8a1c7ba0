// The drawing statements and their executors. A drawing module adds its rows here; the core
// of execution (exec.cpp) never changes for them.

#include "engine/exec.h"

#include <iterator>

namespace {

struct ExecutorRow {
    Opcode opcode;
    StatementExecutor executor;
};

constexpr ExecutorRow kExecutors[] = {
    {Opcode::Unset, nullptr}, // placeholder row: the drawing modules add theirs
};

} // namespace

StatementExecutor FindStatementExecutor(Opcode opcode) {
    for (const ExecutorRow& row : kExecutors)
        if (row.opcode == opcode) return row.executor;
    return nullptr;
}
