#pragma once
// Program text is 8-bit bytes in the Western code page (Latin-1 with printable characters in
// 0x80..0x9F); it becomes a QString here and nowhere else.

#include <QString>

#include <string>
#include <string_view>

// The characters the bytes stand for. The source view shows the four bytes that the language
// reads as operators by their symbols (0xAD as U+2260, 0xB2 as U+2264, 0xB3 as U+2265, 0xB9 as
// U+03C0); everywhere else they keep their Western code page characters.
enum class SX_CodePage { Western, Source };

// The Unicode text of the 8-bit [bytes].
QString TextToQString(std::string_view bytes, SX_CodePage page = SX_CodePage::Western);

// The 8-bit text of [text]; characters the code page lacks become '?', and [replaced] (when
// given) receives how many did.
std::string TextFromQString(const QString& text, SX_CodePage page = SX_CodePage::Western,
                            size_t* replaced = nullptr);
