// Expression parser: the lexer feeds an array of token slots; ParseTokens builds the tree in
// passes (groups, commas, postfix calls and indices, bare groups, unary, binary) and folds
// constants while it reduces. Emptied slots are null.

#include "lang/parser.h"

#include "core/charclass.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "lang/cmdtable.h"
#include "lang/operators.h"

#include <span>
#include <utility>
#include <vector>

namespace {

using Slots = std::vector<NodePtr>;

// The vocabulary of the parse running on this thread: set by ParseString for as long as it
// runs, nested parses (evaluators inside strings) included.
thread_local const CmdTable* t_commands = nullptr;

// Swaps the table into t_commands on construction and puts the previous pointer back on
// destruction, so every early error return in ParseString restores it. BuildPostfix and LexString
// dereference the pointer unchecked, so one of these must be alive whenever they run.
class CommandsInUse {
public:
    explicit CommandsInUse(const CmdTable& commands) : m_previous(std::exchange(t_commands, &commands)) {}
    ~CommandsInUse() { t_commands = m_previous; }
    // A copy would restore the saved pointer a second time, possibly while a parse still needs the
    // current one.
    CommandsInUse(const CommandsInUse&) = delete;
    CommandsInUse& operator=(const CommandsInUse&) = delete;

private:
    const CmdTable* m_previous;
};

std::string Quoted(std::string_view text) {
    return CutText(text, kMaxInsertedText);
}

// ---------------------------------------------------------------- lexer

// number: digits, one optional point, an optional exponent "e[-]digits"
bool LexNumber(SX_ObjNode& token, std::string_view text, size_t& pos, std::string& error) {
    // Holds the characters accepted so far; it feeds both the conversion at the end and the error
    // messages.
    std::string kept;
    bool point = false, exponent = false, waitingForDigits = false;
    while (pos < text.size()) {
        unsigned char c = text[pos];
        // At the length limit only a character that would extend the number is an error. A number
        // of exactly kMaxNumberChars followed by a space or an operator still ends normally.
        bool continues = IsDigit(c) || c == '.' || c == 'e' || c == 'E' || IsNameStart(c);
        if (kept.size() == kMaxNumberChars) {
            if (continues) {
                error = CompileText(CompileErr::NumberTooLong);
                return false;
            }
            break;
        }
        if (IsDigit(c)) {
            kept.push_back(char(c));
            waitingForDigits = false;
        } else if (c == '.') {
            // Stored before the checks so that the message shows the offending character too:
            // "1e5.2" is reported as "1e5.".
            kept.push_back('.');
            if (exponent) return error = CompileText(CompileErr::PointInExponent, {Quoted(kept)}), false;
            if (point) return error = CompileText(CompileErr::TwoPoints, {Quoted(kept)}), false;
            point = true;
        } else if (c == 'e' || c == 'E') {
            kept.push_back(char(c));
            if (exponent) return error = CompileText(CompileErr::TwoExponents, {Quoted(kept)}), false;
            // A digit must follow before the number may end, so "1e" and "1e-" both fail after the
            // loop. "1e+5" fails as well: only "-" is taken as a sign, and "+" stops the scan with
            // digits still awaited.
            exponent = waitingForDigits = true;
            if (pos + 1 < text.size() && text[pos + 1] == '-' && kept.size() < kMaxNumberChars) {
                kept.push_back('-');
                // Steps over the "e"; the increment at the end of the loop then steps over the
                // "-".
                ++pos;
            }
        } else if (IsNameStart(c)) {
            kept.push_back(char(c));
            error = CompileText(CompileErr::NumberEndsWithLetter, {Quoted(kept)});
            return false;
        } else {
            break;
        }
        ++pos;
    }
    if (waitingForDigits) {
        error = CompileText(CompileErr::NoExponent, {Quoted(kept)});
        return false;
    }
    token.kind = NodeKind::Number;
    token.number = TextToNumber(kept);
    return true;
}

// Rewrites a string with evaluator bars: "a|x|b" becomes "a".(x)."b".
std::string RewriteEvaluators(std::string_view raw, const std::vector<size_t>& bars) {
    // Pieces are copied from the raw text with their backslashes, because the result is lexed
    // again and must be unescaped exactly once. Needs a non-empty, even set of bars, as offsets
    // into the raw text. For |x||y| the offsets are 0, 2, 3, 5: no literal piece is written and
    // the result is (x).(y).
    std::string out;
    size_t previous = 0;
    for (size_t k = 0; k + 1 < bars.size(); k += 2) {
        size_t open = bars[k], close = bars[k + 1];
        if (open > previous) {
            out += '"';
            out.append(raw.substr(previous, open - previous));
            out += "\".";
        }
        out += '(';
        out.append(raw.substr(open + 1, close - open - 1));
        out += ").";
        previous = close + 1;
    }
    if (previous < raw.size()) {
        out += '"';
        out.append(raw.substr(previous));
        out += '"';
    } else {
        // The string ended on a bar, so the "." written after the last evaluator has nothing to
        // join and is dropped.
        out.pop_back();
    }
    return out;
}

// string: '"' { char | '\' char | '|' } '"'
bool LexString(SX_ObjNode& token, std::string_view text, size_t& pos, std::string& error) {
    ++pos; // the opening quote
    size_t rawStart = pos;
    // The unescaped text, used only when the string has no bars; otherwise the raw text is
    // rewritten and parsed instead.
    std::string collected;
    std::vector<size_t> bars;
    for (;;) {
        if (pos >= text.size() || text[pos] == 0) {
            error = CompileText(CompileErr::UnclosedString);
            return false;
        }
        char c = text[pos];
        if (c == '"') break;
        if (c == '\\') {
            if (pos + 1 >= text.size() || text[pos + 1] == 0) {
                error = CompileText(CompileErr::UnclosedString);
                return false;
            }
            char escaped = text[pos + 1];
            // A line break is held as a carriage return inside strings; RenderQuoted turns it back
            // into "\n". Any other escaped character stands for itself, which is how a quote, a
            // backslash or a literal bar gets into a string.
            collected.push_back(escaped == 'n' ? '\r' : escaped);
            // Skipping both characters keeps an escaped quote from ending the string and an
            // escaped bar out of the list of bars.
            pos += 2;
            continue;
        }
        if (c == '|') {
            if (int(bars.size()) == kMaxEvaluatorBars) {
                error = CompileText(CompileErr::TooManyBars);
                return false;
            }
            // Relative to the first character after the quote, the same origin as the raw text
            // these offsets index.
            bars.push_back(pos - rawStart);
        } else {
            collected.push_back(c);
        }
        ++pos;
    }
    std::string_view raw = text.substr(rawStart, pos - rawStart);
    ++pos; // the closing quote
    if (bars.empty()) {
        token.kind = NodeKind::String;
        token.text = std::move(collected);
        return true;
    }
    if (bars.size() % 2 != 0) {
        error = CompileText(CompileErr::OddBars);
        return false;
    }
    // The nested parse builds its tree straight into this token, so the whole string reaches the
    // outer parse as one operand whatever operators it holds. The rewritten text need only live
    // for the call, since tokens copy their text.
    error = ParseString(token, RewriteEvaluators(raw, bars), *t_commands);
    return error.empty();
}

} // namespace

