#include "help/helpwindow.h"

#include "help/rtfreader.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Page margins of the topic text: half an inch on every side.
constexpr int kPageMarginTwips = 720;
constexpr QSize kDefaultSize(820, 640);
constexpr int kPanelWidth = 250;
constexpr QColor kPictureFrame(160, 160, 160);

// Links between topics: "sxhelp:" followed by the kind and the topic, as the help compiler
// writes them.
const QString kLinkScheme = QStringLiteral("sxhelp:");

// Holds no folder, so keys are unique within one help folder only; ShowTopic empties m_plainText
// when the folder changes.
QString Key(const SX_HelpKind& kind, const QString& topic) {
    return kind.prefix + topic;
}

// Removes the fragments of [doc] whose format [drop] names, and a paragraph they leave empty.
void RemoveFragments(QTextDocument& doc, const std::function<bool(const QTextCharFormat&)>& drop) {
    for (QTextBlock block = doc.begin(); block.isValid();) {
        bool removed = false;
        for (auto it = block.begin(); !it.atEnd();) {
            const QTextFragment fragment = it.fragment();
            ++it;
            if (!drop(fragment.charFormat())) continue;
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            removed = true;
            // The block's fragments changed: look at it again from its start.
            it = block.begin();
        }
        if (removed && block.length() == 1 && block.next().isValid()) {
            // The next paragraph moves up into this one, keeping its own format, and is looked at
            // in its turn.
            const int at = block.position();
            const QTextBlockFormat format = block.next().blockFormat();
            QTextCursor cursor(block);
            cursor.deleteChar();
            cursor.setBlockFormat(format);
            block = doc.findBlock(at);
            continue;
        }
        block = block.next();
    }
}

// Whether nothing was drawn on [image]: every pixel is the white of a new RUN window.
bool NothingDrawn(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return pixel == 0xFFFFFFFFu; }))
            return false;
    }
    return true;
}

// The pictures of [doc] from [folder], each in a thin frame so that a drawing on white shows
// where its window ends. A picture the folder does not have (an example the compiler refuses has
// none) is left out rather than shown as a broken image, and so is one with nothing drawn on it
// (an example that only computes): an empty window would say nothing.
void FramePictures(QTextDocument& doc, const QString& folder) {
    const QDir dir(folder);
    QSet<QString> framed; // a picture named again is read once
    RemoveFragments(doc, [&](const QTextCharFormat& format) {
        if (!format.isImageFormat()) return false;
        const QString name = format.toImageFormat().name();
        if (framed.contains(name)) return false;
        QByteArray bytes;
        QImage image;
        if (!ReadHelpFile(dir.filePath(name), bytes) || !image.loadFromData(bytes)) return true;
        image = image.convertToFormat(QImage::Format_RGB32);
        if (NothingDrawn(image)) return true;
        QPainter painter(&image);
        painter.setPen(kPictureFrame);
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
        painter.end();
        doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
        framed.insert(name);
        return false;
    });
}

} // namespace

SX_HelpWindow::SX_HelpWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("SX_Help"));
    auto* splitter = new QSplitter(this);

    m_panel = new QWidget(splitter);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(4, 4, 0, 4);
    m_filter = new QLineEdit(m_panel);
    m_filter->setPlaceholderText(tr("Filter topics"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setAccessibleName(m_filter->placeholderText());
    m_list = new QTreeWidget(m_panel);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(true);
    m_list->setAccessibleName(tr("Topics"));
    panelLayout->addWidget(m_filter);
    panelLayout->addWidget(m_list);

    m_view = new QTextBrowser(splitter);
    m_view->setReadOnly(true);
    m_view->setAccessibleName(tr("Help topic"));
    m_view->setOpenLinks(false);
    m_view->setUndoRedoEnabled(false);
    m_view->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_view->document()->setDocumentMargin(TwipsToPixels(kPageMarginTwips));

    splitter->addWidget(m_panel);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kPanelWidth, kDefaultSize.width() - kPanelWidth});
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    m_back = bar->addAction(tr("Back"), this, &SX_HelpWindow::Back);
    m_back->setShortcut(QKeySequence::Back);
    m_forward = bar->addAction(tr("Forward"), this, &SX_HelpWindow::Forward);
    m_forward->setShortcut(QKeySequence::Forward);
    m_contents = bar->addAction(tr("Contents"), this, [this] {
        if (const SX_HelpKind* kind = FindHelpKind(QStringLiteral("Topic")))
            OpenTopic(*kind, QStringLiteral("Contents"), m_folder);
    });

    // The environment is installed beside the viewer, as the viewer is beside it.
    m_editorProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SX"));
    m_launcher = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };

    connect(m_view, &QTextBrowser::anchorClicked, this, &SX_HelpWindow::FollowLink);
    connect(m_filter, &QLineEdit::textChanged, this, &SX_HelpWindow::ApplyFilter);
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const int row = item->data(0, Qt::UserRole).toInt();
        if (row >= 0 && row < m_index.size()) OpenTopic(*m_index[row].kind, m_index[row].topic, m_folder);
    });
    connect(m_list, &QTreeWidget::itemClicked, m_list, &QTreeWidget::itemActivated);

    resize(kDefaultSize);
    QSettings settings;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        if (std::optional<QRect> rect = SavedPlacement(settings, screen->availableGeometry()))
            setGeometry(*rect);
    UpdateActions();
}

