#include "core/messages.h"

#include "core/catalogue_data.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

namespace {

std::span<const sx::catalogue::CatalogueText> SectionTable(std::string_view section, bool* known) {
    using namespace sx::catalogue;
    *known = true;
    // Compared in the catalogue's own order of precedence.
    if (section == kSectionCompileErrors) return {kCompileErrors, kCompileErrorsCount};
    if (section == kSectionMisc) return {kMisc, kMiscCount};
    if (section == kSectionWindows) return {kWindows, kWindowsCount};
    if (section == kSectionRunTimeErrors) return {kRunTimeErrors, kRunTimeErrorsCount};
    *known = false;
    return {};
}

std::mutex s_reporterMutex;
InternalErrorReporter s_reporter;

// The installed translation by section and index. The run thread looks texts up while the user
// interface may install another language: each lookup takes the table under the lock, and a
// replaced table lives on until its last reader is done.
using Translations = std::map<std::pair<std::string, int>, std::string, std::less<>>;
std::mutex s_translationMutex;
std::shared_ptr<const Translations> s_translations;

std::shared_ptr<const Translations> InstalledTranslations() {
    std::lock_guard lock(s_translationMutex);
    return s_translations;
}

constexpr std::string_view kSections[] = {kSectionMisc, kSectionWindows, kSectionCompileErrors,
                                          kSectionRunTimeErrors};

} // namespace

std::string EnglishResource(std::string_view section, int index) {
    bool known = false;
    auto table = SectionTable(section, &known);
    if (!known) ShowInternalError("STRnResource bad param");
    for (const auto& entry : table)
        if (entry.index == index) return entry.text;
    return {};
}

std::string STRnResource(std::string_view section, int index) {
    std::string english = EnglishResource(section, index);
    if (const std::shared_ptr<const Translations> translated = InstalledTranslations()) {
        const auto found = translated->find(std::pair<std::string, int>(section, index));
        if (found != translated->end()) return found->second;
    }
    return english;
}

std::vector<std::string> FormatConversions(std::string_view format) {
    std::vector<std::string> conversions;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // Up to and with the conversion letter; the length modifiers belong to the conversion.
        size_t j = i + 1;
        while (j < format.size() && format[j] != '%' &&
               !(std::isalpha(static_cast<unsigned char>(format[j])) && format[j] != 'l' && format[j] != 'h'))
            ++j;
        j = std::min(j, format.size() - 1);
        conversions.emplace_back(format.substr(i, j - i + 1));
        i = j;
    }
    return conversions;
}

int SetCatalogueTranslator(const CatalogueTranslator& translate) {
    std::shared_ptr<Translations> table;
    if (translate) {
        table = std::make_shared<Translations>();
        for (std::string_view section : kSections) {
            bool known = false;
            for (const auto& entry : SectionTable(section, &known)) {
                std::string text = translate(section, entry.index, entry.text);
                if (!text.empty() && FormatConversions(text) == FormatConversions(entry.text))
                    table->emplace(std::pair<std::string, int>(section, entry.index), std::move(text));
            }
        }
    }
    const int count = table ? int(table->size()) : 0;
    std::lock_guard lock(s_translationMutex);
    s_translations = std::move(table);
    return count;
}

void SetInternalErrorReporter(InternalErrorReporter reporter) {
    std::lock_guard lock(s_reporterMutex);
    s_reporter = std::move(reporter);
}

void ShowInternalError(std::string_view fmt, std::initializer_list<SX_FmtArg> args) {
    std::string text = SX_Format("INTERNAL ERROR:\n%s", {SX_Format(fmt, args)});
    InternalErrorReporter reporter;
    {
        // Copied under the lock but called after its release, so a reporter that itself calls
        // SetInternalErrorReporter does not deadlock.
        std::lock_guard lock(s_reporterMutex);
        reporter = s_reporter;
    }
    if (reporter) {
        reporter(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
    }
    std::abort();
}

SX_Exception::SX_Exception(std::string_view code) {
    // Bytes past the fourth are dropped and unused ones stay zero: "RRE" keeps one zero byte,
    // while "NION" fills the array and Code() stops at its end.
    for (size_t i = 0; i < m_code.size() && i < code.size(); ++i)
        m_code[i] = code[i];
}

std::string SX_Exception::Code() const {
    std::string code;
    for (char c : m_code) {
        if (c == 0) break;
        code.push_back(c);
    }
    return code;
}

void ShowExceptionError(const SX_Exception& e) {
    ShowInternalError("Internal Scribbix Error -- code '%s'", {e.Code()});
}
