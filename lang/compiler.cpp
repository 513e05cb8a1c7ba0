// The statement compiler: splitting a program text into statements and compiling each.
// Blocks are made by indentation alone; a statement after ";" is indented one more than its
// line's first statement. Lines end with CR, CR LF or LF.

#include "core/budget.h"
#include "core/messages.h"
#include "lang/flow.h"
#include "lang/parser.h"
#include "lang/program.h"
#include "lang/statement.h"

#include "core/charclass.h"

#include <algorithm>

namespace {

// What a statement of [length] characters becomes at most, about, once compiled: the statement
// and its trees, a dozen bytes or so for each character.
size_t CompiledBytes(size_t length) {
    constexpr size_t kTreeBytesPerCharacter = 16;
    return sizeof(SX_Statement) + length * kTreeBytesPerCharacter;
}

// Longest keyword text quoted in "cannot understand" before it is cut with "...".
constexpr size_t kQuotedWordLength = 13;

// Length of the line end at [i] (CR LF counts as one line end of two characters).
size_t LineEndLength(std::string_view text, size_t i) {
    // The caller must already know that [i] is a line end. A CR at the very end of the text counts
    // as one character.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return 2;
    return 1;
}

// Accepts "x" and "x = 5", but not "a[1] = 5" or a call. Local and Function declarations share
// this rule.
bool IsPlainParameter(const SX_ObjNode& n) {
    return n.kind == NodeKind::Name ||
           (n.kind == NodeKind::Equal && n.left && n.left->kind == NodeKind::Name);
}

} // namespace

SX_SourceRange SourceRangeOf(const SX_Statement& statement) {
    SX_SourceRange range;
    if (statement.owner && statement.owner->sourceName) range.sourceName = *statement.owner->sourceName;
    // From the first character after the indentation: typing over the selection keeps the
    // statement in its block.
    range.from = std::max(statement.sourceOffset, statement.codeOffset);
    range.to = statement.sourceOffset + statement.sourceLength;
    range.line = statement.firstLine;
    return range;
}

int SX_Statement::Compile(const CmdTable& commands, std::string_view text,
                          std::optional<int> givenIndentation, bool afterSemicolon) {
    auto fail = [&](std::string message) {
        errorText = std::move(message);
        return kCompileFailed;
    };
    if (size_t(sourceLength) > kMaxLength) return fail(CompileText(CompileErr::LongLine));
    std::string line(text.substr(size_t(sourceOffset), size_t(sourceLength)));

    // A backslash before a line end continues the statement: the mark becomes blanks.
    int marks = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != '\\' || !IsLineEnd(line[i + 1])) continue;
        if (++marks > kMaxContinuations)
            return fail(CompileText(CompileErr::Continuations, {kMaxContinuations + 1}));
        size_t n = 1 + LineEndLength(line, i + 1);
        for (size_t k = 0; k < n; ++k)
            line[i + k] = ' ';
    }

    size_t first = 0;
    while (first < line.size() && IsBlank(line[first]))
        ++first;
    indentation = givenIndentation ? *givenIndentation : int(first);
    codeOffset = sourceOffset + int(first);
    if (first == line.size()) {
        opcode = Opcode::Blank;
        return kCompileOk;
    }

    size_t wordEnd = first;
    while (wordEnd < line.size() && IsNameChar(line[wordEnd]))
        ++wordEnd;
    size_t after = wordEnd;
    while (after < line.size() && IsBlank(line[after]))
        ++after;
    bool keywordWord = wordEnd > first && (wordEnd == line.size() || IsBlank(line[wordEnd])) &&
                       (after == line.size() || line[after] != '=');

    if (keywordWord) {
        std::string_view word(line.data() + first, wordEnd - first);
        SX_KeywordLookup found = commands.FindKeyword(word);
        if (found.status == SX_KeywordLookup::Status::Ambiguous)
            return fail(CompileText(CompileErr::Ambiguous, {found.first, found.second}));
        if (found.status == SX_KeywordLookup::Status::NotFound) {
            // Not a keyword, but the line may still be an assignment or a call: "x + 1 = 2"
            // is a bad assignment rather than an unknown word.
            auto root = std::make_unique<SX_ObjNode>();
            if (ParseString(*root, line, commands).empty() &&
                (root->kind == NodeKind::Equal || root->IsCall()))
                return CompileExpression(std::move(root));
            std::string shown = word.size() >= kQuotedWordLength
                                    ? std::string(word.substr(0, kQuotedWordLength)) + "..."
                                    : std::string(word);
            suggestion = commands.SuggestKeyword(word);
            return fail(CompileText(CompileErr::CannotUnderstand, {shown}));
        }
        opcode = found.opcode();
        compound = found.entry->compound;
        if (afterSemicolon && found.entry->compound)
            return fail(CompileText(CompileErr::CompoundAfterSemicolon, {found.first}));
        args.clear();
        if (after < line.size()) {
            auto root = std::make_unique<SX_ObjNode>();
            if (std::string error = ParseString(*root, std::string_view(line).substr(after), commands);
                !error.empty())
                return fail(std::move(error));
            if (root->kind == NodeKind::CommaList)
                args = std::move(root->items);
            else
                args.push_back(std::move(root));
        }
        if (opcode == Opcode::Local) {
            if (args.empty()) return fail(CompileText(CompileErr::LocalEmpty));
            for (const NodePtr& a : args)
                if (!IsPlainParameter(*a)) return fail(CompileText(CompileErr::LocalArgument));
            auto declarations = std::make_unique<SX_ObjNode>();
            declarations->kind = NodeKind::LocalDecl;
            declarations->items = std::move(args);
            for (const NodePtr& item : declarations->items)
                declarations->hasCall |= item->hasCall;
            args.clear();
            args.push_back(std::move(declarations));
            return kCompileOk;
        }
        if (!found.ArgCountAllowed(int(args.size())))
            return fail(CompileText(CompileErr::ArgumentCount, {found.first, int(args.size())}));
        return kCompileOk;
    }

    auto root = std::make_unique<SX_ObjNode>();
    if (std::string error = ParseString(*root, line, commands); !error.empty()) return fail(std::move(error));
    return CompileExpression(std::move(root));
}

