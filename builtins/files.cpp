// Files of a running program: openFile, readFile, writeFile, writeFileNow and closeFile.
//
// A file is known by its handle in the run's open-files table. A handle argument must be
// written as a variable or an element, so that closing (closeFile, or readFile at the end of
// the file) can set it to 0; the value it names is found once, with its index or key
// evaluated once, and kept only while no user code runs. Files are written with line feeds
// only, and reading accepts CR LF as well as LF.

#include "builtins/args.h"
#include "builtins/handlers.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "core/wholefile.h"
#include "engine/runstate.h"
#include "lang/eval.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// Longest piece of a line that one readFile returns; a longer line comes in pieces.
constexpr size_t kMaxLinePiece = 398;

struct OpenMode {
    std::string_view argument;
    int flags; // of open(2)
    const char* stdioMode;
};

constexpr OpenMode kOpenModes[] = {
    {">", O_WRONLY | O_CREAT | O_TRUNC, "w"},
    {">>", O_WRONLY | O_CREAT | O_APPEND, "a"},
    {"<", O_RDONLY, "r"},
};

// ---------------------------------------------------------------- handles

// A checked handle argument: the value that holds it and the open file it names.
struct HandleArg {
    SX_Var* holder = nullptr;
    int32_t handle = 0;
    std::FILE* file = nullptr;
};

// The value that the handle expression [node] names, found without creating anything; null
// after an error was recorded.
SX_Var* FindHandleHolder(SX_RunState& run, const SX_ObjNode& node) {
    SX_Var* v = nullptr;
    if (node.kind == NodeKind::Name) {
        v = run.ValueOf(node.symbol);
    } else if (!peekElement(run, node, &v)) {
        return nullptr;
    }
    if (v && (v->IsNumber() || v->IsString())) return v;
    // Missing, or a list or an array: evaluating reports it as for any other expression.
    double ignored;
    if (EvalNumber(run, node, &ignored)) RaiseBuiltInError(run, RunErr::BadHandle);
    return nullptr;
}

// The handle check shared by readFile, writeFile, writeFileNow and closeFile: the form of the
// expression first, then its value, which must name an open file exactly.
[[nodiscard]] bool EvalHandleArg(SX_RunState& run, const SX_ObjNode& node, HandleArg* out) {
    if (node.kind != NodeKind::Name && node.kind != NodeKind::ListElement &&
        node.kind != NodeKind::AArrayElement) {
        RaiseBuiltInError(run, RunErr::HandleForm);
        return false;
    }
    out->holder = FindHandleHolder(run, node);
    if (!out->holder) return false;
    double value = out->holder->IsNumber() ? out->holder->number() : TextToNumber(out->holder->text());
    double whole = std::trunc(value);
    out->handle = whole >= 1 && whole <= double(INT32_MAX) ? int32_t(whole) : 0;
    out->file = out->handle ? run.openFiles.Find(out->handle) : nullptr;
    if (out->file) return true;
    RaiseBuiltInError(run, RunErr::BadHandle);
    return false;
}

// Closes the file of [h] and sets the value that held its handle to 0.
[[nodiscard]] bool CloseHandle(SX_RunState& run, const HandleArg& h) {
    if (!run.openFiles.Close(h.handle)) {
        RaiseBuiltInError(run, RunErr::FileIo);
        return false;
    }
    h.holder->SetNumber(0);
    return true;
}

// ---------------------------------------------------------------- reading

enum class ReadStatus { Piece, Nothing, Error };

// After a full piece: a line end that follows at once belongs to it, so that a line of exactly
// the piece length comes back whole and only longer lines come in pieces.
void TakeLineEnd(std::FILE* file, std::string* piece) {
    int c = std::getc(file);
    if (c == '\n') {
        piece->push_back('\n');
    } else if (c == '\r') {
        piece->push_back('\r');
        int d = std::getc(file);
        if (d == '\n')
            piece->push_back('\n');
        else if (d != EOF)
            std::ungetc(d, file);
    } else if (c != EOF) {
        std::ungetc(c, file);
    }
}

