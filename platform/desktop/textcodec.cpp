// Conversion between 8-bit program text and QString.

#include "platform/desktop/textcodec.h"

#include "core/codepage.h"

namespace {

char16_t CodePointOf(unsigned char byte, SX_CodePage page) {
    if (page == SX_CodePage::Source)
        for (const SX_OperatorSymbol& s : kOperatorSymbols)
            if (s.byte == byte) return s.symbol;
    return char16_t(WesternCodePoint(byte));
}

// The byte of [unit], or -1 when the code page has none.
int ByteOf(char16_t unit, SX_CodePage page) {
    if (page == SX_CodePage::Source) {
        for (const SX_OperatorSymbol& s : kOperatorSymbols) {
            if (s.symbol == unit) return s.byte;
            // The byte shows its symbol, so its Western character has no byte of its own here.
            if (s.byte == unit) return -1;
        }
    }
    return WesternByte(unit);
}

} // namespace

QString TextToQString(std::string_view bytes, SX_CodePage page) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        out[i] = QChar(CodePointOf((unsigned char)bytes[i], page));
    return text;
}

std::string TextFromQString(const QString& text, SX_CodePage page, size_t* replaced) {
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    size_t missing = 0;
    for (QChar c : text) {
        int byte = ByteOf(c.unicode(), page);
        if (byte < 0) ++missing;
        bytes.push_back(byte < 0 ? '?' : char(byte));
    }
    if (replaced) *replaced = missing;
    return bytes;
}