// Turns a parsed line into an Assign or a Call and refuses the rest. Only a name or an element of
// an array or list may stand on the left, so "x + 1 = 2" parses as Equal but fails here.
int SX_Statement::CompileExpression(NodePtr root) {
    if (root->kind == NodeKind::Equal) {
        NodeKind left = root->left->kind;
        if (left != NodeKind::Name && left != NodeKind::AArrayElement && left != NodeKind::ListElement) {
            errorText = CompileErrorText(CompileErr::NotAnAssignment);
            return kCompileFailed;
        }
        opcode = Opcode::Assign;
        args.clear();
        // Both sides are moved out of the Equal node, which is then dropped: args[0] is the target
        // and args[1] the value.
        args.push_back(std::move(root->left));
        args.push_back(std::move(root->right));
        return kCompileOk;
    }
    if (root->IsCall()) {
        opcode = Opcode::Call;
        args.clear();
        args.push_back(std::move(root));
        return kCompileOk;
    }
    errorText = CompileErrorText(CompileErr::CannotUnderstandLine);
    return kCompileFailed;
}

namespace {

// One statement's extent in the text, as the splitter finds it.
struct StatementScan {
    size_t end = 0;        // where the statement stops (its ";" or line end, or the text's end)
    size_t contentEnd = 0; // the comment start, or end
    size_t next = 0;       // where the next statement begins
    bool blank = true;
    bool endsLine = false; // stopped at a line end (not a ";")
    int continuations = 0; // line ends inside the statement
};

// Finds where the statement beginning at [start] ends, without parsing it. Backslashes are handled
// before all else, then line ends, then ";", and quotes and comments last; that order decides
// which character wins.
StatementScan ScanStatement(std::string_view text, size_t start) {
    StatementScan scan;
    bool inString = false;
    size_t commentStart = std::string_view::npos;
    size_t i = start;
    while (i < text.size()) {
        char c = text[i];
        bool beforeComment = commentStart == std::string_view::npos;
        if (c == '\\') {
            if (i + 1 >= text.size()) {
                if (beforeComment) scan.blank = false;
                ++i;
                continue;
            }
            char escaped = text[i + 1];
            if (IsLineEnd(escaped)) {
                // This also applies inside a comment: commentStart stays set, so the continued
                // line belongs to the comment as well.
                ++scan.continuations;
                if (beforeComment) scan.blank = false;
                i += 1 + LineEndLength(text, i + 1);
                continue;
            }
            if (beforeComment && !IsBlank(escaped)) scan.blank = false;
            // Skipping both characters keeps an escaped quote from closing its string and an
            // escaped ";" from ending the statement.
            i += 2;
            continue;
        }
        // A line end stops the statement even inside an open string, so a missing quote cannot
        // swallow the lines below.
        if (IsLineEnd(c)) {
            scan.end = i;
            scan.next = i + LineEndLength(text, i);
            scan.endsLine = true;
            break;
        }
        if (c == ';' && !inString && beforeComment) {
            scan.end = i;
            scan.next = i + 1;
            break;
        }
        if (beforeComment) {
            if (c == '"') {
                inString = !inString;
                scan.blank = false;
            } else if (!inString && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
                // Scanning goes on after the comment starts, because the statement still ends only
                // at its line end; a ";" in the comment no longer splits.
                commentStart = i;
            } else if (!IsBlank(c)) {
                scan.blank = false;
            }
        }
        ++i;
    }
    if (i >= text.size()) scan.end = scan.next = text.size();
    scan.contentEnd = commentStart != std::string_view::npos ? commentStart : scan.end;
    return scan;
}

// Puts the message on the statement and makes it the program's error position through its index.
void SetError(SX_Program& program, SX_Statement& statement, std::string message) {
    statement.errorText = std::move(message);
    program.status = ProgramStatus::CompileError;
    program.errorIndex = statement.index;
}

std::string NoBodyText() {
    return CompileErrorText(CompileErr::NoBody);
}

void ProcessDefinitions(SX_Environment& env, SX_Program& program);

} // namespace