// Reads one token at pos and moves past it. At the end of the text, a line end, a zero byte or
// "//" it gives End and leaves pos there. A false result comes with the message in error. Tokens
// are classified without looking at their neighbours: "-" is Minus and "*" is Times here, and the
// parser decides later whether they are unary or indirect.
bool NextToken(SX_ObjNode& token, std::string_view text, size_t& pos, std::string& error) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    if (pos >= text.size()) {
        token.kind = NodeKind::End;
        return true;
    }
    // Reads zero past the end, so the one-character lookahead needs no bounds check. The unsigned
    // type matters as well: the cases above 0x7F would not match a negative char.
    auto at = [&](size_t i) -> unsigned char { return i < text.size() ? text[i] : 0; };
    unsigned char c = at(pos), next = at(pos + 1);
    auto take = [&](NodeKind kind, size_t length) {
        token.kind = kind;
        pos += length;
        return true;
    };
    switch (c) {
    case 0:
    case '\n':
    case '\r':
        token.kind = NodeKind::End;
        return true;
    case '/':
        if (next == '/') {
            token.kind = NodeKind::End;
            return true;
        }
        return take(NodeKind::Divide, 1);
    case '!':
        return next == '=' ? take(NodeKind::NotEqual, 2) : take(NodeKind::Not, 1);
    case '<':
        return next == '=' ? take(NodeKind::LessEqual, 2) : take(NodeKind::Less, 1);
    case '>':
        return next == '=' ? take(NodeKind::GreaterEqual, 2) : take(NodeKind::Greater, 1);
    case '.':
        return next == '.' ? take(NodeKind::DotDot, 2) : take(NodeKind::Concat, 1);
    case '%':
        return take(NodeKind::Remainder, 1);
    case '&':
        return take(NodeKind::And, 1);
    case '*':
        return take(NodeKind::Times, 1);
    case '+':
        return take(NodeKind::Plus, 1);
    case '-':
        return take(NodeKind::Minus, 1);
    case '=':
        return take(NodeKind::Equal, 1);
    case '^':
        return take(NodeKind::Power, 1);
    case '|':
        return take(NodeKind::Or, 1);
    case '(':
        return take(NodeKind::OpenParen, 1);
    case ')':
        return take(NodeKind::CloseParen, 1);
    case '[':
        return take(NodeKind::OpenBracket, 1);
    case ']':
        return take(NodeKind::CloseBracket, 1);
    case '{':
        return take(NodeKind::OpenBrace, 1);
    case '}':
        return take(NodeKind::CloseBrace, 1);
    case ',':
        return take(NodeKind::Comma, 1);
    // One-byte spellings of "!=", "<=" and ">=", giving the same kinds as the two-character forms.
    case 0xAD:
        return take(NodeKind::NotEqual, 1);
    case 0xB2:
        return take(NodeKind::LessEqual, 1);
    case 0xB3:
        return take(NodeKind::GreaterEqual, 1);
    // Pi is an ordinary Number token, so it takes part in constant folding.
    case 0xB9:
        token.number = 3.141592653589793;
        return take(NodeKind::Number, 1);
    case '"':
        return LexString(token, text, pos, error);
    default:
        break;
    }
    if (IsDigit(c)) return LexNumber(token, text, pos, error);
    if (IsNameStart(c)) {
        size_t start = pos;
        while (pos < text.size() && IsNameChar(text[pos]))
            ++pos;
        token.kind = NodeKind::Name;
        token.text = std::string(text.substr(start, pos - start));
        // Computed once here; the name node itself later becomes the call node, so a user call
        // keeps its hash for the function lookup.
        token.hash = SX_AArray::Hash(token.text);
        return true;
    }
    error = CompileText(CompileErr::CannotMakeSense);
    return false;
}