SX_HelpWindow::~SX_HelpWindow() = default;

// ---- showing text

void SX_HelpWindow::ShowTopic(const SX_HelpKind& kind, const QString& topic, const QString& folder,
                              const QByteArray& rtf) {
    // The order matters: FillTopicList reads m_folder, and its filter pass may refill m_plainText,
    // so the new folder must be set and the old texts dropped first.
    if (folder != m_folder) {
        m_folder = folder;
        m_plainText.clear();
        FillTopicList();
    }
    // OpenFile may have hidden the panel.
    m_panel->show();
    // A new topic drops the topics ahead of the current one, as a browser does.
    m_history.resize(size_t(m_current + 1));
    // Only the address of the kind is stored, so it must outlive the history. With four places and
    // m_current at 1, the resize keeps two, this adds a third, and m_current becomes 2.
    m_history.push_back({&kind, topic});
    m_current = int(m_history.size()) - 1;
    Display(m_history.back(), rtf);
}

bool SX_HelpWindow::OpenTopic(const SX_HelpKind& kind, const QString& topic, const QString& folder) {
    // Loading comes before any change, so a missing topic leaves the view, the history and the
    // tree as they were.
    const SX_TopicText text = LoadTopic(folder, kind, topic);
    if (!text.ok) {
        QMessageBox::warning(this, QStringLiteral("SX_Help"), text.message);
        return false;
    }
    ShowTopic(kind, topic, folder, text.rtf);
    return true;
}

bool SX_HelpWindow::OpenFile(const QString& path) {
    QByteArray bytes;
    if (!ReadHelpFile(path, bytes)) return false;
    // The file's pictures are named relative to its folder.
    if (ReadRtf(std::string_view(bytes.constData(), size_t(bytes.size())), *m_view->document()).ok)
        FramePictures(*m_view->document(), QFileInfo(path).absolutePath());
    else
        m_view->setPlainText(QString::fromLocal8Bit(bytes));
    m_view->document()->setDocumentMargin(TwipsToPixels(kPageMarginTwips));
    m_view->document()->setModified(false);
    m_panel->hide();
    m_history.clear();
    m_current = -1;
    setWindowTitle(QStringLiteral("%1 - SX_Help").arg(QFileInfo(path).fileName()));
    UpdateActions();
    return true;
}

void SX_HelpWindow::Display(const Place& place, const QByteArray& rtf) {
    QTextDocument* doc = m_view->document();
    ReadRtf(std::string_view(rtf.constData(), size_t(rtf.size())), *doc);
    FramePictures(*doc, m_folder);
    doc->setDocumentMargin(TwipsToPixels(kPageMarginTwips));
    doc->setModified(false);
    m_view->moveCursor(QTextCursor::Start);
    setWindowTitle(HelpWindowTitle(*place.kind, place.topic));
    // The list follows the topic shown.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        const int row = (*it)->data(0, Qt::UserRole).toInt();
        if (row >= 0 && row < m_index.size() && m_index[row].kind == place.kind &&
            m_index[row].topic == place.topic) {
            m_list->setCurrentItem(*it);
            break;
        }
    }
    UpdateActions();
}

void SX_HelpWindow::Back() {
    if (!canGoBack()) return;
    // Steps first, then reads: from m_current 2 this takes place 1.
    const Place place = m_history[size_t(--m_current)];
    const SX_TopicText text = LoadTopic(m_folder, *place.kind, place.topic);
    if (text.ok) Display(place, text.rtf);
}

void SX_HelpWindow::Forward() {
    if (!canGoForward()) return;
    const Place place = m_history[size_t(++m_current)];
    const SX_TopicText text = LoadTopic(m_folder, *place.kind, place.topic);
    if (text.ok) Display(place, text.rtf);
}

bool SX_HelpWindow::OpenExample(const QString& name) {
    const QString program = ExampleProgram(m_folder, name);
    const QFileInfo editor(m_editorProgram);
    // The environment opens a copy under a new name, so the folder's program stays as it is.
    if (program.isEmpty() || !editor.isFile() || !editor.isExecutable() || !m_launcher ||
        !m_launcher(editor.absoluteFilePath(), {kOpenExampleOption, program})) {
        QMessageBox::warning(this, QStringLiteral("SX_Help"), kCannotOpenExampleMessage);
        return false;
    }
    return true;
}

void SX_HelpWindow::FollowLink(const QUrl& url) {
    const QString target = url.toString();
    if (target.startsWith(kExampleLinkScheme, Qt::CaseInsensitive)) {
        OpenExample(QUrl::fromPercentEncoding(target.mid(kExampleLinkScheme.size()).toUtf8()));
        return;
    }
    if (!target.startsWith(kLinkScheme, Qt::CaseInsensitive)) return;
    const QString rest = target.mid(kLinkScheme.size());
    const qsizetype slash = rest.indexOf(u'/');
    const SX_HelpKind* kind = slash > 0 ? FindHelpKind(rest.left(slash)) : nullptr;
    if (kind) OpenTopic(*kind, QUrl::fromPercentEncoding(rest.mid(slash + 1).toUtf8()), m_folder);
}

