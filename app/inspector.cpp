/*
 * Builds a dock of three tabbed trees and fills them from a snapshot of a program's state. Show()
 * empties the trees, takes the new pager, then turns scopes, calls and pens into rows. Where a
 * value has more elements than the snapshot lists, a last row marked with dots holds the next
 * position; opening it asks the pager for a page, which is added in its place. The pager and the
 * list of call places belong to the rows on show, so Clear() drops them together.
 */
#include "app/inspector.h"

#include "platform/desktop/language.h"
#include "platform/desktop/textcodec.h"
#include "platform/desktop/theme.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSwatch = 12;

QTreeWidget* MakeTree(const QString& name, const QStringList& headers, QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(name);
    tree->setHeaderLabels(headers);
    // The pens tree has eight headers and so gets branch marks here; the constructor takes them
    // off again.
    tree->setRootIsDecorated(headers.size() > 2 || name == QLatin1String("variables"));
    // Lets the view measure one row for the height of them all, which holds because rows are
    // single lines.
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(true);
    return tree;
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English literal.
// The lookup waits for UiText, so Retranslate can repeat it from the same tables.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("SX", "Inspector");
constexpr const char* kVariableColumns[] = {QT_TRANSLATE_NOOP("SX", "Name"),
                                            QT_TRANSLATE_NOOP("SX", "Value")};
constexpr const char* kCallColumns[] = {QT_TRANSLATE_NOOP("SX", "Function"),
                                        QT_TRANSLATE_NOOP("SX", "Called at")};
constexpr const char* kPenColumns[] = {
    QT_TRANSLATE_NOOP("SX", "Pen"),    QT_TRANSLATE_NOOP("SX", "x, y"),   QT_TRANSLATE_NOOP("SX", "Heading"),
    QT_TRANSLATE_NOOP("SX", "Colour"), QT_TRANSLATE_NOOP("SX", "Width"),  QT_TRANSLATE_NOOP("SX", "Up/Down"),
    QT_TRANSLATE_NOOP("SX", "Font"),   QT_TRANSLATE_NOOP("SX", "Picture")};
// In the order of the tabs.
constexpr const char* kTabs[] = {QT_TRANSLATE_NOOP("SX", "Variables"), QT_TRANSLATE_NOOP("SX", "Calls"),
                                 QT_TRANSLATE_NOOP("SX", "Pens")};

// Taking the array by reference keeps its length, so a column added to a table needs no count
// changed here.
template <size_t N> QStringList Texts(const char* const (&sources)[N]) {
    QStringList texts;
    for (const char* source : sources)
        texts.append(UiText(source));
    return texts;
}

QString Text(const std::string& text) {
    return TextToQString(text);
}

// A pen's colour, framed in the theme's text colour so that it shows on any ground.
QIcon Swatch(const QColor& colour) {
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(SX_Theme::Current().colour(SX_ThemeRole::Text));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its arguments: 11 covers
    // pixels 0 to 11 of the 12.
    painter.drawRect(0, 0, kSwatch - 1, kSwatch - 1);
    return QIcon(pixmap);
}

QString Number(double v) {
    // Six significant digits hide rounding noise: 0.1 + 0.2 shows as 0.3, while 1234567 shows as
    // 1.23457e+06.
    return QString::number(v, 'g', 6);
}

// A row's path, kept on its item; and on a row that stands for positions not listed yet, the
// first of them.
constexpr int kPathRole = Qt::UserRole;
// Set on rows made by AddMore and on no others; the handlers test isValid() rather than the
// number, since a first position of 0 counts too.
constexpr int kMoreRole = Qt::UserRole + 1;
// A pen row's colour, for its swatch.
constexpr int kSwatchRole = Qt::UserRole + 2;
// The index of "Colour" in kPenColumns and of the "r, g, b" text in Show; a change to the column
// order must change all three.
constexpr int kColourColumn = 3;

} // namespace