namespace {

// ---------------------------------------------------------------- parser

bool IsGroupOrBracket(NodeKind k) {
    // Relies on the brackets and the three group kinds being numbered without a gap, from 192 to
    // 200.
    return int(k) >= int(NodeKind::OpenParen) && int(k) <= int(NodeKind::BraceGroup);
}

// Starting at or past the end is allowed and gives -1, so callers can pass i + 1 without a check;
// PrevFilled likewise accepts -1.
int NextFilled(const Slots& slots, int from) {
    for (int i = from; i < int(slots.size()); ++i)
        if (slots[size_t(i)]) return i;
    return -1;
}

int PrevFilled(const Slots& slots, int from) {
    for (int i = from; i >= 0; --i)
        if (slots[size_t(i)]) return i;
    return -1;
}

// Indirect names count as operands: they are complete values (an error only when evaluated).
bool IsOperandToken(const SX_ObjNode& n) {
    // IsOperand leaves out a childless Indirect node, which is the form "*name" takes. Operator
    // tokens have no children until they are reduced, and that alone separates a "-" still to be
    // applied from a finished subtraction.
    return n.IsOperand() || n.kind == NodeKind::Indirect;
}

// Declared ahead because groups recurse: ParseTokens calls BuildGroups, which parses the contents
// of each group through ParseRange and ParseTokens again. Like the other steps it returns an empty
// string on success, and it moves nodes out of the slots.
std::string ParseTokens(SX_ObjNode& node, Slots& slots);

// Parses slots [from, to) as a group's contents; no child when the range is empty.
std::string ParseRange(NodePtr& child, Slots& slots, int from, int to) {
    // Moving the nodes out leaves null slots behind instead of shrinking the outer array, so the
    // caller's indices stay valid.
    Slots inner;
    for (int i = from; i < to; ++i)
        if (slots[size_t(i)]) inner.push_back(std::move(slots[size_t(i)]));
    // Empty contents are not an error here, since "f()" and "[]" are legal; the later steps reject
    // an empty index or key.
    if (inner.empty()) return {};
    child = std::make_unique<SX_ObjNode>();
    return ParseTokens(*child, inner);
}

// Joins two operands under a binary operator, or folds them when both are constants. Folding sees
// only these two: 2+3+x becomes 5+x, but x+2+3 stays (x+2)+3. A "." folds only between two
// strings; with a number on either side it is left for evaluation.
std::string Reduce(SX_ObjNode& out, NodePtr left, NodePtr right, NodeKind op) {
    if (!IsBinaryOperator(op)) ShowInternalError("SX_ObjNode::Reduce Op=0x%08lX", {int(op)});
    bool leftNumber = left->kind == NodeKind::Number, rightNumber = right->kind == NodeKind::Number;
    if (op == NodeKind::Concat && left->kind == NodeKind::String && right->kind == NodeKind::String) {
        out.kind = NodeKind::String;
        out.text = left->text + right->text;
        return {};
    }
    if (op != NodeKind::Concat && leftNumber && rightNumber) {
        double value = 0;
        // Division by zero is the only failure possible here: the operator is binary and "." was
        // excluded, so NotArithmetic cannot come back.
        if (ApplyNumberOperator(op, left->number, right->number, &value) != ArithStatus::Ok)
            return CompileText(CompileErr::DivisionByZero);
        out.kind = NodeKind::Number;
        out.number = value;
        return {};
    }
    // A constant zero divisor is an error even when the left side is unknown. "%" rounds its
    // divisor first, so x % 0.4 is refused while x / 0.4 is not.
    if (rightNumber && ((op == NodeKind::Divide && right->number == 0) ||
                        (op == NodeKind::Remainder && RoundHalfAway(right->number) == 0)))
        return CompileText(CompileErr::DivisionByZero);
    out.kind = op;
    out.left = std::move(left);
    out.right = std::move(right);
    return {};
}

// Step 4: "(" ")" "[" "]" "{" "}" become groups whose child is their parsed contents.
std::string BuildGroups(Slots& slots) {
    struct Pair {
        NodeKind open, close, group;
        CompileErr errNoMatch, errNoOpen;
    };
    static constexpr Pair kPairs[] = {
        {NodeKind::OpenParen, NodeKind::CloseParen, NodeKind::ParenGroup, CompileErr::NoMatchingParen,
         CompileErr::NoOpeningParen},
        {NodeKind::OpenBracket, NodeKind::CloseBracket, NodeKind::BracketGroup, CompileErr::NoMatchingBracket,
         CompileErr::NoOpeningBracket},
        {NodeKind::OpenBrace, NodeKind::CloseBrace, NodeKind::BraceGroup, CompileErr::NoMatchingBrace,
         CompileErr::NoOpeningBrace},
    };
    for (int i = 0; i < int(slots.size()); ++i) {
        if (!slots[size_t(i)]) continue;
        NodeKind kind = slots[size_t(i)]->kind;
        for (const Pair& p : kPairs) {
            // Each opening bracket moves i past its match, so a closing one met here has no
            // partner.
            if (kind == p.close) return CompileText(p.errNoOpen);
            if (kind != p.open) continue;
            // Depth counts only brackets of the same shape. In "(a[b)" the parentheses match each
            // other, and the lone "[" is reported when their contents are parsed.
            int depth = 0, match = -1;
            for (int j = i; j < int(slots.size()); ++j) {
                if (!slots[size_t(j)]) continue;
                if (slots[size_t(j)]->kind == p.open) ++depth;
                if (slots[size_t(j)]->kind == p.close && --depth == 0) {
                    match = j;
                    break;
                }
            }
            if (match < 0) return CompileText(p.errNoMatch);
            // The opening bracket's own slot becomes the group, keeping its place among its
            // neighbours. The contents move below it, the closing slot is emptied, and the scan
            // resumes after the match.
            SX_ObjNode& group = *slots[size_t(i)];
            group.kind = p.group;
            if (std::string error = ParseRange(group.left, slots, i + 1, match); !error.empty()) return error;
            slots[size_t(match)].reset();
            i = match;
            break;
        }
    }
    return {};
}

// Step 6: calls and indices after names and elements, until nothing changes.
std::string BuildPostfix(Slots& slots) {
    // Each join leaves its result in the name's slot, so the next pass can extend it. For x[1]{k}
    // the first pass makes the list element, the second wraps it in an array element, and the
    // third finds nothing to do. A finished call is not extended: in f(1)[2] the "[2]" stays a
    // separate operand, and BuildBinary reports a missing operator.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < int(slots.size()); ++i) {
            if (!slots[size_t(i)]) continue;
            NodeKind kind = slots[size_t(i)]->kind;
            if (kind != NodeKind::Name && kind != NodeKind::ListElement && kind != NodeKind::AArrayElement)
                continue;
            int j = NextFilled(slots, i + 1);
            if (j < 0) continue;
            // References to the slots, not copies: assigning to target replaces the node in the
            // array, and resetting group empties its slot.
            NodePtr& target = slots[size_t(i)];
            NodePtr& group = slots[size_t(j)];
            if (group->kind != NodeKind::ParenGroup && group->kind != NodeKind::BracketGroup &&
                group->kind != NodeKind::BraceGroup)
                continue;
            NodePtr child = std::move(group->left);
            bool childIsList = child && child->kind == NodeKind::CommaList;
            switch (group->kind) {
            case NodeKind::ParenGroup: {
                if (kind != NodeKind::Name) return CompileText(CompileErr::ParensAfterElement);
                std::vector<NodePtr> args;
                if (childIsList)
                    args = std::move(child->items);
                else if (child)
                    args.push_back(std::move(child));
                // Built-ins are looked up first, so a user function of the same name is not
                // reached by a call.
                if (const SX_BuiltIn* builtIn = t_commands->FindBuiltIn(target->text)) {
                    int count = int(args.size());
                    bool ok = builtIn->arity == kVariadicArity ? count >= 1 : count == builtIn->arity;
                    // A variadic built-in needs at least one argument, so the message names 1
                    // rather than the marker value.
                    int shownArity = builtIn->arity == kVariadicArity ? 1 : builtIn->arity;
                    if (!ok)
                        return CompileText(CompileErr::BuiltInArity,
                                           {Quoted(target->text), shownArity, count});
                    target->kind = NodeKind::BuiltInCall;
                    target->builtin = builtIn;
                } else {
                    target->kind = NodeKind::UserCall;
                }
                target->items = std::move(args);
                break;
            }
            case NodeKind::BracketGroup: {
                if (!child) return CompileText(CompileErr::EmptyListIndex);
                std::vector<NodePtr> indices;
                if (childIsList)
                    indices = std::move(child->items);
                else
                    indices.push_back(std::move(child));
                // Several indices nest from the left: x[1,2] builds the same tree as x[1][2], with
                // x[1] as the container of the outer element.
                for (NodePtr& index : indices) {
                    auto element = std::make_unique<SX_ObjNode>();
                    element->kind = NodeKind::ListElement;
                    element->left = std::move(target);
                    element->right = std::move(index);
                    target = std::move(element);
                }
                break;
            }
            case NodeKind::BraceGroup: {
                if (!child) return CompileText(CompileErr::EmptyKey);
                if (childIsList) return CompileText(CompileErr::CommaInKey);
                auto element = std::make_unique<SX_ObjNode>();
                element->kind = NodeKind::AArrayElement;
                element->left = std::move(target);
                element->right = std::move(child);
                target = std::move(element);
                break;
            }
            default:
                break;
            }
            group.reset();
            changed = true;
        }
    }
    return {};
}

