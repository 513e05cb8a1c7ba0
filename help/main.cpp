// SX_Help: shows one topic of the language reference, or a rich-text file.
//   SX_Help KIND TOPIC FOLDER   a topic; KIND is Statement, BI or Topic (any case)
//   SX_Help FILE                a rich-text file
// Any other count of arguments, or another kind, ends the program without a window.

#include "help/helpwindow.h"
#include "help/instance.h"
#include "help/topics.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brightloom"));
    QApplication::setApplicationName(QStringLiteral("SX_Help"));

    const SX_HelpRequest request = ParseHelpArguments(QApplication::arguments().mid(1));
    switch (request.action) {
    case SX_HelpRequest::Action::Exit:
        return 0;
    case SX_HelpRequest::Action::OpenFile: {
        SX_HelpWindow window;
        if (!window.OpenFile(request.file)) {
            QMessageBox::warning(nullptr, QStringLiteral("SX_Help"),
                                 QStringLiteral("Could not open %1.").arg(request.file));
            return 1;
        }
        window.show();
        return app.exec();
    }
    case SX_HelpRequest::Action::ShowTopic:
        break;
    }

    const SX_TopicText text = LoadTopic(request.folder, *request.kind, request.topic);
    if (!text.ok) {
        QMessageBox::warning(nullptr, QStringLiteral("SX_Help"), text.message);
        return 1;
    }
    const QString serverName = HelpServerName();
    if (SendToRunningViewer(serverName, request.kind->name, request.topic, request.folder)) return 0;

    SX_HelpWindow window;
    window.ShowTopic(*request.kind, request.topic, request.folder, text.rtf);
    SX_HelpServer server;
    QObject::connect(&server, &SX_HelpServer::topicRequested, &window,
                     [&window](const SX_HelpKind& kind, const QString& topic, const QString& folder) {
                         window.OpenTopic(kind, topic, folder);
                         window.showNormal();
                         window.raise();
                         window.activateWindow();
                     });
    server.Listen(serverName);
    window.show();
    return app.exec();
}
