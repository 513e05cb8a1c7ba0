#include "lang/cmdtable.h"

#include "core/messages.h"

namespace {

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
    if (!entry || count < 0 || count >= 32) return false;
    return (entry->allowedCounts >> count) & 1u;
}

CmdTable::CmdTable() {
    m_keywordByOpcode.fill("???");
    RegisterCommands(*this);
}

void CmdTable::AddStatement(Opcode opcode, std::string_view syntax, bool compound, std::string_view keyword,
                            HelpGroup, std::initializer_list<int> allowedCounts, StatementExecutor executor) {
    uint32_t mask = 0;
    for (int n : allowedCounts)
        mask |= 1u << n;
    int letter = LetterIndex(keyword.front());
    if (letter < 0) ShowInternalError("CmdTable::AddStatement: bad keyword %s", {keyword});
    auto& chain = m_letterChains[size_t(letter)];
    chain.insert(chain.begin(), SX_StatementEntry{std::string(keyword), opcode, compound, mask});
    size_t op = size_t(opcode);
    m_keywordByOpcode[op] = std::string(keyword);
    m_syntaxByOpcode[op] = std::string(syntax);
    m_compoundByOpcode[op] = compound;
    m_executorByOpcode[op] = executor;
}

void CmdTable::AddBuiltIn(std::string_view name, BuiltInHandler handler, int arity, HelpGroup menu) {
    auto [it, inserted] =
        m_builtIns.insert_or_assign(std::string(name), SX_BuiltIn{std::string(name), arity, handler, menu});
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
        result.status = SX_KeywordLookup::Status::Ambiguous;
        result.second = e.keyword;
        result.entry = nullptr;
        break;
    }
    return result;
}

SX_StatementInfo CmdTable::StatementInfo(Opcode opcode) const {
    size_t op = size_t(opcode);
    if (op >= size_t(kOpcodeCount)) return {"???", false, ""};
    return {m_keywordByOpcode[op], m_compoundByOpcode[op], m_syntaxByOpcode[op]};
}

StatementExecutor CmdTable::Executor(Opcode opcode) const {
    size_t op = size_t(opcode);
    return op < size_t(kOpcodeCount) ? m_executorByOpcode[op] : nullptr;
}

const SX_BuiltIn* CmdTable::FindBuiltIn(std::string_view name) const {
    auto it = m_builtIns.find(std::string(name));
    return it == m_builtIns.end() ? nullptr : &it->second;
}

const CmdTable& TheCmdTable() {
    static const CmdTable table;
    return table;
}
