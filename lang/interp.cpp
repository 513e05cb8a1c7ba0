/*
 * Keeps a run's variables in one array of cells indexed by symbol, and records the error that
 * stops the run. A binding holds the cell it displaced, so unwinding comes first wherever the
 * cells are to be taken as globals. Ownership of a value object moves between cells, bindings and
 * tables by plain copies of a pointer, so the old holder must be overwritten, not rebound. The
 * raise functions share one record, which the first error fills.
 */
#include "lang/interp.h"

#include "core/format.h"
#include "core/messages.h"
#include "lang/program.h"

#include <algorithm>

SX_Interp::SX_Interp(SX_Environment& e, const SX_Limits& l) : env(e), limits(l) {
    // With no names yet, count - 1 would wrap around, so the first cells then wait for Cell().
    if (const uint32_t count = env.symbols.Count()) GrowCells(count - 1);
}

SX_Interp::~SX_Interp() {
    // Displaced values live only in the bindings; they must be back in their cells for the loop
    // below to destroy them.
    UnwindTo(0);
    ForEachBound([](SymbolId, SX_Cell& cell) { Rebind(cell, {}); });
}

void SX_Interp::GrowCells(SymbolId symbol) {
    // Symbols come only from linking; a name without one was never linked.
    if (symbol == kNoSymbol) ShowInternalError("SX_Interp::Cell: unlinked name");
    // Room for the names compiled so far and some to come, so that growing stays rare.
    const uint32_t count = std::max({symbol + 1, env.symbols.Count(), 2 * m_cellCount, 64u});
    auto cells = std::make_unique<SX_Cell[]>(count);
    // Cells have no destructor, so copying the bits moves ownership and freeing the old array
    // destroys no value.
    for (uint32_t k = 0; k < m_cellCount; ++k)
        cells[k] = m_cells[k];
    // Bindings point into the old array and must be redirected before it is freed.
    for (SX_Binding& b : bindings)
        b.cell = &cells[b.symbol];
    m_cells = std::move(cells);
    m_cellCount = count;
}

uint64_t SX_Cell::Address(SX_Var* v) {
    // Widened first: a pointer may have 32 bits (the browser build).
    const uint64_t address = reinterpret_cast<uintptr_t>(v);
    // The top 16 bits hold the cell's state, so an address reaching into them would change it.
    if (address & ~kAddressMask)
        ShowInternalError("SX_Cell: address 0x%08lX beyond 48 bits", {int(address >> 32)});
    return address;
}

SX_VarPtr SX_Interp::VarOfKept(const SX_Cell& cell) {
    return cell.IsEmptyText() ? SX_Var::MakeString({}) : SX_Var::MakeNumber(cell.number());
}

void SX_Interp::Box(SX_Cell& cell) {
    cell = SX_Cell::Owning(VarOfKept(cell).release());
}

void SX_Interp::SetGlobal(std::string_view name, SX_VarPtr value) {
    Rebind(Cell(env.symbols.Intern(name)), SX_Cell::Owning(value.release()));
}

void SX_Interp::Unwind(size_t mark) {
    // Newest first matters when a name is bound twice: 1 displaced by 2, then 2 by 3, goes back to
    // 2 and then 1.
    for (size_t k = bindings.size(); k-- > mark;) {
        SX_Binding& b = bindings[k];
        Rebind(*b.cell, b.previous);
        if (b.indirect) b.bound->Unpin();
    }
    bindings.Truncate(mark);
}

std::unique_ptr<SX_AArray> SX_Interp::CopyScope() {
    auto table = std::make_unique<SX_AArray>();
    ForEachBound([&](SymbolId symbol, SX_Cell& cell) {
        table->PutOwned(env.symbols.Name(symbol), cell.HoldsVar() ? cell.var()->Copy() : VarOfKept(cell));
    });
    return table;
}

std::unique_ptr<SX_AArray> SX_Interp::TakeScope() {
    // Unwinding comes first because SyncBorrowedScope does nothing while bindings remain.
    UnwindTo(0);
    SyncBorrowedScope();
    auto table = std::make_unique<SX_AArray>();
    ForEachBound([&](SymbolId symbol, SX_Cell& cell) {
        SX_Var* value = Boxed(cell);
        // The borrowed table keeps its own value, so the result gets a copy.
        if (cell.state() == SX_Cell::State::Alias)
            table->PutOwned(env.symbols.Name(symbol), value->Copy());
        else
            table->Put(env.symbols.Name(symbol), value, Ownership::Owned, Replace::Destroy);
        // Assigned directly: Rebind would destroy the value the table has just taken over.
        cell = {};
    });
    return table;
}

void SX_Interp::BorrowScope(SX_AArray& table) {
    m_borrowed = &table;
    table.StartIteration();
    std::string_view name;
    SX_Var* value = nullptr;
    while (table.Next(&name, &value)) {
        if (!value) continue;
        Rebind(Cell(env.symbols.Intern(name)), SX_Cell::Aliasing(value));
    }
}

void SX_Interp::SyncBorrowedScope() {
    // While calls are active, cells may hold their parameters and Locals, which must not reach the
    // table.
    if (!m_borrowed || !bindings.empty()) return;
    ForEachBound([&](SymbolId symbol, SX_Cell& cell) {
        if (cell.state() == SX_Cell::State::Alias) return; // the table's own value
        SX_Var* value = Boxed(cell);
        m_borrowed->Put(env.symbols.Name(symbol), value, Ownership::Owned, Replace::Destroy);
        // The table owns the value now; as an alias the cell can still read it but won't destroy
        // it.
        cell = SX_Cell::Aliasing(value);
    });
}

void SX_Interp::ClearErrorRecord() {
    errorRaised = false;
    errorKind = RunErrorKind::RunTime;
    errorMessage.clear();
    errorStatement = nullptr;
    errorDisplayed = false;
    execErrorRewrapped = false;
    scopeSnapshot.reset();
    haltMessage.clear();
}

namespace {

enum class Snapshot { Take, Skip };

void RecordRunError(SX_Interp& in, std::string message, const SX_Statement* statement, Snapshot snapshot) {
    if (in.errorRaised) return;
    in.errorMessage = std::move(message);
    in.errorKind = RunErrorKind::RunTime;
    if (!in.errorStatement) in.errorStatement = const_cast<SX_Statement*>(statement);
    in.errorRaised = true;
    if (snapshot == Snapshot::Take && !in.scopeSnapshot) in.scopeSnapshot = in.CopyScope();
}

} // namespace

void RaiseRunError(SX_Interp& in, std::string message, const SX_Statement* statement) {
    RecordRunError(in, std::move(message), statement, Snapshot::Take);
}

void RaiseMemoryError(SX_Interp& in, int64_t reachedBytes) {
    // Whole megabytes, rounded down: 3,500,000 bytes give 3.
    const int64_t mb = reachedBytes >> 20;
    RecordRunError(in, SX_Format(RunTimeErrorText(RunErr::OutOfMemory), {mb}), in.currentStatement,
                   Snapshot::Skip);
}

void RaiseRunEnd(SX_Interp& in, RunErrorKind kind, const SX_Statement* statement) {
    // Without this test, the assignment below would relabel an error already recorded.
    if (in.errorRaised) return;
    RaiseRunError(in, {}, statement);
    in.errorKind = kind;
}

bool StackExhausted(SX_Interp& in) {
    if (!in.Raised()) RaiseRunError(in, RunText(RunErr::OutOfStack, {in.nesting}), in.currentStatement);
    return false;
}
