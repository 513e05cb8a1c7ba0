#pragma once
// SX_HelpWindow: the viewer's one window. The topic text fills a read-only rich-text view with
// half-inch page margins; a side panel lists every topic of the help folder by group, with a
// filter that keeps the topics whose text mentions what is typed; links open their topic in
// the same window, and Back and Forward walk the topics shown. A topic's pictures are found in
// its folder. An example's link "Open in editor" starts the environment, SX beside the viewer,
// on a copy of the example's program as a new untitled program: the viewer shares no code with
// it, so the command line is the whole of what passes between them. The window's rectangle is
// kept in the settings and restored only when it lies on the screen.

#include "help/topics.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLineEdit;
class QSettings;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

class SX_HelpWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Starts [program] with [arguments] without waiting for it; false when it did not start.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit SX_HelpWindow(QWidget* parent = nullptr);
    ~SX_HelpWindow() override;

    // The environment's program, found beside the viewer's; and what starts it (a detached
    // process unless replaced).
    void setEditorProgram(const QString& program) { m_editorProgram = program; }
    QString editorProgram() const { return m_editorProgram; }
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    // Opens the example [name] of the folder in the environment; false, having said why in a
    // box, when it cannot.
    bool OpenExample(const QString& name);

    // Shows the loaded text [rtf] of [topic] from [folder] and adds it to the history.
    void ShowTopic(const SX_HelpKind& kind, const QString& topic, const QString& folder,
                   const QByteArray& rtf);
    // Loads and shows [topic]; shows the message in a box and answers false when it is missing.
    bool OpenTopic(const SX_HelpKind& kind, const QString& topic, const QString& folder);
    // Shows a rich-text (or plain-text) file without the side panel; false when unreadable.
    bool OpenFile(const QString& path);

    void Back();
    void Forward();
    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < int(m_history.size()); }

    QTextBrowser* view() const { return m_view; }
    QLineEdit* filter() const { return m_filter; }
    QTreeWidget* topicList() const { return m_list; }
    // The topics the side panel shows now, in order.
    QStringList visibleTopics() const;

    // Writes the window rectangle to, and reads it back from, section "window" of [settings].
    static void SavePlacement(QSettings& settings, const QRect& rect);
    // The saved rectangle when it may be restored inside [workArea].
    static std::optional<QRect> SavedPlacement(QSettings& settings, const QRect& workArea);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct Place {
        const SX_HelpKind* kind;
        QString topic;
    };

    void Display(const Place& place, const QByteArray& rtf);
    void FillTopicList();
    void ApplyFilter(const QString& text);
    // The plain text of a topic, read once and kept for the filter.
    QString PlainText(const SX_TopicEntry& entry);
    void FollowLink(const QUrl& url);
    void UpdateActions();

    QTextBrowser* m_view;
    QLineEdit* m_filter;
    QTreeWidget* m_list;
    QWidget* m_panel;
    QAction* m_back;
    QAction* m_forward;
    QAction* m_contents;
    QString m_folder;
    QString m_editorProgram;
    Launcher m_launcher;
    QList<SX_TopicEntry> m_index;
    QHash<QString, QString> m_plainText; // by prefix and topic
    std::vector<Place> m_history;
    int m_current = -1;
};
