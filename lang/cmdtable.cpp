#include "lang/cmdtable.h"

#include "core/messages.h"

#include <algorithm>
#include <vector>

namespace {

// Only capitals have a chain, so a typed word must be normalised first: 'F' gives 5, while '_' or
// a digit gives -1.
int LetterIndex(char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' : -1;
}

// First character upper case, every other upper-case letter lower case.
std::string NormaliseKeyword(std::string_view word) {
    std::string out(word);
    for (size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (i == 0 && c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (i > 0 && c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

} // namespace

bool SX_KeywordLookup::ArgCountAllowed(int count) const {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Goto allows 2 and 3, a mask of 12: shifted by 2 it ends in a set bit,
    // shifted by 1 it does not.
    if (!entry || count < 0 || count >= 32) return false;
    return (entry->allowedCounts >> count) & 1u;
}

CmdTable::CmdTable(SX_CommandList list) {
    m_keywordByOpcode.fill("???");
    list(*this);
}

void CmdTable::AddStatement(Opcode opcode, std::string_view syntax, bool compound, std::string_view keyword,
                            HelpGroup, std::initializer_list<int> allowedCounts, StatementExecutor executor) {
    const size_t op = size_t(opcode);
    if (op >= size_t(kOpcodeCount)) ShowInternalError("CmdTable::AddStatement: bad opcode %ld", {long(op)});
    uint32_t mask = 0;
    for (int n : allowedCounts)
        mask |= 1u << n;
    int letter = LetterIndex(keyword.front());
    if (letter < 0) ShowInternalError("CmdTable::AddStatement: bad keyword %s", {keyword});
    auto& chain = m_letterChains[size_t(letter)];
    chain.insert(chain.begin(), SX_StatementEntry{std::string(keyword), opcode, compound, mask});
    m_keywordByOpcode[op] = std::string(keyword);
    m_syntaxByOpcode[op] = std::string(syntax);
    m_compoundByOpcode[op] = compound;
    m_executorByOpcode[op] = executor;
}

void CmdTable::AddBuiltIn(std::string_view name, BuiltInHandler handler, int arity, HelpGroup menu) {
    auto [it, inserted] =
        m_builtIns.insert_or_assign(std::string(name), SX_BuiltIn{std::string(name), arity, handler, menu});
    // A repeated name replaces the entry but keeps its first place in the order. The stored
    // pointers survive later insertions because unordered_map never moves its elements.
    if (inserted) m_builtInOrder.push_back(&it->second);
}

SX_KeywordLookup CmdTable::FindKeyword(std::string_view word) const {
    SX_KeywordLookup result;
    if (word.empty() || word.size() >= kMaxKeywordWord) return result;
    std::string typed = NormaliseKeyword(word);
    int letter = LetterIndex(typed[0]);
    if (letter < 0) return result;
    for (const SX_StatementEntry& e : m_letterChains[size_t(letter)]) {
        if (!std::string_view(e.keyword).starts_with(typed)) continue;
        if (result.first.empty()) {
            result.entry = &e;
            result.first = e.keyword;
            result.status = SX_KeywordLookup::Status::Found;
            continue;
        }
        // A second match withdraws the entry and ends the search, so a keyword that was a prefix
        // of another could never be found.
        result.status = SX_KeywordLookup::Status::Ambiguous;
        result.second = e.keyword;
        result.entry = nullptr;
        break;
    }
    return result;
}

namespace {

// Edits (insertion, deletion, substitution, or swapping two neighbours) that turn [a] into [b].
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two swapped neighbours count as one edit, so "Rigth" is one away from "Right"
            // instead of two.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// Most edits a word of [length] letters may be away from a keyword: two, but fewer than half
// the word, so a two-letter word is not "near" every short keyword.
constexpr size_t kMaxSuggestEdits = 2;
size_t SuggestLimit(size_t length) {
    return std::min(kMaxSuggestEdits, length > 0 ? (length - 1) / 2 : 0);
}

} // namespace

std::string CmdTable::SuggestKeyword(std::string_view word) const {
    if (word.empty() || word.size() >= kMaxKeywordWord) return {};
    const std::string typed = NormaliseKeyword(word);
    const size_t limit = SuggestLimit(typed.size());
    // Starting one above the limit means only a distance within it can set found; ties further out
    // leave the result empty.
    size_t best = limit + 1;
    const SX_StatementEntry* found = nullptr;
    bool tied = false;
    for (const auto& chain : m_letterChains) {
        for (const SX_StatementEntry& e : chain) {
            const size_t distance = EditDistance(typed, NormaliseKeyword(e.keyword));
            if (distance < best) {
                best = distance;
                found = &e;
                tied = false;
            } else if (distance == best) {
                tied = true;
            }
        }
    }
    return found && !tied ? found->keyword : std::string();
}

SX_StatementInfo CmdTable::StatementInfo(Opcode opcode) const {
    size_t op = size_t(opcode);
    // The cast turns a negative opcode into a huge number, so one test covers both ends.
    if (op >= size_t(kOpcodeCount)) return {"???", false, ""};
    return {m_keywordByOpcode[op], m_compoundByOpcode[op], m_syntaxByOpcode[op]};
}

const SX_BuiltIn* CmdTable::FindBuiltIn(std::string_view name) const {
    auto it = m_builtIns.find(std::string(name));
    return it == m_builtIns.end() ? nullptr : &it->second;
}
