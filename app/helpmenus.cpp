/*
 * Finds the help viewer and its topics, picks the topic for a menu item or for a word of a source
 * line, and hands the resulting argument list to a launcher callback. AppendTo replays the command
 * registration into AddStatement and AddBuiltIn, which turn the entries into menu actions with
 * ids. A triggered action runs Choose, then Show, which checks the paths before it calls the
 * launcher. Until AppendTo has run, menu() and item() return null.
 */
#include "app/helpmenus.h"
#include "platform/desktop/language.h"

#include "builtins/commands.h"
#include "core/charclass.h"
#include "core/messages.h"
#include "runhost/messagebox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>

// item() searches both kinds by id alone, so a shared id would find whichever was registered
// first. With bases 2000 and 2500 there is room for 499 statements.
static_assert(SX_HelpMenus::kStatementIdBase + kStatementCount < SX_HelpMenus::kBuiltInIdBase,
              "the statements' help ids must stay below the built-ins'");

namespace {

// The kinds of topic as the viewer's command line names them.
const QString kStatementKind = QStringLiteral("Statement");
const QString kBuiltInKind = QStringLiteral("BI");
const QString kTopicKind = QStringLiteral("Topic");

// The title of each group's menu, catalogue "Windows" index, in the order of HelpGroup.
constexpr std::array<WindowsMsg, kHelpGroupCount> kMenuTitles = {
    WindowsMsg::HelpBasicDrawing,   WindowsMsg::HelpAdvancedDrawing, WindowsMsg::HelpProgramControl,
    WindowsMsg::HelpMiscStatements, WindowsMsg::HelpInputOutput,     WindowsMsg::HelpMath,
    WindowsMsg::HelpStrings,        WindowsMsg::HelpState,           WindowsMsg::HelpVariables,
    WindowsMsg::HelpLists,          WindowsMsg::HelpMiscFunctions,   WindowsMsg::PenFunctions};

// The order of the menus in the Help menu; 0 is a separator. The Pen functions go into State.
constexpr HelpGroup kStatementMenus[] = {HelpGroup::BasicDrawing, HelpGroup::AdvancedDrawing,
                                         HelpGroup::ProgramControl, HelpGroup::MiscStatements};
constexpr HelpGroup kBuiltInMenus[] = {HelpGroup::Math,         HelpGroup::Strings, HelpGroup::State,
                                       HelpGroup::Variables,    HelpGroup::Lists,   HelpGroup::InputOutput,
                                       HelpGroup::MiscFunctions};

} // namespace

// Viewer and folder are looked up separately, so the result may be half filled; available() asks
// for both.
SX_HelpPaths FindHelp(const QString& programDir) {
    const QDir dir(programDir);
    SX_HelpPaths paths;
    // exists() follows links, so a link that points nowhere counts as missing.
    const QFileInfo program(dir.filePath(QStringLiteral("SX_Help")));
    // isFile() is needed because a directory can have the execute permission too.
    if (program.exists() && program.isFile() && program.isExecutable())
        paths.program = program.absoluteFilePath();
    // The first folder found wins, so one beside the program hides the installed one.
    for (const QString& candidate : {dir.filePath(QStringLiteral("SX_HelpDir")),
                                     dir.filePath(QStringLiteral("../share/scribbix/help"))}) {
        const QFileInfo folder(candidate);
        if (folder.isDir()) {
            paths.folder = QDir::cleanPath(folder.absoluteFilePath());
            break;
        }
    }
    return paths;
}

SX_HelpTopic HelpContentsTopic() {
    return {kTopicKind, QStringLiteral("Contents")};
}

SX_HelpTopic HelpTopicAt(std::string_view line, int column, const CmdTable& table) {
    const auto n = int(line.size());
    int at = std::clamp(column, 0, n);
    // The caret just after "name(" still means the name.
    if (at > 0 && line[size_t(at - 1)] == '(' && at > 1 && IsNameChar(line[size_t(at - 2)])) --at;
    // Growing both ways finds the word with the caret before, in or behind it. In "y = sqrt(2)"
    // column 9 has become 8 by now, and the scan gives 4 to 8, "sqrt".
    int begin = at, end = at;
    while (begin > 0 && IsNameChar(line[size_t(begin - 1)]))
        --begin;
    while (end < n && IsNameChar(line[size_t(end)]))
        ++end;
    if (begin == end) return HelpContentsTopic();
    const std::string_view word = line.substr(size_t(begin), size_t(end - begin));
    size_t next = size_t(end);
    while (next < line.size() && (line[next] == ' ' || line[next] == '\t'))
        ++next;
    const char follower = next < line.size() ? line[next] : '\0';

    // The first word of a statement is its keyword, unless the line assigns to it or calls it.
    const bool startsStatement =
        line.substr(0, size_t(begin)).find_first_not_of(" \t") == std::string_view::npos;
    // "width = 3" is skipped here and, with no '(' behind the word, ends at the contents.
    if (startsStatement && follower != '=' && follower != '[' && follower != '{') {
        const SX_KeywordLookup found = table.FindKeyword(word);
        if (found.status == SX_KeywordLookup::Status::Found && follower != '(')
            return {kStatementKind, QString::fromStdString(found.first)};
    }
    // A first word can get here too: "push(L, 3)" is not taken as a statement because of its '('.
    if (follower == '(' && table.FindBuiltIn(word)) return {kBuiltInKind, QString::fromLatin1(word)};
    return HelpContentsTopic();
}

