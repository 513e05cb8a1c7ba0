// Indentation, commenting and keyword spelling on lines of source text.

#include "editor/sourcetools.h"

#include "builtins/commands.h"
#include "core/charclass.h"
#include "lang/program.h"

#include <algorithm>

namespace {

// A tab stops every four columns; a tab counts as four, a blank as one.
constexpr int kTabWidth = 4;
// Leading white space wider than this indents to the limit at once.
constexpr int kMaxIndentWidth = 127;

// A negative count gives no tabs, one above kMaxIndentTabs gives that many.
std::string Tabs(int count) {
    return std::string(size_t(std::clamp(count, 0, kMaxIndentTabs)), '\t');
}

} // namespace

bool ContinuesOnNextLine(std::string_view line) {
    // Only the very last character counts: a blank after the backslash ends the statement.
    return !line.empty() && line.back() == '\\';
}

int LeadingWhiteSpace(std::string_view line) {
    int n = 0;
    while (size_t(n) < line.size() && IsBlank(line[size_t(n)]))
        ++n;
    return n;
}

std::optional<SX_IndentChange> SmartIndent(std::string_view line, int caret, SX_IndentKey key) {
    const bool widens = key == SX_IndentKey::Tab || key == SX_IndentKey::Space;
    if (line.empty()) {
        if (widens) return SX_IndentChange{0, "\t"};
        return std::nullopt;
    }
    const int lead = LeadingWhiteSpace(line);
    // The caret may stand right behind the leading white space, but not further into the text.
    if (caret < 0 || caret > lead) return std::nullopt;
    // Delete acts on the character to the right of the caret, which must itself be a blank or tab.
    if (key == SX_IndentKey::Delete && (caret >= int(line.size()) || !IsBlank(line[size_t(caret)])))
        return std::nullopt;
    const int tabs = int(std::count(line.begin(), line.begin() + lead, '\t'));
    // [lead] already counts each tab once, so a tab adds three more. Blank, tab, blank: 3 + 3 * 1
    // = 6, level 1; widening gives two tabs.
    const int width = lead + (kTabWidth - 1) * tabs;
    const int level = width / kTabWidth;
    if (widens)
        return SX_IndentChange{lead, width > kMaxIndentWidth ? Tabs(kMaxIndentTabs) : Tabs(level + 1)};
    // Less than one full stop is left to the control, which removes a single character.
    if (width < kTabWidth) return std::nullopt;
    // A partial stop is dropped along with the level: width 10 is level 2 and becomes one tab.
    return SX_IndentChange{lead, Tabs(level - 1)};
}

std::optional<std::string> AutoIndentation(std::string_view above, bool compound) {
    const int lead = LeadingWhiteSpace(above);
    // This also covers the empty line, where both sides are 0.
    if (size_t(lead) == above.size()) return std::nullopt;
    return Tabs(lead + (compound ? 1 : 0));
}

std::vector<SX_LineEdit> IndentRightEdits(std::span<const std::string> lines, int firstLine) {
    std::vector<SX_LineEdit> edits;
    // Empty lines get a tab too.
    for (size_t i = 0; i < lines.size(); ++i)
        edits.push_back({firstLine + int(i), 0, 0, "\t"});
    return edits;
}

std::vector<SX_LineEdit> IndentLeftEdits(std::span<const std::string> lines, int firstLine) {
    std::vector<SX_LineEdit> edits;
    // One character goes, whatever it is: four blanks become three, a tab goes whole.
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && IsBlank(lines[i][0])) edits.push_back({firstLine + int(i), 0, 1, ""});
    return edits;
}

SX_CommentAction ChooseCommentAction(std::span<const std::string> lines) {
    const auto commented = std::count_if(lines.begin(), lines.end(),
                                         [](const std::string& l) { return l.size() > 1 && l[0] == '/'; });
    const auto n = std::ssize(lines);
    // One line alone is commented unless it looks commented; several need fewer than half.
    if (n <= 1) return commented == 0 ? SX_CommentAction::Comment : SX_CommentAction::Uncomment;
    // The division rounds down, so one commented line of three (1 < 1) already means uncommenting,
    // while one of four (1 < 2) does not.
    return commented < n / 2 ? SX_CommentAction::Comment : SX_CommentAction::Uncomment;
}

std::vector<SX_LineEdit> CommentEdits(std::span<const std::string> lines, int firstLine,
                                      SX_CommentAction action) {
    std::vector<SX_LineEdit> edits;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Stricter than the count in ChooseCommentAction: the mark needs both slashes in column 0.
        // A line "/x" can tip the choice to Uncomment and still be left unchanged.
        const bool hasMark = lines[i].starts_with("//");
        const int line = firstLine + int(i);
        if (action == SX_CommentAction::Comment && !hasMark) edits.push_back({line, 0, 0, "//"});
        if (action == SX_CommentAction::Uncomment && hasMark) edits.push_back({line, 0, 2, ""});
    }
    return edits;
}

std::vector<SX_TextEdit> BeautifyEdits(std::string_view text, const SX_Program& program, int firstLine,
                                       int lastLine) {
    std::vector<SX_TextEdit> edits;
    for (const auto& s : program.statements) {
        // These two start with a name from the program, not with a keyword of the table.
        if (!s || s->opcode == Opcode::Assign || s->opcode == Opcode::Call) continue;
        // Statements count lines from 1, the caller's range from 0.
        const int line = s->firstLine - 1;
        if (line < firstLine || line > lastLine) continue;
        size_t at = size_t(std::max(s->sourceOffset, 0));
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        size_t end = at;
        // The word ends at the first character that cannot start a name.
        while (end < text.size() && IsNameStart(text[end]))
            ++end;
        if (end == at) continue;
        const std::string_view keyword = TheCmdTable().StatementInfo(s->opcode).keyword;
        if (text.substr(at, end - at) == keyword) continue;
        // The whole word is replaced, so an abbreviation is spelled out: "fo" becomes "Forward".
        // The offset refers to [text] before any edit.
        edits.push_back({int(at), int(end - at), std::string(keyword)});
    }
    // Whoever applies the edits relies on this order, going from the last to the first so that the
    // offsets still ahead stay right.
    std::sort(edits.begin(), edits.end(),
              [](const SX_TextEdit& a, const SX_TextEdit& b) { return a.offset < b.offset; });
    return edits;
}