void SX_HelpWindow::UpdateActions() {
    m_back->setEnabled(canGoBack());
    m_forward->setEnabled(canGoForward());
    m_contents->setEnabled(!m_folder.isEmpty());
}

// ---- the side panel

void SX_HelpWindow::FillTopicList() {
    // The old items go before m_index is replaced, as their row numbers refer to the old index.
    m_list->clear();
    m_index = ReadTopicIndex(m_folder);
    QTreeWidgetItem* group = nullptr;
    for (int row = 0; row < m_index.size(); ++row) {
        const SX_TopicEntry& entry = m_index[row];
        // Compares with the latest heading only, so entries of one group must be adjacent: groups
        // A, A, B make two headings, but A, B, A make three.
        if (!group || group->text(0) != entry.group) {
            group = new QTreeWidgetItem(m_list, {entry.group});
            group->setData(0, Qt::UserRole, -1);
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* item = new QTreeWidgetItem(group, {entry.topic});
        item->setData(0, Qt::UserRole, row);
    }
    // Applies the text already typed to the new items.
    ApplyFilter(m_filter->text());
}

QString SX_HelpWindow::PlainText(const SX_TopicEntry& entry) {
    const QString key = Key(*entry.kind, entry.topic);
    auto it = m_plainText.find(key);
    if (it != m_plainText.end()) return *it;
    QString plain;
    const SX_TopicText text = LoadTopic(m_folder, *entry.kind, entry.topic);
    if (text.ok) {
        QTextDocument doc;
        ReadRtf(std::string_view(text.rtf.constData(), size_t(text.rtf.size())), doc);
        // "Open in editor" is the viewer's, not the topic's: it must not make every topic with an
        // example mention "pen".
        RemoveFragments(doc, [](const QTextCharFormat& format) {
            return format.anchorHref().startsWith(kExampleLinkScheme, Qt::CaseInsensitive);
        });
        plain = doc.toPlainText();
    }
    return *m_plainText.insert(key, plain);
}

void SX_HelpWindow::ApplyFilter(const QString& text) {
    const QString word = text.trimmed();
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = m_list->topLevelItem(g);
        bool any = false;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            // Children of a heading always hold a valid row, since FillTopicList gives -1 to
            // headings alone. The tests run from cheap to costly: an empty word shows everything
            // without loading, and a topic's text is read only when its title does not match.
            const SX_TopicEntry& entry = m_index[item->data(0, Qt::UserRole).toInt()];
            const bool shown = word.isEmpty() || entry.topic.contains(word, Qt::CaseInsensitive) ||
                               PlainText(entry).contains(word, Qt::CaseInsensitive);
            item->setHidden(!shown);
            any = any || shown;
        }
        group->setHidden(!any);
        // Filtering opens every group so the matches are in sight; the plain list stays folded.
        group->setExpanded(!word.isEmpty());
    }
}

QStringList SX_HelpWindow::visibleTopics() const {
    QStringList topics;
    // The row test must come first: headings have no parent to ask. The parent is checked because
    // hiding a group does not mark its children hidden. Topics in a folded group still count.
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() >= 0 && !(*it)->isHidden() && !(*it)->parent()->isHidden())
            topics.append((*it)->text(0));
    return topics;
}

// ---- placement

void SX_HelpWindow::SavePlacement(QSettings& settings, const QRect& rect) {
    const SX_WindowRect r = SX_WindowRect::fromRect(rect);
    settings.beginGroup(QStringLiteral("window"));
    settings.setValue(QStringLiteral("top"), r.top);
    settings.setValue(QStringLiteral("bottom"), r.bottom);
    settings.setValue(QStringLiteral("left"), r.left);
    settings.setValue(QStringLiteral("right"), r.right);
    settings.endGroup();
}

std::optional<QRect> SX_HelpWindow::SavedPlacement(QSettings& settings, const QRect& workArea) {
    settings.beginGroup(QStringLiteral("window"));
    SX_WindowRect r;
    // Missing values read as 0, so a first run passes an all-zero rectangle to the check below.
    r.top = settings.value(QStringLiteral("top"), 0).toInt();
    r.bottom = settings.value(QStringLiteral("bottom"), 0).toInt();
    r.left = settings.value(QStringLiteral("left"), 0).toInt();
    r.right = settings.value(QStringLiteral("right"), 0).toInt();
    settings.endGroup();
    if (!RestoreWindowRectAllowed(r, workArea)) return std::nullopt;
    return r.rect();
}

void SX_HelpWindow::closeEvent(QCloseEvent* e) {
    QSettings settings;
    // Uses geometry(), which excludes the window frame, to match the setGeometry call in the
    // constructor; otherwise the window would shift by the frame at each start.
    SavePlacement(settings, geometry());
    // The document is only ever shown: closing never asks to save.
    e->accept();
}
