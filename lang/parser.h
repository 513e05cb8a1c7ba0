#pragma once
// The lexer and expression parser: text to a tree of SX_ObjNode, constant folding, and the
// canonical rendering of a tree.
//
// The parser keeps no state between calls; every parse has its own error text, so the two
// threads can parse at the same time.

#include "lang/node.h"

#include <cstdint>
#include <string>
#include <string_view>

// Limits of one expression; each is part of the language's error messages.
inline constexpr int kMaxTokens = 200;         // 199 tokens plus the end
inline constexpr size_t kMaxNumberChars = 95;  // characters of a number literal
inline constexpr int kMaxEvaluatorBars = 29;   // '|' marks in one string literal
inline constexpr size_t kMaxInsertedText = 96; // text quoted inside a compile error

class CmdTable;

// Parses [text] into [root]; [commands] tells which names are built-in functions and their
// arities. Returns the compile error message, or an empty text on success; after an error
// [root] holds nothing useful.
std::string ParseString(SX_ObjNode& root, std::string_view text, const CmdTable& commands);

// Reads the token at [pos] (after blanks and tabs) into [token] and advances [pos]. Returns
// false with the message in [error] on a lexical error.
bool NextToken(SX_ObjNode& token, std::string_view text, size_t& pos, std::string& error);

// The canonical text of a tree, as the Expression Evaluator shows it (raw bytes).
std::string RenderExpr(const SX_ObjNode& node);

// The value renderer. [text] between double quotes, byte 13 written as "\n" and each double
// quote and backslash preceded by a backslash; a bar too with BarRule::Escape, as a string
// literal is written. Both stop once [out] holds [limit] bytes (an escape or a number may
// pass it a little), answering false when they did.
enum class BarRule { Keep, Escape };
bool RenderQuoted(std::string& out, std::string_view text, BarRule bars, size_t limit = SIZE_MAX);
// A list value in list notation: each element as a number, a string literal or a list; an
// empty slot as an empty string literal. An associative array element shows its element count,
// as a string literal in the interpretation and plain in a value's text.
enum class AArrayRule { Literal, Plain };
bool RenderListValue(std::string& out, SX_List& list, AArrayRule aarrays, size_t limit = SIZE_MAX);
