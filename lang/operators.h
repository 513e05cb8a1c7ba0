#pragma once
// The scalar operators on numbers, shared by constant folding and evaluation so the two can
// never disagree.

#include "core/numtext.h"
#include "lang/node.h"

#include <cmath>

enum class ArithStatus { Ok, DivisionByZero, NotArithmetic };

// Both inline: the evaluator asks them at every operator it meets.

// Whether [kind] is one of the binary operators of the precedence table.
inline bool IsBinaryOperator(NodeKind kind) {
    switch (kind) {
    case NodeKind::Or:
    case NodeKind::And:
    case NodeKind::Equal:
    case NodeKind::NotEqual:
    case NodeKind::Less:
    case NodeKind::LessEqual:
    case NodeKind::Greater:
    case NodeKind::GreaterEqual:
    case NodeKind::Concat:
    case NodeKind::Remainder:
    case NodeKind::Plus:
    case NodeKind::Minus:
    case NodeKind::Times:
    case NodeKind::Divide:
    case NodeKind::Power:
        return true;
    default:
        return false;
    }
}

// Applies "!" (Not) or "-" (Negate) to a number.
inline double ApplyUnaryOperator(NodeKind op, double operand) {
    return op == NodeKind::Negate ? -operand : (TruthValue(operand) ? 0 : 1);
}

// Applies a binary operator other than "." to two numbers. "%" works on operands rounded half
// away from zero and truncates; "/" and "%" by zero give DivisionByZero.
[[gnu::always_inline]] inline ArithStatus ApplyNumberOperator(NodeKind op, double l, double r,
                                                              double* result) {
    switch (op) {
    case NodeKind::Or:
        *result = (TruthValue(l) || TruthValue(r)) ? 1 : 0;
        break;
    case NodeKind::And:
        *result = (TruthValue(l) && TruthValue(r)) ? 1 : 0;
        break;
    case NodeKind::Equal:
        *result = l == r;
        break;
    case NodeKind::NotEqual:
        *result = l != r;
        break;
    case NodeKind::Less:
        *result = l < r;
        break;
    case NodeKind::LessEqual:
        *result = l <= r;
        break;
    case NodeKind::Greater:
        *result = l > r;
        break;
    case NodeKind::GreaterEqual:
        *result = l >= r;
        break;
    case NodeKind::Remainder: {
        int64_t divisor = RoundHalfAway(r);
        if (divisor == 0) return ArithStatus::DivisionByZero;
        // 64-bit, so INT32_MIN % -1 cannot overflow.
        *result = double(int64_t(RoundHalfAway(l)) % divisor);
        break;
    }
    case NodeKind::Plus:
        *result = l + r;
        break;
    case NodeKind::Minus:
        *result = l - r;
        break;
    case NodeKind::Times:
        *result = l * r;
        break;
    case NodeKind::Divide:
        if (r == 0) return ArithStatus::DivisionByZero;
        *result = l / r;
        break;
    case NodeKind::Power:
        *result = std::pow(l, r);
        break;
    default:
        return ArithStatus::NotArithmetic;
    }
    return ArithStatus::Ok;
}

// The character an operator renders as (0xAD, 0xB2 and 0xB3 for the three two-character ones).
char OperatorChar(NodeKind kind);
