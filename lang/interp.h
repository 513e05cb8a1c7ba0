#pragma once
// SX_Interp: the interpreter's state for one run: the variables, the calls, the error record
// and the value a Return hands back. The run session of the engine derives from it and adds
// what a run draws with and who watches it.
//
// Variables are shallow-bound. Every name is a symbol (lang/symbols.h), and the run keeps one
// cell per symbol with the value the name has now, so a read is one load. A user function's
// parameters and Locals push the cells they displace on the binding stack and put them back
// when the call ends, however it ends (Return, an error, Halt, Stop). Between calls every bound
// cell owns its value; an alias exists only while the call that made it runs.

#include "core/aarray.h"
#include "core/bitcast.h"
#include "lang/loops.h"
#include "lang/runerror.h"
#include "lang/symbols.h"
#include "lang/value.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

class SX_Environment;
class SX_Program;
class SX_Statement;

// The value a name has now: nothing (unbound), a number or the empty string kept in the cell
// itself, or a value object that the cell owns or only aliases (a caller's, for an indirect
// parameter). A kept value gets a value object of its own only when something must point at
// it (an alias, a file handle), and keeps it from then on.
//
// A cell is one 64-bit word, so it is read with one load and copied whole: a number is its
// own bits, and the other states live where no number can, among the not-a-number patterns
// above the two a number's not-a-number is kept as (which sign it has is all that shows of it).
class SX_Cell {
public:
    enum class State : uint8_t { Unbound, Number, EmptyText, Owned, Alias };

    SX_Cell() = default;
    static SX_Cell OfNumber(double n) {
        if (n != n) [[unlikely]] // not a number: its payload goes, its sign stays
            n = std::copysign(std::numeric_limits<double>::quiet_NaN(), n);
        uint64_t bits = SX_BitCast<uint64_t>(n);
#if defined(__x86_64__)
        // Stored from an integer register: a cell is read into one, and a load that must take
        // its value from a floating-point store waits much longer.
        asm("" : "+r"(bits));
#endif
        return SX_Cell(bits);
    }
    static SX_Cell EmptyText() {
        return SX_Cell(kEmptyText);
    }
    static SX_Cell Owning(SX_Var* v) {
        return SX_Cell(kOwned | Address(v));
    }
    static SX_Cell Aliasing(SX_Var* v) {
        return SX_Cell(kAlias | Address(v));
    }

