// Find and Replace on the shown text.

#include "editor/textsearch.h"

#include "platform/desktop/textcodec.h"

namespace {

// Pi shows as a Greek letter, but in program text it is an operator byte, not part of a name.
constexpr char16_t kPiSymbol = 0x03C0;

bool IsWordChar(QChar c) {
    return (c.isLetterOrNumber() || c == u'_') && c != QChar(kPiSymbol);
}

Qt::CaseSensitivity CaseOf(const SX_FindOptions& options) {
    return options.matchCase == SX_FindCase::Match ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// A whole word needs a boundary at each end of the match whose own character is a word
// character, so "x =" is still found in "x = 1".
bool AtWordBounds(QStringView text, QStringView what, qsizetype at) {
    const qsizetype end = at + what.size();
    if (IsWordChar(what.front()) && at > 0 && IsWordChar(text[at - 1])) return false;
    if (IsWordChar(what.back()) && end < text.size() && IsWordChar(text[end])) return false;
    return true;
}

bool Accepts(QStringView text, QStringView what, qsizetype at, const SX_FindOptions& options) {
    return options.word == SX_FindWord::Part || AtWordBounds(text, what, at);
}

} // namespace

bool IsSearchable(const QString& what) {
    size_t replaced = 0;
    (void)TextFromQString(what, SX_CodePage::Source, &replaced);
    return !what.isEmpty() && replaced == 0;
}

bool MatchesAt(QStringView text, QStringView what, qsizetype at, const SX_FindOptions& options) {
    if (what.isEmpty() || at < 0 || at + what.size() > text.size()) return false;
    return text.sliced(at, what.size()).compare(what, CaseOf(options)) == 0 &&
           Accepts(text, what, at, options);
}

qsizetype FindText(QStringView text, QStringView what, qsizetype from, const SX_FindOptions& options) {
    if (what.isEmpty() || what.size() > text.size()) return -1;
    const Qt::CaseSensitivity cs = CaseOf(options);
    if (options.direction == SX_FindDirection::Down) {
        for (qsizetype at = text.indexOf(what, std::max<qsizetype>(from, 0), cs); at >= 0;
             at = text.indexOf(what, at + 1, cs))
            if (Accepts(text, what, at, options)) return at;
        return -1;
    }
    // lastIndexOf counts a negative start from the end: stop before one can be passed.
    qsizetype start = std::min(from, text.size()) - what.size();
    while (start >= 0) {
        const qsizetype at = text.lastIndexOf(what, start, cs);
        if (at < 0) return -1;
        if (Accepts(text, what, at, options)) return at;
        start = at - 1;
    }
    return -1;
}

SX_FindHit FindWrapping(QStringView text, QStringView what, qsizetype selStart, qsizetype selEnd,
                        const SX_FindOptions& options) {
    const bool down = options.direction == SX_FindDirection::Down;
    qsizetype at = FindText(text, what, down ? selEnd : selStart, options);
    if (at >= 0) return {at, false};
    at = FindText(text, what, down ? 0 : text.size(), options);
    return {at, at >= 0};
}

std::vector<qsizetype> FindAll(QStringView text, QStringView what, const SX_FindOptions& options) {
    SX_FindOptions down = options;
    down.direction = SX_FindDirection::Down;
    std::vector<qsizetype> starts;
    for (qsizetype at = FindText(text, what, 0, down); at >= 0;
         at = FindText(text, what, at + what.size(), down))
        starts.push_back(at);
    return starts;
}
