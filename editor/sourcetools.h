#pragma once
// The source tools as plain functions on lines of 8-bit text: smart indentation, indentation
// after Enter, Indent Right and Left, Comment/Uncomment and Beautify. Each answers the edits to
// make; the edit view applies them inside one edit block, so one Undo reverts a tool.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SX_Program;

// Most tabs an indentation gets.
inline constexpr int kMaxIndentTabs = 32;

// At [column] of [line], remove [removed] bytes and insert [inserted].
struct SX_LineEdit {
    int line = 0;
    int column = 0;
    int removed = 0;
    std::string inserted;
    bool operator==(const SX_LineEdit&) const = default;
};

// At byte [offset] of a whole text, remove [removed] bytes and insert [inserted].
struct SX_TextEdit {
    int offset = 0;
    int removed = 0;
    std::string inserted;
    bool operator==(const SX_TextEdit&) const = default;
};

// Whether [line] (without its line end) continues its statement on the next line.
bool ContinuesOnNextLine(std::string_view line);

// Number of leading blanks and tabs of [line].
int LeadingWhiteSpace(std::string_view line);

enum class SX_IndentKey { Tab, Space, Backspace, Delete };

// Smart indentation for a key pressed with the caret at [caret] and no selection: the new
// leading white space, which replaces [removed] bytes at the start of the line (the caret goes
// to its end); or nothing, when the key is left to the text control.
struct SX_IndentChange {
    int removed = 0;
    std::string inserted;
    bool operator==(const SX_IndentChange&) const = default;
};
std::optional<SX_IndentChange> SmartIndent(std::string_view line, int caret, SX_IndentKey key);

// The leading white space of the line made by Enter: one tab for each blank or tab that starts
// the line above, one more after a compound statement. Nothing when the line above is blank.
std::optional<std::string> AutoIndentation(std::string_view above, bool compound);

// Indent Right: a tab in front of each of [lines], the first of which is line [firstLine].
std::vector<SX_LineEdit> IndentRightEdits(std::span<const std::string> lines, int firstLine);

// Indent Left: the first character of each line that starts with a blank or tab.
std::vector<SX_LineEdit> IndentLeftEdits(std::span<const std::string> lines, int firstLine);

enum class SX_CommentAction { Comment, Uncomment };

// The majority rule: lines are commented unless enough of them (more than one character long
// and starting with "/") look commented already.
SX_CommentAction ChooseCommentAction(std::span<const std::string> lines);

// Commenting puts "//" before each line that lacks it; uncommenting takes it off each that has it.
std::vector<SX_LineEdit> CommentEdits(std::span<const std::string> lines, int firstLine,
                                      SX_CommentAction action);

// Beautify: the keyword of each statement of [program] (compiled from [text]) whose first line
// lies in [firstLine, lastLine] (0-based) is spelled as the command table spells it.
// Assignments and calls of user functions are left alone. Edits are in text order.
std::vector<SX_TextEdit> BeautifyEdits(std::string_view text, const SX_Program& program, int firstLine,
                                       int lastLine);
