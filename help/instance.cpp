/*
 * Passes a topic request from a newly started viewer to the one already running. The sender writes
 * one tab-separated line and waits for the answer; the server checks the line, answers, then emits
 * topicRequested.
 */
#include "help/instance.h"

#include "help/topics.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// A message longer than this is no topic request.
constexpr qint64 kMaxMessage = 8192;
const QByteArray kAnswer = QByteArrayLiteral("OK\n");

} // namespace

QString HelpServerName() {
    // The runtime folder belongs to the user alone; elsewhere the name would be guessable.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty name makes both SendToRunningViewer and Listen return false, so the viewer runs
    // alone.
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/scribbix-help");
}

bool SendToRunningViewer(const QString& serverName, const QString& kind, const QString& topic,
                         const QString& folder, int timeoutMs) {
    if (serverName.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    // Tab and newline are separators: a tab inside a topic would make four fields, which Accept
    // refuses.
    socket.write(QStringList{kind, topic, folder}.join(u'\t').toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray answer;
    // The answer may come in pieces. Each wait gets the full timeout anew.
    while (!answer.contains('\n') && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer == kAnswer;
}

SX_HelpServer::SX_HelpServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this)) {
    // Takes effect only if set before listen.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SX_HelpServer::Accept);
}

bool SX_HelpServer::Listen(const QString& name) {
    if (name.isEmpty()) return false;
    if (m_server->listen(name)) return true;
    // Nobody answered on it (the caller asked first), so the socket is stale.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void SX_HelpServer::Accept() {
    // One signal may stand for several waiting connections.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request may arrive in parts, so nothing is parsed until its newline is there.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxMessage) socket->abort();
                return;
            }
            const QStringList fields =
                QString::fromUtf8(socket->readLine(kMaxMessage)).chopped(1).split(u'\t');
            const SX_HelpKind* kind = fields.size() == 3 ? FindHelpKind(fields[0]) : nullptr;
            // Closing without an answer makes the sender return false.
            if (!kind) {
                socket->abort();
                return;
            }
            // Answers before emitting: the connected slot runs at once and may open a message box,
            // which would outlast the sender's timeout.
            socket->write(kAnswer);
            socket->flush();
            emit topicRequested(*kind, fields[1], fields[2]);
        });
    }
}