// Reads up to and including the next line feed, at most kMaxLinePiece bytes before it.
ReadStatus ReadLinePiece(std::FILE* file, std::string* piece) {
    int c;
    while ((c = std::getc(file)) != EOF) {
        piece->push_back(char(c));
        if (c == '\n') return ReadStatus::Piece;
        if (piece->size() == kMaxLinePiece) {
            TakeLineEnd(file, piece);
            return ReadStatus::Piece;
        }
    }
    if (!piece->empty()) return ReadStatus::Piece;
    return std::ferror(file) ? ReadStatus::Error : ReadStatus::Nothing;
}

// A line as the language holds text: it ends at a zero byte, without its line end.
void TrimLine(std::string* line) {
    if (size_t zero = line->find('\0'); zero != std::string::npos) line->resize(zero);
    while (!line->empty() && (line->back() == '\r' || line->back() == '\n'))
        line->pop_back();
}

} // namespace

bool BI_openFile(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    SX_TextArg name, mode;
    if (!EvalTextArg(run, *args[0], args.subspan(1), &name) || !EvalTextArg(run, *args[1], {}, &mode))
        return false;
    const OpenMode* open = std::find_if(std::begin(kOpenModes), std::end(kOpenModes),
                                        [&](const OpenMode& m) { return m.argument == mode.text(); });
    if (open == std::end(kOpenModes)) return RaiseBuiltInError(run, RunErr::OpenMode, {mode.text()});
    if (name.text().empty()) return RaiseBuiltInError(run, RunErr::FileIo);
    // A pipe or a device could hold the run in the open or never end: only regular files open.
    const int fd = OpenRegularFile(name.text(), open->flags);
    if (fd < 0) return RaiseBuiltInError(run, RunErr::FileIo);
    std::FILE* file = ::fdopen(fd, open->stdioMode);
    if (!file) {
        ::close(fd);
        return RaiseBuiltInError(run, RunErr::FileIo);
    }
    return ReturnNumber(out, run.openFiles.Add(file));
}

bool BI_readFile(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    HandleArg h;
    if (!EvalHandleArg(run, *args[0], &h)) return false;
    std::string line;
    ReadStatus status = ReadLinePiece(h.file, &line);
    if (status == ReadStatus::Error) return RaiseBuiltInError(run, RunErr::FileIo);
    // The end: nothing was left, or the last line had no line feed.
    bool atEnd = status == ReadStatus::Nothing || std::feof(h.file);
    TrimLine(&line);
    if (atEnd && !CloseHandle(run, h)) return false;
    return ReturnText(out, std::move(line));
}

namespace {

// ---------------------------------------------------------------- writing and closing

enum class Flush { No, Yes };

[[nodiscard]] bool WriteText(SX_RunState& run, std::span<const NodePtr> args, Flush flush, SX_Value& out) {
    HandleArg h;
    if (!EvalHandleArg(run, *args[0], &h)) return false;
    std::string text;
    if (!EvalString(run, *args[1], &text)) return false;
    // The text may call a function that closed the file meanwhile.
    std::FILE* file = run.openFiles.Find(h.handle);
    if (!file) return RaiseBuiltInError(run, RunErr::BadHandle);
    // String literals hold their line breaks as carriage returns.
    std::replace(text.begin(), text.end(), '\r', '\n');
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && !std::ferror(file);
    if (written && flush == Flush::Yes) written = std::fflush(file) == 0;
    if (!written) return RaiseBuiltInError(run, RunErr::BadHandle);
    return ReturnNumber(out, 0);
}

} // namespace

bool BI_writeFile(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return WriteText(run, args, Flush::No, out);
}

bool BI_writeFileNow(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    return WriteText(run, args, Flush::Yes, out);
}

bool BI_closeFile(SX_RunState& run, const SX_BuiltIn&, std::span<const NodePtr> args, SX_Value& out) {
    HandleArg h;
    if (!EvalHandleArg(run, *args[0], &h) || !CloseHandle(run, h)) return false;
    return ReturnNumber(out, 0);
}