void CompileText(SX_Environment& env, SX_Program& program, std::string_view text, bool definitions,
                 std::span<const SX_UnmappedCharacter> unmapped) {
    program.statements.clear();
    program.status = ProgramStatus::Good;
    program.errorIndex = -1;
    size_t pos = 0;
    int lineEnds = 0;        // line ends before pos
    bool lineStart = true;   // pos begins a physical line
    int lineFirstIndent = 0; // indentation of the current line's first statement
    while (pos < text.size()) {
        StatementScan scan = ScanStatement(text, pos);
        if (!scan.blank) {
            // Charged as the program grows, so the budget of a run that compiles (exec(), the
            // libraries it loads) measures what the text really takes; the refusal has raised
            // the run's error, and the text is left uncompiled.
            if (!ChargeGrowth(CompiledBytes(scan.contentEnd - pos))) {
                program.status = ProgramStatus::CompileError;
                return;
            }
            auto statement = std::make_unique<SX_Statement>();
            statement->firstLine = lineEnds + 1;
            statement->lineNumber = lineEnds + scan.continuations;
            statement->sourceOffset = int(pos);
            statement->sourceLength = int(scan.contentEnd - pos);
            std::optional<int> given;
            if (!lineStart) given = lineFirstIndent + 1;
            int rc = statement->Compile(env.commands, text, given, !lineStart);
            if (lineStart) lineFirstIndent = statement->indentation;
            SX_Statement& added = *statement;
            // A character the file had and the code page lacks, in this statement (not in a
            // comment): named, rather than whatever its "?" would make of the statement. The
            // characters are in the text's order, so the walk past them is done once.
            while (!unmapped.empty() && unmapped.front().offset < pos)
                unmapped = unmapped.subspan(1);
            if (!unmapped.empty() && unmapped.front().offset < scan.contentEnd) {
                program.Add(std::move(statement));
                SetError(program, added, UnmappedCharacterText(unmapped.front().character));
                return;
            }
            if (rc != kCompileOk) {
                program.Add(std::move(statement));
                SetError(program, added, added.errorText);
                return;
            }
            if (added.opcode != Opcode::Blank) {
                program.Add(std::move(statement));
                if (program.Count() >= 2) {
                    SX_Statement& previous = program.At(program.Count() - 2);
                    if (previous.IsCompound() && previous.indentation >= added.indentation) {
                        SetError(program, previous, NoBodyText());
                        return;
                    }
                }
            }
        }
        // A blank first statement (a line starting with ";") still ends the line's start.
        lineStart = false;
        lineEnds += scan.continuations;
        if (scan.endsLine) {
            ++lineEnds;
            lineStart = true;
        }
        pos = scan.next;
    }
    if (program.Count() > 0 && program.At(program.Count() - 1).IsCompound()) {
        SetError(program, program.At(program.Count() - 1), NoBodyText());
        return;
    }
    if (definitions) ProcessDefinitions(env, program);
    if (program.status != ProgramStatus::CompileError) LinkProgram(env, program);
}

