#pragma once
// Helpers for widget tests: answering modal boxes, and files in a temporary folder.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>

// A modal dialog still up this long after AnswerModals first saw it did not take its answer: the
// test fails and the dialog is closed, well before QtTest's watchdog ends the whole program.
inline constexpr int kModalAnswerTimeoutMs = 30000;

// Runs [action] and answers every modal dialog it opens: a message box with [button] (its
// default button when NoButton), any other dialog with [other] (given the dialog). Answers the
// message boxes' texts in order; [seen] is shown each box before it is answered.
inline QStringList AnswerModals(const std::function<void()>& action,
                                QMessageBox::StandardButton button = QMessageBox::NoButton,
                                const std::function<void(QDialog&)>& other = {},
                                const std::function<void(QMessageBox&)>& seen = {}) {
    QStringList texts;
    const std::function<void()> respond = [&] {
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
    };
    bool posted = false;
    QTimer timer;
    timer.setInterval(5);
    // A guarded pointer: the next dialog may be made at the address of the last one.
    QPointer<QWidget> current;
    QElapsedTimer upFor;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != current) {
            current = modal;
            upFor.start();
        } else if (modal && upFor.hasExpired(kModalAnswerTimeoutMs)) {
            const QString why =
                QStringLiteral("the modal %1 \"%2\" stayed open for %3 s")
                    .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle())
                    .arg(kModalAnswerTimeoutMs / 1000);
            QTest::qFail(qPrintable(why), __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        // Answered from the event loop, not from this timer's event: a timer does not fire
        // again inside its own event, so a box an answer opens (a file dialog's "not found")
        // would never be answered. Posted to the timer, the call goes with it.
        if (modal && !posted) {
            posted = true;
            QMetaObject::invokeMethod(
                &timer,
                [&] {
                    posted = false;
                    respond();
                },
                Qt::QueuedConnection);
        }
    });
    timer.start();
    action();
    timer.stop();
    return texts;
}

// Answers a file dialog with [path]; whether it took the answer and closed. A dialog that does
// not take it fails the test and is cancelled, so that the command goes on instead of waiting.
inline bool ChooseFile(QDialog& dialog, const QString& path) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    if (!files) return false;
    files->selectFile(path);
    // selectFile() leaves the name box alone while it has the focus, as it does once the dialog
    // is active: typed directly, the name does not depend on when the window was activated, nor
    // on the dialog's file list having loaded.
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name) name->setText(QFileInfo(path).fileName());
    // The file dialog's accept() is protected; through QDialog it still checks the file.
    static_cast<QDialog*>(files)->accept();
    if (files->result() == QDialog::Accepted) return true;
    const QString why = QStringLiteral("the file dialog \"%1\" did not take %2 (name box %3, selected %4)")
                            .arg(files->windowTitle(), path, name ? name->text() : QStringLiteral("missing"),
                                 files->selectedFiles().join(QStringLiteral(", ")));
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    files->reject();
    return false;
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
