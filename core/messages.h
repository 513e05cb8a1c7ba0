#pragma once
// The message catalogue, internal errors and the exception of the frame containers.
//
// Mistakes in a user's program are catalogue messages, never exceptions. Only an impossible
// state is an internal error: it is reported once through the installed reporter and the
// process ends.

#include "core/format.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Catalogue sections by their exact names.
inline constexpr std::string_view kSectionMisc = "Misc";
inline constexpr std::string_view kSectionWindows = "Windows";
inline constexpr std::string_view kSectionCompileErrors = "Compile Errors";
inline constexpr std::string_view kSectionRunTimeErrors = "Run Time Errors";

// The catalogue's texts by name, one enum per section; the value is the text's fixed index.
enum class MiscMsg : int {
#define SX_MISC(name, index, text) name = index,
#include "core/catalogue.def"
};
enum class WindowsMsg : int {
#define SX_WINDOWS(name, index, text) name = index,
#include "core/catalogue.def"
};
enum class CompileErr : int {
#define SX_COMPILE_ERR(name, index, text) name = index,
#include "core/catalogue.def"
};
enum class RunErr : int {
#define SX_RUN_ERR(name, index, text) name = index,
#include "core/catalogue.def"
};

// The text of [section] at the 1-based [index]; empty when the index has no text. An unknown
// section is the internal error "STRnResource bad param". The text is the installed
// translation's, when there is one (see SetCatalogueTranslator), else the English one.
std::string STRnResource(std::string_view section, int index);

// The English text of [section] at [index], whatever translation is installed.
std::string EnglishResource(std::string_view section, int index);

// The catalogue in another language, for what the user interface shows; the headless tools
// install none. A translation is asked for every text once, when it is installed, and kept
// only when it has the English text's conversions in the same order ("%s", "%ld", "%%", ...):
// it then fills exactly the same arguments, so a translated message never changes what a
// program does. It returns "" for a text it does not translate: the English one stays.
using CatalogueTranslator =
    std::function<std::string(std::string_view section, int index, std::string_view english)>;
// Installs [translate], replacing the one before; an empty one goes back to English. Answers
// how many texts were translated.
int SetCatalogueTranslator(const CatalogueTranslator& translate);

// The conversions of [format], in order, "%%" included: what must agree between a text and
// its translation.
std::vector<std::string> FormatConversions(std::string_view format);

// The text of a named catalogue entry.
inline std::string MiscText(MiscMsg m) {
    return STRnResource(kSectionMisc, static_cast<int>(m));
}
inline std::string WindowsText(WindowsMsg m) {
    return STRnResource(kSectionWindows, static_cast<int>(m));
}
inline std::string CompileErrorText(CompileErr e) {
    return STRnResource(kSectionCompileErrors, static_cast<int>(e));
}
inline std::string RunTimeErrorText(RunErr e) {
    return STRnResource(kSectionRunTimeErrors, static_cast<int>(e));
}

// A compile or run-time error's text with [args] filling its placeholders in order.
inline std::string CompileText(CompileErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return SX_Format(CompileErrorText(e), args);
}
inline std::string RunText(RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return SX_Format(RunTimeErrorText(e), args);
}

// Shows "INTERNAL ERROR:\n<text>" through the reporter and ends the process.
[[noreturn]] void ShowInternalError(std::string_view fmt, std::initializer_list<SX_FmtArg> args = {});

// Receives the full internal-error text; the IDE shows a modal box, tools print it. The
// process aborts when the reporter returns.
using InternalErrorReporter = std::function<void(const std::string&)>;
void SetInternalErrorReporter(InternalErrorReporter reporter);

// Thrown by the containers of picture frames (and by a failed call as "RRE"); holds a
// four-byte code without a terminator.
class SX_Exception {
public:
    explicit SX_Exception(std::string_view code);
    std::string Code() const; // the code up to its first zero byte
    bool Is(std::string_view code) const { return Code() == code; }

private:
    std::array<char, 4> m_code{};
};

// Reports a caught SX_Exception as "Internal Scribbix Error -- code '%s'" and ends the process.
[[noreturn]] void ShowExceptionError(const SX_Exception& e);
