#pragma once
// The colouring rules of the source view as a pure function of one line of 8-bit text and the
// state the line above left behind. The highlighter maps the categories to formats; the edit
// view uses the keywords found for the status bar and for indentation after Enter.
//
// Each statement's first word is its keyword candidate. A ";" outside strings and comments
// starts the next statement on the same line, and a line whose last character is a backslash
// continues its statement on the next line, strings and comments included, so a continued
// statement is coloured as one.

#include "lang/cmdtable.h"

#include <cstdint>
#include <string_view>
#include <vector>

enum class SX_Colour : uint8_t { Plain, CompoundKeyword, Keyword, Comment };

// A run of characters of one colour other than plain.
struct SX_ColourRun {
    int start = 0;
    int length = 0;
    SX_Colour colour = SX_Colour::Plain;
};

// A statement keyword found on the line.
struct SX_KeywordHit {
    int start = 0;
    Opcode opcode = Opcode::Unset;
    bool compound = false;
};

// What one line hands to the next. Packs into the highlighter's block state.
struct SX_LineState {
    bool continued = false; // the line above ended in a backslash
    bool inString = false;
    bool inComment = false;
    bool seekingKeyword = true; // only blanks so far in the statement

    int Pack() const;
    // A block state of -1 (none yet) means the start of a statement.
    static SX_LineState Unpack(int state);
};

struct SX_LineColours {
    std::vector<SX_ColourRun> runs; // in line order, plain text left out
    std::vector<SX_KeywordHit> keywords;
    SX_LineState next;
};

// Colours [line] (without its line end) after a line that left [previous].
SX_LineColours ColourLine(std::string_view line, SX_LineState previous);
