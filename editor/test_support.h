#pragma once
// Helpers for widget tests: answering modal boxes, and files in a temporary folder.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string_view>

// Runs [action] and answers every modal dialog it opens: a message box with [button] (its
// default button when NoButton), any other dialog with [other] (given the dialog). Answers the
// message boxes' texts in order; [seen] is shown each box before it is answered.
inline QStringList AnswerModals(const std::function<void()>& action,
                                QMessageBox::StandardButton button = QMessageBox::NoButton,
                                const std::function<void(QDialog&)>& other = {},
                                const std::function<void(QMessageBox&)>& seen = {}) {
    QStringList texts;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts.append(box->text());
            if (seen) seen(*box);
            QAbstractButton* answer = button == QMessageBox::NoButton
                                          ? static_cast<QAbstractButton*>(box->defaultButton())
                                          : box->button(button);
            if (!answer) answer = box->buttons().value(0);
            answer->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && other) {
            other(*dialog);
        }
    });
    timer.start();
    action();
    timer.stop();
    return texts;
}

inline bool WriteBytes(const QString& path, std::string_view bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}