SX_Inspector::SX_Inspector(QWidget* parent) : QDockWidget(parent) {
    setObjectName(QStringLiteral("inspector"));
    setAccessibleName(tr("Inspector"));
    setAccessibleDescription(tr("The variables, calls and pens of the paused program"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    m_state = new QLabel(body);
    m_state->setObjectName(QStringLiteral("state"));
    m_state->setAccessibleDescription(tr("Program state"));
    layout->addWidget(m_state);
    m_tabs = new QTabWidget(body);
    m_tabs->setAccessibleName(tr("Inspector pages"));
    m_variables = MakeTree(QStringLiteral("variables"), Texts(kVariableColumns), m_tabs);
    m_calls = MakeTree(QStringLiteral("calls"), Texts(kCallColumns), m_tabs);
    m_pens = MakeTree(QStringLiteral("pens"), Texts(kPenColumns), m_tabs);
    m_pens->setRootIsDecorated(false);
    // Names stay readable however deep the elements are opened.
    m_variables->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The tabs are added in the order of kTabs, which Retranslate reads by tab index. They start
    // without titles, so it has to run after all three are in.
    m_tabs->addTab(m_variables, QString());
    m_tabs->addTab(m_calls, QString());
    m_tabs->addTab(m_pens, QString());
    Retranslate();
    layout->addWidget(m_tabs);
    setWidget(body);
    // Elements are read when their row is opened, a page at a time.
    connect(m_variables, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (item->childCount() > 0 && item->child(0)->data(0, kMoreRole).isValid()) ShowMore(item->child(0));
    });
    // Later pages come this way: once elements are listed, the dotted row is the last child, no
    // longer the first, and opening the parent again loads nothing.
    connect(m_variables, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (item->data(0, kMoreRole).isValid()) ShowMore(item);
    });
    connect(m_calls, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int row = m_calls->indexOfTopLevelItem(item);
        // A row number is also the index into m_callPlaces. The handler may be unset, and calling
        // an empty std::function throws.
        if (row >= 0 && size_t(row) < m_callPlaces.size() && onCallActivated)
            onCallActivated(m_callPlaces[row]);
    });
    // The frame is painted into each icon with the theme's colour of that moment, so icons must be
    // drawn anew from the colour kept on the row.
    connect(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed, this, [this] {
        for (int i = 0; i < m_pens->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_pens->topLevelItem(i);
            item->setIcon(kColourColumn, Swatch(item->data(kColourColumn, kSwatchRole).value<QColor>()));
        }
    });
    Clear(UiText(QT_TRANSLATE_NOOP("SX", "No program has run yet")));
}

void SX_Inspector::Retranslate() {
    setWindowTitle(UiText(kTitle));
    m_variables->setHeaderLabels(Texts(kVariableColumns));
    m_calls->setHeaderLabels(Texts(kCallColumns));
    m_pens->setHeaderLabels(Texts(kPenColumns));
    for (int i = 0; i < m_tabs->count(); ++i) {
        m_tabs->setTabText(i, UiText(kTabs[i]));
        // The pages are read out by their tabs' names.
        m_tabs->widget(i)->setAccessibleName(m_tabs->tabText(i));
    }
}

void SX_Inspector::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDockWidget::changeEvent(e);
}

void SX_Inspector::MarkRunning() {
    m_state->setText(UiText(QT_TRANSLATE_NOOP("SX", "Running\u2026")));
    // The rows stay visible, but a disabled tree takes no mouse or keys, so the user can't open a
    // row and set off the pager.
    for (QTreeWidget* tree : {m_variables, m_calls, m_pens})
        tree->setEnabled(false);
}

void SX_Inspector::Clear(const QString& state) {
    m_state->setText(state);
    for (QTreeWidget* tree : {m_variables, m_calls, m_pens})
        tree->setEnabled(true);
    m_variables->clear();
    m_calls->clear();
    m_pens->clear();
    m_callPlaces.clear();
    m_pager = {};
}

