/*
 * Gives each new name the next number, counting from 0, and turns numbers back into names; one
 * mutex guards both containers.
 */
#include "lang/symbols.h"

#include "core/messages.h"

SymbolId SX_Symbols::Intern(std::string_view name) {
    std::lock_guard lock(m_mutex);
    if (auto it = m_ids.find(name); it != m_ids.end()) return it->second;
    const auto id = SymbolId(m_names.size());
    if (id == kNoSymbol) ShowInternalError("SX_Symbols::Intern: too many names %ld", {int(id)});
    // The map's key has to view this stored string, since the characters behind the caller's
    // [name] may not outlive the call.
    const std::string& kept = m_names.emplace_back(name);
    m_ids.emplace(kept, id);
    m_count.store(id + 1, std::memory_order_release);
    return id;
}

SymbolId SX_Symbols::Find(std::string_view name) const {
    std::lock_guard lock(m_mutex);
    auto it = m_ids.find(name);
    return it == m_ids.end() ? kNoSymbol : it->second;
}

const std::string& SX_Symbols::Name(SymbolId id) const {
    std::lock_guard lock(m_mutex);
    if (id >= m_names.size()) ShowInternalError("SX_Symbols::Name: no symbol %ld", {int(id)});
    return m_names[id];
}