    bool bound() const {
        return m_bits != kUnbound;
    }
    bool IsNumber() const {
        return m_bits < kTagged;
    }
    bool HoldsVar() const {
        return m_bits >= kTagged && m_bits < kUnbound;
    }
    bool IsEmptyText() const {
        return m_bits == kEmptyText;
    }
    bool IsOwned() const {
        return (m_bits & kTagMask) == kOwned;
    }
    bool IsAlias() const {
        return (m_bits & kTagMask) == kAlias;
    }
    State state() const {
        if (m_bits < kTagged) return State::Number;
        if (m_bits == kUnbound) return State::Unbound;
        if (m_bits == kEmptyText) return State::EmptyText;
        return (m_bits & kTagMask) == kOwned ? State::Owned : State::Alias;
    }
    double number() const {
        return SX_BitCast<double>(m_bits);
    }
    SX_Var* var() const {
        return reinterpret_cast<SX_Var*>(m_bits & kAddressMask);
    }

private:
    static constexpr uint64_t kTagMask = 0xFFFF'0000'0000'0000;
    static constexpr uint64_t kTagged = 0xFFFC'0000'0000'0000; // below: numbers
    static constexpr uint64_t kOwned = 0xFFFC'0000'0000'0000;
    static constexpr uint64_t kAlias = 0xFFFD'0000'0000'0000;
    static constexpr uint64_t kUnbound = 0xFFFE'0000'0000'0000;
    static constexpr uint64_t kEmptyText = 0xFFFF'0000'0000'0000;
    static constexpr uint64_t kAddressMask = 0x0000'FFFF'FFFF'FFFF;
    static_assert(kTagged > 0xFFF8'0000'0000'0000, "a negative not-a-number stays a number");

    explicit SX_Cell(uint64_t bits) : m_bits(bits) {}
    static uint64_t Address(SX_Var* v);
    uint64_t m_bits = kUnbound;
};

// One name bound by a call or a Local: its cell, what the cell held before and the value it
// bound.
struct SX_Binding {
    SX_Binding() = default;
    SX_Binding(SX_Cell* c, SymbolId s, SX_Var* pinned)
        : cell(c), previous(*c), bound(pinned), symbol(s), indirect(pinned != nullptr) {}
    SX_Cell* cell = nullptr;
    SX_Cell previous;
    SX_Var* bound = nullptr;
    SymbolId symbol = kNoSymbol;
    bool indirect = false; // [bound] is the caller's value, pinned for the call
};

// One active call of a user function: what the inspector and the drawing record show of the
// call chain. Its bindings (parameters, then Locals) start at [firstBinding] of the stack.
struct SX_CallFrame {
    const std::string* function = nullptr; // the called name, owned by the calling node
    const SX_Statement* caller = nullptr;  // the statement that made the call
    uint32_t firstBinding = 0;
};

// A stack of plain records that grows by doubling and never shrinks, so a push costs a bounds
// check and the stores of the record.
template <typename T> class SX_Stack {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T& operator[](size_t k) const { return m_items[k]; }
    T& operator[](size_t k) { return m_items[k]; }
    const T& back() const { return m_items[m_size - 1]; }
    T& back() { return m_items[m_size - 1]; }
    const T* begin() const { return m_items.get(); }
    const T* end() const { return m_items.get() + m_size; }
    T* begin() { return m_items.get(); }
    T* end() { return m_items.get() + m_size; }
    // Makes the new record in its place: one built elsewhere and copied in would be written in
    // pieces and read back whole, which a processor cannot forward from its stores.
    template <typename... Args> void Push(Args&&... args) {
        if (m_size == m_capacity) [[unlikely]]
            Grow();
        new (&m_items[m_size++]) T{std::forward<Args>(args)...};
    }
    void Pop() { --m_size; }
    // Drops the records from [size] on.
    void Truncate(size_t size) { m_size = size; }

private:
    [[gnu::noinline]] void Grow() {
        const size_t capacity = m_capacity ? 2 * m_capacity : 64;
        auto items = std::make_unique<T[]>(capacity);
        std::copy(begin(), end(), items.get());
        m_items = std::move(items);
        m_capacity = capacity;
    }
    std::unique_ptr<T[]> m_items;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// The active calls, outermost first.
class SX_CallStack : public SX_Stack<SX_CallFrame> {};

// The limits a program can run into; only tests and sxrun change them.
struct SX_Limits {
    bool callNestingLimitOn = false;
    int32_t callNestingLimit = 100;
    bool repeatLoopLimitOn = false;
    int32_t repeatLoopLimit = 1;
};

// How a statement lets the statements around it go on.
enum class Flow : uint8_t {
    Next,   // the following statement
    Break,  // the innermost loop ends
    Return, // the function ends; the value waits in SX_Interp::returned
    Stop,   // the run ends: the error record is raised
};

class SX_Interp {
public:
    SX_Interp(SX_Environment& env, const SX_Limits& limits);
    virtual ~SX_Interp();
    SX_Interp(const SX_Interp&) = delete;
    SX_Interp& operator=(const SX_Interp&) = delete;

    SX_Environment& env;
    const SX_Limits limits;

    // ---- variables
    // The cell of [symbol]. Cells are one array, indexed by symbol; it grows when code compiled
    // while the run goes (exec(), an evaluation) brings new names, so a cell reference is not
    // kept across an evaluation. The binding stack follows its cells when they move.
    SX_Cell& Cell(SymbolId symbol) {
        if (symbol >= m_cellCount) [[unlikely]]
            GrowCells(symbol);
        return m_cells[symbol];
    }
    // The value object of [symbol], made for a number kept in the cell; null when unbound.
    SX_Var* ValueOf(SymbolId symbol) { return Boxed(Cell(symbol)); }
    static SX_Var* Boxed(SX_Cell& cell) {
        if (!cell.HoldsVar() && cell.bound()) [[unlikely]]
            Box(cell);
        return cell.HoldsVar() ? cell.var() : nullptr;
    }
    // Binds the global [name] to [value], replacing what it held (the fuzzer's input).
    void SetGlobal(std::string_view name, SX_VarPtr value);
    // Gives [cell] [next]: a value object it owned is destroyed (unless it is kept), an alias
    // let go.
    static void Rebind(SX_Cell& cell, SX_Cell next) {
        if (cell.IsOwned() && !(next.HoldsVar() && next.var() == cell.var())) DestroyVar(cell.var());
        cell = next;
    }
    // Calls [visit] with each bound name and its cell, in symbol order.
    template <typename F> void ForEachBound(F visit);

    // A copy of the variables as the program sees them now.
    std::unique_ptr<SX_AArray> CopyScope();
    // Hands the variables over as a table and continues with none (the run has ended).
    std::unique_ptr<SX_AArray> TakeScope();
    // Evaluates over [table] from now on: its entries become the variables, still the table's.
    // SyncBorrowedScope gives the table what evaluations bound or replaced since; it must
    // outlive the run.
    void BorrowScope(SX_AArray& table);
    void SyncBorrowedScope();
    SX_AArray* borrowedScope() const { return m_borrowed; }

    // ---- calls
    // The names bound by the active calls, oldest first.
    SX_Stack<SX_Binding> bindings;
    // The active calls, outermost first.
    SX_CallStack calls;
    int callDepth() const { return int(calls.size()); }
    // Calls in progress, as deep as they nest: user functions from the time their arguments
    // are evaluated, and texts that exec() runs. What "out of stack space" names.
    int nesting = 0;
    // Binds [symbol] to [value] until the binding is unwound. An alias (an indirect parameter)
    // is a caller's value, pinned until then.
    [[gnu::always_inline]] void Bind(SymbolId symbol, SX_Cell value) {
        SX_Cell& cell = Cell(symbol);
        bindings.Push(&cell, symbol, value.IsAlias() ? value.var() : nullptr);
        // The displaced value stays alive in the binding.
        cell = value;
    }
    // Puts back the cells the bindings above [mark] displaced, newest first.
    void UnwindTo(size_t mark) {
        // Plain bindings, the common case, are put back here; an alias among them is let go
        // out of line.
        while (bindings.size() > mark) {
            SX_Binding& b = bindings.back();
            if (b.indirect) [[unlikely]] {
                Unwind(mark);
                return;
            }
            Rebind(*b.cell, b.previous);
            bindings.Pop();
        }
    }
    // Whether a Break now ends a loop: set while a loop body runs, cleared for a call's body.
    bool inLoop = false;
    // The loops running and their passes.
    SX_Loops loops;
    // A Break that code run by exec() met: the loop around the exec() call ends after it.
    bool pendingBreak = false;
    // What Return hands to its call; an owned value or a number.
    SX_Value returned;

    // ---- the error record: the first error wins, and the raised flag never goes back
    bool errorRaised = false;
    RunErrorKind errorKind = RunErrorKind::RunTime;
    std::string errorMessage;
    SX_Statement* errorStatement = nullptr;
    bool errorDisplayed = false;
    bool execErrorRewrapped = false;
    std::unique_ptr<SX_AArray> scopeSnapshot;
    std::string haltMessage;
    bool Raised() const { return errorRaised; }
    // Clears the record, so an evaluation inside a paused program leaves it as it was.
    void ClearErrorRecord();

    // ---- where the run is
    const SX_Statement* currentStatement = nullptr;
    // Nesting of the statement being executed: the blocks and calls it is inside.
    int statementDepth = 0;
    // Lowest stack address the run may reach before calls fail with "out of stack space".
    uintptr_t stackLimit = 0;

    // ---- what the session around the interpreter does
    // Set when something is to be done before the next statement: a request of the user
    // interface, or every statement is looked at (why: the kWatch bits). Read at every
    // statement boundary.
    std::atomic<bool> requestPending{false};
    std::atomic<uint8_t> watched{0};
    static constexpr uint8_t kWatchPace = 1;       // a pace below full speed
    static constexpr uint8_t kWatchEvaluation = 2; // an evaluation counts its statements
    static constexpr uint8_t kWatchTurns = 4;      // the host takes a turn now and then
    void Watch(uint8_t reason, bool on) {
        if (on)
            watched.fetch_or(reason, std::memory_order_relaxed);
        else
            watched.fetch_and(uint8_t(~reason), std::memory_order_relaxed);
    }
    // When the host's turns are all that is watched, the statements between two of them need
    // nothing but a count: this many go by before the next turn.
    static constexpr int32_t kStatementsPerTurn = 256;
    int32_t turnCountdown = kStatementsPerTurn;
    // Counts the statement about to begin; true when it needs nothing else.
    bool TurnNotDue() {
        const uint8_t reasons = watched.load(std::memory_order_relaxed);
        if (!(reasons & kWatchTurns)) return false;
        return --turnCountdown > 0 && reasons == kWatchTurns &&
               !requestPending.load(std::memory_order_acquire);
    }
    // The statements begun since the host's last turn.
    int32_t StatementsSinceTurn() const { return kStatementsPerTurn - turnCountdown; }
    bool NeedsAttention() const {
        // Both read every time: one test instead of two branches at every statement (as integers,
        // which clang otherwise takes for a logical or written short).
        return bool(int(requestPending.load(std::memory_order_acquire)) |
                    int(watched.load(std::memory_order_relaxed) != 0));
    }
    // Serves requests and the pace before [statement]; called when NeedsAttention().
    virtual void BeforeStatement(const SX_Statement& /*statement*/) {}
    // A loop whose body ran no statement serves pending requests itself, and gives a host that
    // takes turns its turn (kWatchTurns).
    virtual void ServeRequest(const SX_Statement& /*statement*/) {}
    virtual void TakeTurn() {}
    // Serves a pending request from inside a long loop of the current statement (a Curve's
    // steps, a text's lines, a list's elements, a file's pieces), so that Stop and Pause take
    // effect there; false once the run is to end.
    [[nodiscard]] bool ServeWithinStatement() {
        if (requestPending.load(std::memory_order_acquire) && currentStatement) [[unlikely]]
            ServeRequest(*currentStatement);
        return !errorRaised;
    }
    // Shows an error of a source-backed program (the run's host does it).
    virtual void ShowCompileError(const std::string& /*message*/, const SX_SourceRange& /*where*/) {}
    virtual void ShowRunError(RunErrorKind /*kind*/, const std::string& /*message*/,
                              const SX_SourceRange& /*where*/) {}
    // [program] is about to go (code exec() ran): nothing may keep pointing into it.
    virtual void ForgetStatementsOf(const SX_Program& /*program*/) {}

    // A value object equal to what a cell keeps in itself (a number or the empty string).
    static SX_VarPtr VarOfKept(const SX_Cell& cell);

private:
    void GrowCells(SymbolId symbol);
    void Unwind(size_t mark);
    static void Box(SX_Cell& cell);

    std::unique_ptr<SX_Cell[]> m_cells;
    uint32_t m_cellCount = 0;
    SX_AArray* m_borrowed = nullptr;
};

template <typename F> void SX_Interp::ForEachBound(F visit) {
    for (SymbolId symbol = 0; symbol < m_cellCount; ++symbol)
        if (m_cells[symbol].bound()) visit(symbol, m_cells[symbol]);
}

// Records a run-time error unless one is recorded: the message, the statement (when none is
// recorded yet) and a snapshot of the variables.
void RaiseRunError(SX_Interp& in, std::string message, const SX_Statement* statement);
// Records that the run's values outgrew its memory budget, having reached [reachedBytes]: a
// run-time error without a snapshot, which would take as much again.
void RaiseMemoryError(SX_Interp& in, int64_t reachedBytes);
// Records Halt or Stop with an empty message.
void RaiseRunEnd(SX_Interp& in, RunErrorKind kind, const SX_Statement* statement);

// One level of a depth count (SX_Interp::nesting, statementDepth), for as long as it lives.
class SX_Level {
public:
    explicit SX_Level(int& depth) : m_depth(depth) { ++depth; }
    ~SX_Level() { --m_depth; }
    SX_Level(const SX_Level&) = delete;
    SX_Level& operator=(const SX_Level&) = delete;

private:
    int& m_depth;
};

// Raises "out of stack space" unless an error is raised; answers false.
bool StackExhausted(SX_Interp& in);
// False, with the "out of stack space" error raised unless one is, when the current thread's
// calls have reached the run's stack limit; every way into deeper recursion checks it.
[[nodiscard]] inline bool StackAvailable(SX_Interp& in) {
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here >= in.stackLimit || StackExhausted(in);
}
