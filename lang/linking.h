#pragma once
// What linking asks of each part of the evaluator (the entries of the node kinds it owns), and
// what the parts share. Internal to lang/; link.cpp walks the trees and calls the Link functions
// once a node's children are linked.

#include "lang/node.h"

class SX_Interp;

// eval.cpp: literals, names, operators, list literals and values held in a tree.
void LinkLiteralOrName(SX_ObjNode& node);
void LinkOperator(SX_ObjNode& node);
void LinkListLiteral(SX_ObjNode& node);
// elements.cpp: list and associative-array elements, and the entries of a list element.
void LinkElement(SX_ObjNode& node);
Outcome EvalListElement(SX_Interp& in, const SX_ObjNode& node, SX_Value& out);
Outcome NumberOfListElement(SX_Interp& in, const SX_ObjNode& node, double* out);
// eval.cpp: the entries of a direct element, read at once when its list and index allow (see
// Shape).
void LinkDirectElement(SX_ObjNode& node);
// calls.cpp: user and built-in calls, Local declarations.
void LinkCall(SX_ObjNode& node);

// Names quoted inside an error message are cut to this many bytes, so a message stays within
// the 300 characters the dialogs expect.
inline constexpr size_t kMaxNameInMessage = 96;

// Records [error] with [text] unless the run holds an error already.
enum class EvalError : int;
void RecordEvalError(SX_Interp& in, EvalError error, std::string_view text = {});