// Step 7: bare groups become their contents or list literals.
std::string ResolveBareGroups(Slots& slots) {
    for (NodePtr& slot : slots) {
        if (!slot) continue;
        switch (slot->kind) {
        case NodeKind::ParenGroup:
            // The move releases the child before the old group is destroyed. Empty parentheses
            // leave the slot null, and later steps skip it.
            slot = std::move(slot->left);
            break;
        case NodeKind::BracketGroup: {
            NodePtr child = std::move(slot->left);
            slot->kind = NodeKind::ListLiteral;
            if (child && child->kind == NodeKind::CommaList)
                slot->items = std::move(child->items);
            else if (child)
                slot->items.push_back(std::move(child));
            break;
        }
        case NodeKind::BraceGroup:
            return CompileText(CompileErr::Braces);
        case NodeKind::CommaList:
            return CompileText(CompileErr::Comma);
        default:
            break;
        }
    }
    return {};
}

// Step 8: "-" and "!" with no operand before them and one after become unary nodes.
void BuildUnary(Slots& slots) {
    for (int i = 0; i < int(slots.size()); ++i) {
        NodePtr& op = slots[size_t(i)];
        // A Minus or Not that already has children came out of parentheses, as in (a-b), and is a
        // complete operand.
        if (!op || (op->kind != NodeKind::Minus && op->kind != NodeKind::Not) || IsOperandToken(*op))
            continue;
        int prev = PrevFilled(slots, i - 1), next = NextFilled(slots, i + 1);
        if (prev >= 0 && IsOperandToken(*slots[size_t(prev)])) continue;
        if (next < 0 || !IsOperandToken(*slots[size_t(next)])) continue;
        op->kind = op->kind == NodeKind::Minus ? NodeKind::Negate : NodeKind::Not;
        // The operand goes in right and left stays null. Having a child now makes this node an
        // operand for the rest of the scan and for BuildBinary.
        op->right = std::move(slots[size_t(next)]);
    }
}

