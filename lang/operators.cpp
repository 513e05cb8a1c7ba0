#include "lang/operators.h"

#include "core/numtext.h"

#include <cmath>

bool IsBinaryOperator(NodeKind kind) {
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

ArithStatus ApplyNumberOperator(NodeKind op, double l, double r, double* result) {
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

char OperatorChar(NodeKind kind) {
    switch (kind) {
    case NodeKind::Or:
        return '|';
    case NodeKind::And:
        return '&';
    case NodeKind::Equal:
        return '=';
    case NodeKind::NotEqual:
        return char(0xAD);
    case NodeKind::Less:
        return '<';
    case NodeKind::LessEqual:
        return char(0xB2);
    case NodeKind::Greater:
        return '>';
    case NodeKind::GreaterEqual:
        return char(0xB3);
    case NodeKind::Concat:
        return '.';
    case NodeKind::Remainder:
        return '%';
    case NodeKind::Plus:
        return '+';
    case NodeKind::Minus:
    case NodeKind::Negate:
        return '-';
    case NodeKind::Times:
        return '*';
    case NodeKind::Divide:
        return '/';
    case NodeKind::Power:
        return '^';
    case NodeKind::Not:
        return '!';
    default:
        return '?';
    }
}
