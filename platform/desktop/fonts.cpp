// Font resolution on Qt.
//
// QFont::exactMatch() is false for faces that the font configuration substitutes on purpose
// ("Courier New" drawn with a metric-compatible face), so existence is decided by comparing what
// a name resolves to with what a name that cannot exist resolves to.

#include "platform/desktop/qtfont.h"

#include "platform/desktop/textcodec.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>

namespace {

// A face name no font carries, to learn the fallback face.
constexpr const char* kNoSuchFace = "sx-no-such-face-7f3a";

QString ResolvedFamily(const QString& face) {
    QFont font(face);
    font.setPixelSize(PixelsFromTenths(110));
    return QFontInfo(font).family();
}

} // namespace

std::string DefaultFixedFace() {
    return TextFromQString(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
}

std::string DefaultVariableFace() {
    return TextFromQString(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

bool FontExists(std::string_view face) {
    if (face.empty()) return false;
    const QString name = TextToQString(face);
    if (QFontDatabase::hasFamily(name)) return true;
    if (face == DefaultFixedFace() || face == DefaultVariableFace()) return true;
    return ResolvedFamily(name) != ResolvedFamily(QString::fromLatin1(kNoSuchFace));
}

std::string DrawnFace(std::string_view face) {
    if (FontExists(face)) return std::string(face);
    return TextFromQString(ResolvedFamily(TextToQString(face)));
}

QFont MakeQFont(const SX_FontSpec& spec, SX_TextQuality quality) {
    QFont font(TextToQString(spec.face));
    font.setPixelSize(std::max(1, PixelsFromTenths(spec.tenthsOfPoints)));
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Full hinting gives whole-pixel advances, so the extent of a text is the sum of its characters'.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(quality == SX_TextQuality::TwoColour ? QFont::NoAntialias : QFont::PreferDefault);
    return font;
}