// Step 9: operator precedence with an operand stack and an operator stack.
std::string BuildBinary(SX_ObjNode& node, Slots& slots) {
    std::vector<NodePtr> operands, operators;
    auto reduce = [&]() -> std::string {
        // Reached when an operator arrives before the previous one has its right side, as in a * +
        // b.
        if (operands.size() < 2) return CompileText(CompileErr::CannotUnderstandLine);
        NodePtr right = std::move(operands.back());
        operands.pop_back();
        NodePtr left = std::move(operands.back());
        operands.pop_back();
        NodeKind op = operators.back()->kind;
        operators.pop_back();
        auto reduced = std::make_unique<SX_ObjNode>();
        if (std::string error = Reduce(*reduced, std::move(left), std::move(right), op); !error.empty())
            return error;
        operands.push_back(std::move(reduced));
        return {};
    };
    for (NodePtr& slot : slots) {
        if (!slot) continue;
        if (IsOperandToken(*slot)) {
            operands.push_back(std::move(slot));
            continue;
        }
        // A "!" that found no operand to negate has no binary meaning.
        if (!IsBinaryOperator(slot->kind)) return CompileText(CompileErr::CannotUnderstandExpression);
        // Reducing on an equal level makes every operator group from the left, "^" included: 2^3^2
        // is (2^3)^2 = 64. A higher level on the stack reduces first, so in 2*3+4 the "+" finds 6
        // already folded.
        while (!operators.empty() && Level(operators.back()->kind) >= Level(slot->kind))
            if (std::string error = reduce(); !error.empty()) return error;
        operators.push_back(std::move(slot));
    }
    while (!operators.empty() && operands.size() >= 2)
        if (std::string error = reduce(); !error.empty()) return error;
    // Success means exactly one operand and no operator left. "a b" ends with two operands and
    // reports a missing operator; "a +" ends with an operator still stacked and reports a missing
    // operand.
    if (operands.size() == 1 && operators.empty()) {
        node = std::move(*operands.back());
        return {};
    }
    return CompileText(operators.empty() ? CompileErr::OperatorMissing : CompileErr::OperandMissing);
}

