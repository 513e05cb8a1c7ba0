#pragma once
// Program text is 8-bit bytes in the Western code page (Latin-1 with printable characters in
// 0x80..0x9F); it becomes a QString here and nowhere else.

#include <QString>

#include <string>
#include <string_view>

// The Unicode text of the 8-bit [bytes].
QString TextToQString(std::string_view bytes);

// The 8-bit text of [text]; characters the code page lacks become '?'.
std::string TextFromQString(const QString& text);