// Works depth first: a row's own children go in before its dotted row, which therefore ends up
// last. Constructing an item with a parent appends it and hands it over to that parent.
void SX_Inspector::AddRows(QTreeWidgetItem* parent, const std::vector<SX_InspectRow>& rows) {
    for (const SX_InspectRow& row : rows) {
        QString value = Text(row.value);
        if (!row.standsFor.empty()) value += QStringLiteral("  \u2192 ") + Text(row.standsFor);
        auto* item = new QTreeWidgetItem(parent, {Text(row.name), value});
        item->setToolTip(1, value);
        item->setData(0, kPathRole, QVariant::fromValue(QList<qint64>(row.path.begin(), row.path.end())));
        AddRows(item, row.children);
        AddMore(item, row.next, row.size);
    }
}

void SX_Inspector::AddMore(QTreeWidgetItem* parent, int64_t next, int64_t size) {
    // Also covers a value without elements, where both are 0. With 100 of 250 listed, next is 100,
    // the row reads "150 more" and keeps 100 as its start.
    if (next >= size) return;
    const int64_t left = size - next;
    auto* more = new QTreeWidgetItem(parent, {QStringLiteral("\u2026"), QStringLiteral("%1 more").arg(left)});
    more->setData(0, kMoreRole, qint64(next));
    more->setToolTip(1, UiText(QT_TRANSLATE_NOOP("SX", "Double-click to show the next %1"))
                            .arg(std::min<int64_t>(left, kInspectElements)));
}

void SX_Inspector::ShowMore(QTreeWidgetItem* more) {
    QTreeWidgetItem* parent = more->parent();
    const int64_t from = more->data(0, kMoreRole).toLongLong();
    // Position and parent are read before this, as they are gone with the row. Deleting it first
    // lets the page follow directly on the rows already listed.
    delete more;
    if (!parent || !m_pager) return;
    const QList<qint64> path = parent->data(0, kPathRole).value<QList<qint64>>();
    const SX_InspectPage page = m_pager(SX_InspectPath(path.begin(), path.end()), from);
    AddRows(parent, page.rows);
    AddMore(parent, page.next, page.size);
}

void SX_Inspector::Show(const SX_Inspection& inspection, const QString& state, Pager pager) {
    // Clear also resets m_pager, so the new one can be stored only afterwards.
    Clear(state);
    m_pager = std::move(pager);
    for (size_t i = 0; i < inspection.scopes.size(); ++i) {
        const SX_InspectScope& scope = inspection.scopes[i];
        auto* top = new QTreeWidgetItem(m_variables, {Text(scope.title)});
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        // Spanning and expanding are states of the view, so they take effect only because the item
        // already sits in the tree.
        top->setFirstColumnSpanned(true);
        AddRows(top, scope.rows);
        // The globals and the innermost call are what a learner looks at first.
        top->setExpanded(i <= 1);
    }
    for (const SX_InspectCall& call : inspection.calls) {
        const QString at = call.caller.line > 0 ? QStringLiteral("line %1").arg(call.caller.line) : QString();
        new QTreeWidgetItem(m_calls, {Text(call.function), at});
        // Stored even for a call without a line, to keep places and rows in step.
        m_callPlaces.push_back(call.caller);
    }
    for (const SX_InspectPen& pen : inspection.pens) {
        auto* item = new QTreeWidgetItem(
            m_pens,
            {Text(pen.name), Number(pen.x) + QStringLiteral(", ") + Number(pen.y), Number(pen.heading),
             QStringLiteral("%1, %2, %3").arg(pen.colour.r).arg(pen.colour.g).arg(pen.colour.b),
             QString::number(pen.width), pen.down ? QStringLiteral("down") : QStringLiteral("up"),
             Text(pen.font), Text(pen.picture)});
        const QColor colour(pen.colour.r, pen.colour.g, pen.colour.b);
        item->setData(kColourColumn, kSwatchRole, colour);
        item->setIcon(kColourColumn, Swatch(colour));
    }

    for (int c = 0; c < m_pens->columnCount(); ++c)
        m_pens->resizeColumnToContents(c);
}
