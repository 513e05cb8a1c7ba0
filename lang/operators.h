#pragma once
// The scalar operators on numbers, shared by constant folding and evaluation so the two can
// never disagree.

#include "lang/node.h"

enum class ArithStatus { Ok, DivisionByZero, NotArithmetic };

// Applies a binary operator other than "." to two numbers. "%" works on operands rounded half
// away from zero and truncates; "/" and "%" by zero give DivisionByZero.
ArithStatus ApplyNumberOperator(NodeKind op, double left, double right, double* result);

// Whether [kind] is one of the binary operators of the precedence table.
bool IsBinaryOperator(NodeKind kind);

// The character an operator renders as (0xAD, 0xB2 and 0xB3 for the three two-character ones).
char OperatorChar(NodeKind kind);
