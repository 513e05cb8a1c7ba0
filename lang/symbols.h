#pragma once
// SX_Symbols: every name a program uses, interned once when it is compiled. A name node keeps
// its symbol, so a run finds the name's value cell by number and never by text.
//
// Symbols live as long as their environment and are shared by its runs; each run keeps its own
// cells (SX_Interp). Interning takes a lock, since either thread may compile; reading a count
// or a name may happen on any thread.

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

using SymbolId = uint32_t;
inline constexpr SymbolId kNoSymbol = UINT32_MAX;

class SX_Symbols {
public:
    SX_Symbols() = default;
    SX_Symbols(const SX_Symbols&) = delete;
    SX_Symbols& operator=(const SX_Symbols&) = delete;

    // The symbol of [name], made on first use.
    SymbolId Intern(std::string_view name);
    // The symbol of [name], or kNoSymbol when no program has used it.
    SymbolId Find(std::string_view name) const;
    // The name of [id]; the reference stays valid as long as the table.
    const std::string& Name(SymbolId id) const;
    uint32_t Count() const { return m_count.load(std::memory_order_acquire); }

private:
    mutable std::mutex m_mutex;
    std::deque<std::string> m_names; // never moves an element, so names can be keys below
    std::unordered_map<std::string_view, SymbolId> m_ids;
    std::atomic<uint32_t> m_count{0};
};