// Each step depends on the ones before it. Groups come first so that commas inside brackets do not
// split the outer level. Calls and indices are joined before bare groups are resolved, or the
// brackets of x[1] would become a list literal. Signs come after both, so -x[1] negates the
// element and not x.
std::string ParseTokens(SX_ObjNode& node, Slots& slots) {
    int count = 0, first = -1;
    for (int i = 0; i < int(slots.size()); ++i)
        if (slots[size_t(i)]) count++, first = first < 0 ? i : first;
    if (count == 0) return CompileText(CompileErr::CannotUnderstandLine);
    if (count == 1) {
        NodePtr& only = slots[size_t(first)];
        NodeKind kind = only->kind;
        // Groups are kept out of this shortcut because a comma part can be a single group already
        // built by the outer level; it still has to pass through ResolveBareGroups to become a
        // value.
        if (!IsGroupOrBracket(kind) && kind != NodeKind::CommaList && kind != NodeKind::Comma) {
            if (!IsOperandToken(*only)) return CompileText(CompileErr::OperandMissing);
            node = std::move(*only);
            only.reset();
            return {};
        }
    }
    if (count == 2) {
        int second = NextFilled(slots, first + 1);
        // "*name" is indirect only when it makes up the whole range. As every group and comma part
        // is parsed by itself, f(*x, 1) qualifies for its first argument, while in a * x the "*"
        // stays a multiplication.
        if (slots[size_t(first)]->kind == NodeKind::Times && slots[size_t(second)]->kind == NodeKind::Name) {
            node = std::move(*slots[size_t(second)]);
            node.kind = NodeKind::Indirect;
            slots[size_t(first)].reset();
            slots[size_t(second)].reset();
            return {};
        }
    }
    if (std::string error = BuildGroups(slots); !error.empty()) return error;

    bool hasComma = false;
    for (const NodePtr& slot : slots)
        hasComma |= slot && slot->kind == NodeKind::Comma;
    if (hasComma) {
        SX_ObjNode list;
        list.kind = NodeKind::CommaList;
        Slots run;
        auto closeRun = [&]() -> std::string {
            // Catches a leading, trailing or doubled comma, since each leaves a run with nothing
            // in it.
            if (run.empty()) return CompileText(CompileErr::MissingBetweenCommas);
            auto part = std::make_unique<SX_ObjNode>();
            if (std::string error = ParseTokens(*part, run); !error.empty()) return error;
            list.items.push_back(std::move(part));
            run.clear();
            return {};
        };
        for (NodePtr& slot : slots) {
            if (!slot) continue;
            if (slot->kind == NodeKind::Comma) {
                if (std::string error = closeRun(); !error.empty()) return error;
                slot.reset();
            } else {
                run.push_back(std::move(slot));
            }
        }
        if (std::string error = closeRun(); !error.empty()) return error;
        // The result is only a carrier: BuildPostfix and ResolveBareGroups take its items as
        // arguments, indices or list elements.
        node = std::move(list);
        return {};
    }
    if (std::string error = BuildPostfix(slots); !error.empty()) return error;
    if (std::string error = ResolveBareGroups(slots); !error.empty()) return error;
    BuildUnary(slots);
    return BuildBinary(node, slots);
}

