/*
 * Turns a choice in Qt's font or colour dialog into statement text and inserts it into an edit
 * view. The two commands check that the view can be edited, run the dialog and pass its result
 * through a plain formatting function, which needs no widget. For colours the path also runs
 * backwards: selected text is parsed to set the dialog's starting colour.
 */
#include "editor/toolpickers.h"

#include "editor/editview.h"
#include "platform/desktop/textcodec.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGroupBox>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kBoldWeight = 700;

QString NumberText(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

// The face goes into a string of the language: its backslashes and quotes are escaped.
QString QuotedFace(QString face) {
    // Backslashes go first: done after the quotes, this would double the backslash just put before
    // each quote.
    face.replace(u'\\', QStringLiteral("\\\\"));
    face.replace(u'"', QStringLiteral("\\\""));
    return u'"' + face + u'"';
}

// NaN, which sscanf can read, fails both comparisons and so counts as out of range.
bool IsUnitNumber(float v) {
    return v >= 0 && v <= 1;
}

} // namespace

QString PenFontStatement(const QFont& font) {
    // The size is kept in tenths of a point, as the font dialog chooses it.
    const double tenths = std::round(font.pointSizeF() * 10);
    const QString options = QStringLiteral("fontsize=%1, bold=%2, italic=%3, underline=%4")
                                .arg(NumberText("%g", tenths / 10))
                                .arg(font.weight() == kBoldWeight ? 1 : 0)
                                .arg(font.italic() ? 1 : 0)
                                .arg(font.underline() ? 1 : 0);
    const QString face = font.family();
    if (face.isEmpty()) return QStringLiteral("Pen ") + options;
    // Both values go in with one arg() call, so a "%2" inside a face name is not taken for a place
    // marker.
    return QStringLiteral("Pen fontname=%1, %2").arg(QuotedFace(face), options);
}

QColor ColorDialogStart(const std::string& selection) {
    float r = 0, g = 0, b = 0;
    // Fewer than three numbers, as in "0.5,0.25", give black; text after the third is ignored.
    if (std::sscanf(selection.c_str(), "%f,%f,%f", &r, &g, &b) != 3 || !IsUnitNumber(r) || !IsUnitNumber(g) ||
        !IsUnitNumber(b))
        return QColor(Qt::black);
    auto component = [](float v) { return int(std::lround(double(v) * 255)); };
    return QColor(component(r), component(g), component(b));
}

// Five digits bring a component back unchanged through ColorDialogStart: 128 is written 0.50196,
// and 0.50196 * 255 rounds to 128.
QString ColorText(const QColor& color) {
    return NumberText("%.5g", color.red() / 255.0) + u',' + NumberText("%.5g", color.green() / 255.0) + u',' +
           NumberText("%.5g", color.blue() / 255.0);
}

void ChoosePenFont(SX_EditView& view) {
    if (!view.CanEdit(SX_Report::Show)) return;
    QFontDialog dialog(&view);
    // The loop below can only hide widgets of Qt's own dialog, not parts of a native one.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // No effects section: a pen's colour is chosen with Color, and a Pen statement has no
    // strike-out.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
    if (dialog.exec() != QDialog::Accepted) return;
    QFont font = dialog.selectedFont();
    // With the effects section hidden the user cannot change underlining, so the statement gets
    // underline=0.
    font.setUnderline(false);
    view.InsertToolText(PenFontStatement(font));
}

void ChooseColor(SX_EditView& view) {
    if (!view.CanEdit(SX_Report::Show)) return;
    QString selected = view.textCursor().selectedText();
    QColorDialog dialog(ColorDialogStart(TextFromQString(selected)), &view);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    view.InsertToolText(ColorText(dialog.selectedColor()));
}
