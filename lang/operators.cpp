/*
 * Gives an operator kind the single byte that stands for it in a rendered expression; NextToken
 * reads those bytes back as the same operators, and a kind without a character gives '?'.
 */
#include "lang/operators.h"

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
    // Negate prints like Minus; the missing left operand tells them apart.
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
