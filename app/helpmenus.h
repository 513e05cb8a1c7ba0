#pragma once
// Help in the environment. The viewer SX_Help and its folder of topics are found beside the
// program (or in the installed layout); the Help menu gets one sub-menu per group of statements
// and built-in functions, filled by replaying the command table's registration list; choosing an
// item, or F1 on a word of the edit view, starts the viewer on that topic.
//
// The viewer is started with an argument vector, never through a shell: a topic or a folder
// with blanks or quotes stays one argument.

#include "editor/runme.h"
#include "lang/cmdtable.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <string_view>

class QAction;
class QMenu;

struct SX_HelpPaths {
    QString program; // the viewer; empty when not found
    QString folder;  // the help topics; empty when not found
    bool available() const { return !program.isEmpty() && !folder.isEmpty(); }
};

// The viewer and the help folder for a program running from [programDir]: "SX_Help" and
// "SX_HelpDir" there (links followed), or else the installed layout, the viewer in the same
// folder and the topics in "../share/scribbix/help".
SX_HelpPaths FindHelp(const QString& programDir);

// A topic of the viewer: its kind ("Statement", "BI" or "Topic") and its name.
struct SX_HelpTopic {
    QString kind;
    QString topic;
    bool operator==(const SX_HelpTopic&) const = default;
};

// The contents of the reference.
SX_HelpTopic HelpContentsTopic();

// The topic for F1 with the caret at [column] of the source [line]: the statement whose keyword
// (or abbreviation) begins the statement, the built-in function named there, or the contents.
SX_HelpTopic HelpTopicAt(std::string_view line, int column, const CmdTable& table);

// The viewer's program and arguments for [topic].
SX_CommandLine HelpCommandLine(const SX_HelpPaths& paths, const SX_HelpTopic& topic);

class SX_HelpMenus final : public QObject, private SX_CommandRegistrar {
    Q_OBJECT
public:
    using Launcher = std::function<void(const SX_CommandLine&)>;
    // Item ids: statements count up from after 2000, built-in functions from after 2500.
    static constexpr int kStatementIdBase = 2000;
    static constexpr int kBuiltInIdBase = 2500;

    SX_HelpMenus(const SX_HelpPaths& paths, Launcher launcher, QObject* parent = nullptr);

    // Makes the group menus (once) and appends them to [help] after its items.
    void AppendTo(QMenu& help);
    // Starts the viewer on [topic], or says that help is not installed.
    void Show(const SX_HelpTopic& topic);
    // Enables the items when help is available.
    void UpdateEnabled();

    const SX_HelpPaths& paths() const { return m_paths; }
    void setPaths(const SX_HelpPaths& paths);
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }

    // The groups' titles in the installed language.
    void Retranslate();
    QMenu* menu(HelpGroup group) const { return m_menus[size_t(group)]; }
    QAction* item(int id) const;
    int lastStatementId() const { return m_lastStatementId; }
    int lastBuiltInId() const { return m_lastBuiltInId; }

private:
    void AddStatement(Opcode opcode, std::string_view syntax, bool compound, std::string_view keyword,
                      HelpGroup menu, std::initializer_list<int> allowedCounts,
                      StatementExecutor executor) override;
    void AddBuiltIn(std::string_view name, BuiltInHandler handler, int arity, HelpGroup menu) override;
    QAction* AddItem(HelpGroup group, std::string_view text, int id);
    // The command of item [id].
    void Choose(int id);

    SX_HelpPaths m_paths;
    Launcher m_launcher;
    std::array<QMenu*, kHelpGroupCount> m_menus{};
    QList<QAction*> m_items;
    int m_lastStatementId = kStatementIdBase;
    int m_lastBuiltInId = kBuiltInIdBase;
};
