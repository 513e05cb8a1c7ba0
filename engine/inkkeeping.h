#pragma once
// What the drawing record's tables share: how their bytes are counted, and how a table keeps
// only its marked entries when the record folds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What a hash map entry costs beyond its key and value, about.
inline constexpr std::size_t kInkMapEntryBytes = 32;

// What a string holds outside itself (none while it is short enough to be kept inside).
inline std::size_t InkHeapOf(const std::string& s) {
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

// Keeps the entries of [table] whose id in [ids] is not [dropped], in order; [ids] then maps each
// old index to its new one, and [index] (a map from a key to an index) keeps only the entries
// still there, renumbered.
template <class T, class Index>
void KeepMarkedEntries(std::vector<T>& table, std::vector<std::uint32_t>& ids, Index& index,
                       std::uint32_t dropped) {
    std::vector<T> kept;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (ids[i] == dropped) continue;
        ids[i] = std::uint32_t(kept.size());
        kept.push_back(std::move(table[i]));
    }
    table.swap(kept);
    for (auto it = index.begin(); it != index.end();) {
        if (ids[it->second] == dropped) {
            it = index.erase(it);
        } else {
            it->second = ids[it->second];
            ++it;
        }
    }
}