// Works bottom-up and rewrites the flag on every node reached. The "|=" does not short-circuit, so
// a call in the left operand does not stop the right one from being marked. Built-in calls count
// as well as user calls.
bool MarkCalls(SX_ObjNode& node) {
    bool calls = node.IsCall();
    if (node.left) calls |= MarkCalls(*node.left);
    if (node.right) calls |= MarkCalls(*node.right);
    for (NodePtr& item : node.items)
        calls |= MarkCalls(*item);
    node.hasCall = calls;
    return calls;
}

} // namespace

std::string ParseString(SX_ObjNode& root, std::string_view text, const CmdTable& commands) {
    // Must precede the first token, because lexing a string with evaluator bars already needs the
    // table.
    CommandsInUse vocabulary(commands);
    Slots tokens;
    size_t pos = 0;
    for (;;) {
        auto token = std::make_unique<SX_ObjNode>();
        std::string error;
        if (!NextToken(*token, text, pos, error)) return error;
        if (token->kind == NodeKind::End) break;
        // ".." has no meaning anywhere in the language.
        if (token->kind == NodeKind::DotDot) return CompileText(CompileErr::CannotUnderstandExpression);
        tokens.push_back(std::move(token));
        // Reaching the limit is itself an error, so at most kMaxTokens - 1 tokens are parsed. A
        // string with evaluators counts as one here; its rewritten text has its own count in the
        // nested parse.
        if (int(tokens.size()) == kMaxTokens) return CompileText(CompileErr::TooManyTokens);
    }
    std::string error = ParseTokens(root, tokens);
    // Done once the tree is complete, because reducing and folding create fresh nodes whose flag
    // is still false.
    if (error.empty()) MarkCalls(root);
    return error;
}

// ---------------------------------------------------------------- rendering

bool RenderQuoted(std::string& out, std::string_view text, BarRule bars, size_t limit) {
    // Writes text in the form LexString reads, with a bar escaped on request so that it does not
    // start an evaluator. The limit applies to the whole of out, not just this piece, and is
    // tested before each character, so an escape or the closing quote can exceed it slightly. On
    // false the text is cut off with no closing quote.
    out += '"';
    for (char c : text) {
        if (out.size() >= limit) return false;
        if (c == '\r') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\' || (c == '|' && bars == BarRule::Escape)) out += '\\';
        out += c;
    }
    out += '"';
    return true;
}