namespace {

bool ReadLibrary(SX_Environment& env, SX_Program& program, SX_Statement& statement) {
    if (statement.args.size() != 1 || statement.args[0]->kind != NodeKind::String) {
        SetError(program, statement, CompileErrorText(CompileErr::LibraryBadName));
        return false;
    }
    LibraryStatus status = LoadLibraryFile(env, statement.args[0]->text, SourceFolder(program.sourceName));
    switch (status) {
    case LibraryStatus::Loaded:
        return true;
    case LibraryStatus::Missing:
        SetError(program, statement, CompileErrorText(CompileErr::LibraryMissing));
        return false;
    case LibraryStatus::Unreadable:
        SetError(program, statement, "The Library file exists, but it could not be read.");
        return false;
    case LibraryStatus::HasErrors:
        SetError(program, statement, CompileErrorText(CompileErr::LibraryHasErrors));
        return false;
    case LibraryStatus::NotOnlyFunctions:
        SetError(program, statement, CompileErrorText(CompileErr::LibraryNotOnlyFunctions));
        return false;
    case LibraryStatus::TooDeep:
        SetError(program, statement, LibraryTooDeepText());
        return false;
    }
    ShowInternalError("SX_Program::ReadLibrary: Unexpected status %ld", {int(status)});
}

// Checks a Function statement's declaration; false after setting the error on it.
bool CheckDeclaration(SX_Program& program, SX_Statement& statement) {
    // The order of the tests picks the message: "Function sqrt(x)" is reported as redefining a
    // built-in, while "Function foo" without parentheses lacks its argument list.
    const SX_ObjNode* decl = statement.args.size() == 1 ? statement.args[0].get() : nullptr;
    if (decl && decl->kind == NodeKind::BuiltInCall) {
        SetError(program, statement, CompileErrorText(CompileErr::RedefinedBuiltIn));
        return false;
    }
    if (!decl || decl->kind != NodeKind::UserCall) {
        SetError(program, statement, CompileErrorText(CompileErr::FunctionNoArgList));
        return false;
    }
    for (const NodePtr& p : decl->items) {
        if (!IsPlainParameter(*p) && p->kind != NodeKind::Indirect) {
            SetError(program, statement, CompileErrorText(CompileErr::IllegalFunctionArgument));
            return false;
        }
    }
    return true;
}

void ProcessDefinitions(SX_Environment& env, SX_Program& program) {
    bool any = false;
    for (auto& s : program.statements)
        any |= s->opcode == Opcode::Function || s->opcode == Opcode::Library;
    if (!any) return;
    int i = 0;
    while (i < program.Count()) {
        SX_Statement& s = program.At(i);
        if (s.opcode == Opcode::Library) {
            if (!ReadLibrary(env, program, s)) return;
            program.statements[size_t(i)].reset();
            ++i;
            continue;
        }
        if (s.opcode != Opcode::Function) {
            ++i;
            continue;
        }
        if (!CheckDeclaration(program, s)) return;
        int end = i + 1;
        while (end < program.Count() && program.At(end).indentation > s.indentation)
            ++end;
        for (int k = i + 1; k < end; ++k) {
            SX_Statement& inner = program.At(k);
            if (inner.opcode == Opcode::Library) {
                SetError(program, inner, CompileErrorText(CompileErr::LibraryInsideFunction));
                return;
            }
            if (inner.opcode == Opcode::Function) {
                SetError(program, inner, CompileErrorText(CompileErr::NestedFunction));
                return;
            }
        }
        auto function = std::make_unique<SX_Program>(program.sourceName);
        const SX_ObjNode& declaration = *s.args[0];
        std::string name = declaration.text;
        uint32_t hash = declaration.hash;
        for (int k = i; k < end; ++k)
            function->Add(std::move(program.statements[size_t(k)]));
        LinkProgram(env, *function);
        // Replaces an earlier definition; a running one stays alive until its call ends.
        ++env.functionsVersion;
        env.functions.Put(name, hash, SX_Var::MakeInternal(VarTag::Function, std::move(function)).release(),
                          Ownership::Owned, Replace::Destroy);
        i = end;
    }
    program.Compact();
}

} // namespace
