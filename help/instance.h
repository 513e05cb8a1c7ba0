#pragma once
// One viewer window serves every topic: a viewer started for a topic while another runs hands
// the topic to the running one over a local socket in the user's private runtime folder and
// ends. The message is one line, "kind<TAB>topic<TAB>folder", answered by "OK".

#include <QObject>
#include <QString>

class QLocalServer;
struct SX_HelpKind;

// The socket the running viewer listens on.
QString HelpServerName();

// Hands the topic to a running viewer; false when none answered within [timeoutMs].
bool SendToRunningViewer(const QString& serverName, const QString& kind, const QString& topic,
                         const QString& folder, int timeoutMs = 2000);

// Listens for topics from later viewers.
class SX_HelpServer final : public QObject {
    Q_OBJECT
public:
    explicit SX_HelpServer(QObject* parent = nullptr);
    // Starts listening on [name], taking over a socket left by a viewer that died.
    bool Listen(const QString& name);

signals:
    void topicRequested(const SX_HelpKind& kind, const QString& topic, const QString& folder);

private:
    void Accept();
    QLocalServer* m_server;
};