SX_CommandLine HelpCommandLine(const SX_HelpPaths& paths, const SX_HelpTopic& topic) {
    // The viewer shows its texts and the translated topics in the environment's language.
    const QString language = InstalledLanguage();
    // English is left out of the arguments; for "de" they begin with --language de, ahead of kind,
    // topic and folder.
    const QStringList options =
        language == QLatin1String("en") ? QStringList() : QStringList{QStringLiteral("--language"), language};
    return {paths.program, options + QStringList{topic.kind, topic.topic, paths.folder}};
}

// ---- the menus

SX_HelpMenus::SX_HelpMenus(const SX_HelpPaths& paths, Launcher launcher, QObject* parent)
    : QObject(parent), m_paths(paths), m_launcher(std::move(launcher)) {}

void SX_HelpMenus::AppendTo(QMenu& help) {
    // The first menu serves as the mark that the groups exist. They become children of the help
    // menu of the first call, which deletes them with itself.
    if (!m_menus[0]) {
        for (int g = 0; g < kHelpGroupCount; ++g)
            m_menus[size_t(g)] = new QMenu(CatalogueText(kMenuTitles[size_t(g)]), &help);
        m_lastStatementId = kStatementIdBase;
        m_lastBuiltInId = kBuiltInIdBase;
        // AddItem appends to the group menus, so they must exist before the replay.
        RegisterCommands(*this);
    }
    help.addSeparator();
    for (HelpGroup g : kStatementMenus)
        help.addMenu(menu(g));
    help.addSeparator();
    for (HelpGroup g : kBuiltInMenus)
        help.addMenu(menu(g));
    // State has its own items by now, so the sub-menu lands behind them.
    menu(HelpGroup::State)->addSeparator();
    menu(HelpGroup::State)->addMenu(menu(HelpGroup::PenFunctions));
    UpdateEnabled();
}

// Item texts stay as registered, because Choose passes them on as topic names.
void SX_HelpMenus::Retranslate() {
    for (int g = 0; g < kHelpGroupCount; ++g)
        if (QMenu* group = m_menus[size_t(g)]) group->setTitle(CatalogueText(kMenuTitles[size_t(g)]));
}

void SX_HelpMenus::AddStatement(Opcode, std::string_view, bool, std::string_view keyword, HelpGroup group,
                                std::initializer_list<int>, StatementExecutor) {
    AddItem(group, keyword, ++m_lastStatementId);
}

void SX_HelpMenus::AddBuiltIn(std::string_view name, BuiltInHandler, int, HelpGroup group) {
    AddItem(group, name, ++m_lastBuiltInId);
}

QAction* SX_HelpMenus::AddItem(HelpGroup group, std::string_view text, int id) {
    QAction* action = menu(group)->addAction(QString::fromLatin1(text));
    action->setData(id);
    // With this as the context object, Qt drops the connection when the menus object goes.
    connect(action, &QAction::triggered, this, [this, id] { Choose(id); });
    m_items.append(action);
    return action;
}

QAction* SX_HelpMenus::item(int id) const {
    for (QAction* action : m_items)
        if (action->data().toInt() == id) return action;
    return nullptr;
}

void SX_HelpMenus::UpdateEnabled() {
    for (QAction* action : m_items)
        action->setEnabled(m_paths.available());
}

void SX_HelpMenus::setPaths(const SX_HelpPaths& paths) {
    m_paths = paths;
    // The actions keep their own enabled state, so new paths need this pass over them.
    UpdateEnabled();
}

void SX_HelpMenus::Choose(int id) {
    const QAction* action = item(id);
    if (!action) return;
    const bool statement = id > kStatementIdBase && id <= m_lastStatementId;
    Show({statement ? kStatementKind : kBuiltInKind, action->text()});
}

void SX_HelpMenus::Show(const SX_HelpTopic& topic) {
    // Show can also be called directly, past the disabled menu items.
    if (!m_paths.available()) {
        ShowWindowsMessage(WindowsMsg::HelpNotInstalled);
        return;
    }
    // The environment does not wait for the viewer, nor look at whether it started.
    if (m_launcher) m_launcher(HelpCommandLine(m_paths, topic));
}