// Nested lists recurse with the same buffer and limit, and a false result passes straight up,
// leaving every open bracket unclosed. The limit is tested before each element, so a short one may
// still run past it.
bool RenderListValue(std::string& out, SX_List& list, AArrayRule aarrays, size_t limit) {
    out += '[';
    for (int32_t i = 0; i < list.Length(); ++i) {
        if (out.size() >= limit) return false;
        if (i) out += ", ";
        double number;
        // Numbers are taken directly by NumberAt; only the elements it declines are looked at
        // through Peek, where a null one is shown as an empty string.
        if (list.NumberAt(i, &number)) {
            out += ShortNumberText(number);
            continue;
        }
        const SX_Var* v = list.Peek(i);
        if (!v)
            RenderQuoted(out, "", BarRule::Escape);
        else if (v->IsNumber())
            out += ShortNumberText(v->number());
        else if (v->IsString()) {
            if (!RenderQuoted(out, v->text(), BarRule::Escape, limit)) return false;
        } else if (v->IsList()) {
            if (!RenderListValue(out, *v->list(), aarrays, limit)) return false;
        } else if (v->IsAArray() && aarrays == AArrayRule::Plain)
            out += SX_Format(MiscText(MiscMsg::AArrayElements), {v->aarray()->Count()});
        else if (v->IsAArray())
            RenderQuoted(out, SX_Format(MiscText(MiscMsg::AArrayElements), {v->aarray()->Count()}),
                         BarRule::Escape);
        else
            RenderQuoted(out, "?internal_err?", BarRule::Escape);
    }
    out += ']';
    return true;
}

namespace {

void RenderInto(std::string& out, const SX_ObjNode& node);

void RenderStringLiteral(std::string& out, std::string_view text) {
    RenderQuoted(out, text, BarRule::Escape);
}

// Shared by call arguments and list literals; an empty vector writes nothing, giving "f()" or
// "[]".
void RenderJoined(std::string& out, const std::vector<NodePtr>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ", ";
        RenderInto(out, *items[i]);
    }
}

void RenderInto(std::string& out, const SX_ObjNode& node) {
    // Every operator gets its own parentheses, so the text shows the grouping without precedence
    // rules: a+b*c gives (a + (b * c)). A unary node has no left child and comes out as ( - x).
    if (IsBinaryOperator(node.kind) || node.kind == NodeKind::Not || node.kind == NodeKind::Negate) {
        out += '(';
        if (node.left) RenderInto(out, *node.left);
        out += ' ';
        out += OperatorChar(node.kind);
        out += ' ';
        if (node.right) RenderInto(out, *node.right);
        out += ')';
        return;
    }
    switch (node.kind) {
    case NodeKind::UserCall:
        out += node.text;
        out += '(';
        RenderJoined(out, node.items);
        out += ')';
        return;
    case NodeKind::BuiltInCall:
        out += "BUILT_IN(";
        RenderJoined(out, node.items);
        out += ')';
        return;
    case NodeKind::Number:
        out += ShortNumberText(node.number);
        return;
    case NodeKind::String:
        RenderStringLiteral(out, node.text);
        return;
    case NodeKind::Name:
        out += node.text;
        return;
    case NodeKind::AArrayElement:
    case NodeKind::ListElement: {
        bool list = node.kind == NodeKind::ListElement;
        // The container is rendered first, so nested elements read in source order, as in x[1]{k}.
        RenderInto(out, *node.left);
        out += list ? '[' : '{';
        RenderInto(out, *node.right);
        out += list ? ']' : '}';
        return;
    }
    case NodeKind::ListLiteral:
        out += '[';
        RenderJoined(out, node.items);
        out += ']';
        return;
    case NodeKind::ListValue:
        if (node.list)
            RenderListValue(out, *node.list, AArrayRule::Literal);
        else
            out += "[]";
        return;
    default:
        out += SX_Format("(**INTERNAL ERR 0x%X**)", {int(node.kind)});
        return;
    }
}

} // namespace

// Shows the tree as built, not the source: constants folded by Reduce appear as their result, so
// 2+3 gives 5.
std::string RenderExpr(const SX_ObjNode& node) {
    std::string out;
    RenderInto(out, node);
    return out;
}
