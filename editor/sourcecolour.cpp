// Syntax colouring of one source line.

#include "editor/sourcecolour.h"

#include "builtins/commands.h"
#include "core/charclass.h"

namespace {

// Whether the word ending at [end] may be a keyword: what follows must end it, and an
// assignment ("Width = 3") never is one.
bool EndsCandidate(std::string_view line, size_t end) {
    if (end == line.size()) return true;
    char c = line[end];
    if (c == ';') return true;
    if (c == '/' && end + 1 < line.size() && line[end + 1] == '/') return true;
    // A continuation reads as a blank; what follows on the next line is not looked at.
    if (c == '\\' && end + 1 == line.size()) return true;
    // A character such as "(" straight after the word rules it out.
    if (!IsBlank(c)) return false;
    size_t next = end;
    while (next < line.size() && IsBlank(line[next]))
        ++next;
    return next == line.size() || line[next] != '=';
}

void AddRun(SX_LineColours& out, size_t start, size_t length, SX_Colour colour) {
    // Empty runs are dropped, so a reader of the runs never meets a length of 0.
    if (length > 0) out.runs.push_back({int(start), int(length), colour});
}

} // namespace

int SX_LineState::Pack() const {
    // One bit for each flag: a line continued inside a string packs to 1 + 2 = 3. Unpack must use
    // the same bits.
    return (continued ? 1 : 0) | (inString ? 2 : 0) | (inComment ? 4 : 0) | (seekingKeyword ? 8 : 0);
}

SX_LineState SX_LineState::Unpack(int state) {
    // Pack never gives a negative number. Read as bits, -1 would set all four flags.
    if (state < 0) return {};
    return {bool(state & 1), bool(state & 2), bool(state & 4), bool(state & 8)};
}

SX_LineColours ColourLine(std::string_view line, SX_LineState previous) {
    SX_LineColours out;
    // State crosses a line end only through a continuation, so an open string or comment without
    // one ends with its line.
    SX_LineState s = previous.continued ? previous : SX_LineState{};
    s.continued = false;
    // A comment carried over from the previous line colours this one from column 0.
    size_t commentStart = s.inComment ? 0 : std::string_view::npos;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        const bool continuation = c == '\\' && i + 1 == line.size();
        // A lone trailing backslash does not use up the search, so the keyword may stand on the
        // next line.
        if (s.seekingKeyword && !s.inComment && !s.inString && !IsBlank(c) && !continuation) {
            // Cleared even when the lookup fails: only the first word of a statement is tried. The
            // scan leaves i alone, and the loop walks the word again.
            s.seekingKeyword = false;
            size_t end = i;
            while (end < line.size() && IsNameStart((unsigned char)line[end]))
                ++end;
            if (end > i && end - i < CmdTable::kMaxKeywordWord && EndsCandidate(line, end)) {
                SX_KeywordLookup found = TheCmdTable().FindKeyword(line.substr(i, end - i));
                if (found.status == SX_KeywordLookup::Status::Found) {
                    bool compound = found.entry->compound;
                    AddRun(out, i, end - i, compound ? SX_Colour::CompoundKeyword : SX_Colour::Keyword);
                    out.keywords.push_back({int(i), found.entry->opcode, compound});
                }
            }
        }
        // Comes before the comment and quote tests, so a comment can be continued and \" does not
        // close a string.
        if (c == '\\') {
            if (i + 1 == line.size()) {
                s.continued = true;
                ++i;
                continue;
            }
            // The last character was handled above, so this goes at most to line.size().
            i += 2;
            continue;
        }
        if (s.inComment) {
            ++i;
            continue;
        }
        if (c == '"') {
            s.inString = !s.inString;
        } else if (!s.inString && c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
            s.inComment = true;
            commentStart = i;
        } else if (!s.inString && c == ';') {
            s.seekingKeyword = true;
        }
        ++i;
    }
    if (commentStart != std::string_view::npos)
        AddRun(out, commentStart, line.size() - commentStart, SX_Colour::Comment);
    out.next = s.continued ? s : SX_LineState{};
    return out;
}
