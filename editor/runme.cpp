// Splitting a RunMe command into a program and its arguments.

#include "editor/runme.h"

#include "platform/desktop/textcodec.h"

// For "//RunMe: edit %\n" this gives "edit %". The marker holds no line end, so once it matches,
// lineEnd is at least its size and the subtraction cannot wrap.
std::optional<QString> RunMeCommand(std::string_view text) {
    const size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd == std::string_view::npos || !text.starts_with(kRunMeMarker)) return std::nullopt;
    return TextToQString(text.substr(kRunMeMarker.size(), lineEnd - kRunMeMarker.size()),
                         SX_CodePage::Source);
}

std::optional<SX_CommandLine> SplitRunMeCommand(const QString& command, const QString& path) {
    QStringList words;
    QString word;
    // Tells an empty quoted word from no word: in `edit ""` the quotes add no character, yet an
    // empty argument must be passed.
    bool inWord = false;
    enum class Quote { None, Single, Double } quote = Quote::None;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command[i];
        // Tested before the quotes, so "%" is replaced inside them too. Outside quotes, "\%" gives
        // a plain percent sign, because the backslash branch takes the next character itself.
        if (c == u'%') {
            word += path;
            inWord = true;
            continue;
        }
        if (quote == Quote::Single) {
            if (c == u'\'')
                quote = Quote::None;
            else
                word += c;
            continue;
        }
        if (quote == Quote::Double) {
            // Inside double quotes a backslash protects only what a shell lets it protect.
            if (c == u'\\' && i + 1 < command.size() && QStringView(u"\"\\$`").contains(command[i + 1])) {
                word += command[++i];
            } else if (c == u'"') {
                quote = Quote::None;
            } else {
                word += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t') {
            // Without the test, each further blank in a row would add an empty word.
            if (inWord) words.append(word);
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\'') {
            quote = Quote::Single;
        } else if (c == u'"') {
            quote = Quote::Double;
        } else if (c == u'\\') {
            // A backslash at the very end protects nothing and is dropped.
            if (i + 1 < command.size()) word += command[++i];
        } else {
            word += c;
        }
    }
    if (quote != Quote::None) return std::nullopt;
    if (inWord) words.append(word);
    // A quoted empty first word, as in `"" x`, names no program either.
    if (words.isEmpty() || words.front().isEmpty()) return std::nullopt;
    SX_CommandLine line;
    line.program = words.takeFirst();
    line.arguments = words;
    return line;
}
