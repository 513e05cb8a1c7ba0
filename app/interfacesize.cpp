// The interface size: the application font and the toolbars' images, scaled from the desktop's.

#include "app/interfacesize.h"

#include <QApplication>
#include <QInputDialog>
#include <QSettings>
#include <QToolBar>

#include <algorithm>

namespace {

const QString kInterfaceSizeKey = QStringLiteral("Settings/interfaceSize");

// The desktop's font, as it was before the first scaling.
const QFont& BaseFont() {
    // Copied at the first call and never again, so that call must come before the application's
    // font is changed.
    static const QFont base = QApplication::font();
    return base;
}

} // namespace

int KeptInterfaceSize(QSettings& settings) {
    // Text that is no number reads as 0 and is raised to 100.
    return std::clamp(settings.value(kInterfaceSizeKey, kMinInterfaceSize).toInt(), kMinInterfaceSize,
                      kMaxInterfaceSize);
}

void KeepInterfaceSize(QSettings& settings, int percent) {
    settings.setValue(kInterfaceSizeKey, std::clamp(percent, kMinInterfaceSize, kMaxInterfaceSize));
}

void ApplyInterfaceSize(int percent, QWidget* frame) {
    percent = std::clamp(percent, kMinInterfaceSize, kMaxInterfaceSize);
    // Starting from the unscaled font keeps sizes from multiplying: 150 and then 200 gives twice
    // the desktop's size, not three times.
    QFont font = BaseFont();
    // A font set in pixels reports -1 points and is scaled in whole pixels: 13 at 125 % gives 16.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * percent / 100);
    else
        font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    QApplication::setFont(font);
    if (!frame) return;
    // Multiplying first keeps the fraction: 16 * 125 / 100 is 20, whereas 125 / 100 alone would be
    // 1.
    const int icon = kToolBarIconPixels * percent / 100;
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        bar->setIconSize(QSize(icon, icon));
}

QString InterfaceScaleFactor(int percent) {
    if (percent <= kMinInterfaceSize) return {};
    return QString::number(percent / 100.0);
}

int AskInterfaceSize(QWidget* parent, int percent) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Interface Size"));
    dialog.setLabelText(QObject::tr("Size of menus, toolbars, docks, dialogs and help (%):"));
    dialog.setInputMode(QInputDialog::IntInput);
    // Set before the value, which is cut to the range in force.
    dialog.setIntRange(kMinInterfaceSize, kMaxInterfaceSize);
    dialog.setIntStep(kInterfaceSizeStep);
    dialog.setIntValue(percent);
    // 0 lies below the range, so it can't be mistaken for a chosen size.
    if (dialog.exec() != QDialog::Accepted) return 0;
    return dialog.intValue();
}
