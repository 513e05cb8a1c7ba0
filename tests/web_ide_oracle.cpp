// web_ide_oracle: the desktop edit view's own answers for the web page's tests, so the page is
// held to what the edit view does rather than to a second copy of its rules.
//
//   web_ide_oracle CASES.json
//
// CASES.json holds
//   colour  documents, each a list of lines; answered with the coloured runs of each line, as
//           the highlighter formats them: [[start, length, "#rrggbb"], ...]
//   keys    [{text, line, column, key}]: the document, the caret, and one key (Tab, Space,
//           Backspace, Delete, Enter) pressed in the view; answered with {text, line, column}
//   syntax  [{typed}]: text typed into an empty view; answered with the status bar's text
// and printed as one JSON object. Texts are the characters the view shows, line ends "\n".

#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/edithost.h"
#include "editor/editview.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/textcodec.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdio>
#include <map>
#include <memory>

namespace {

class OracleHost final : public SX_EditHost {
public:
    SX_Environment env{TheCmdTable()};
    SX_Preferences prefs;
    QString status;

    bool RunInProgress() const override { return false; }
    SX_Environment& environment() override { return env; }
    const SX_Preferences& preferences() const override { return prefs; }
    void ShowStatusText(const QString& text, int) override { status = text; }
    void ShowSourceLocation(const SX_SourceRange&) override {}
    SX_RunView* StartRun(SX_EditView&, std::unique_ptr<SX_Program>) override { return nullptr; }
    void StartDetached(const SX_CommandLine&) override {}
    bool SaveQuietly(SX_Doc&) override { return false; }
};

struct Editor {
    explicit Editor(const QString& text) {
        doc.InitNew(QStringLiteral("Untitled1"));
        doc.SetText(TextFromQString(text, SX_CodePage::Source));
        view = std::make_unique<SX_EditView>(doc, host);
        view->OnInitialUpdate();
        view->resize(500, 300);
        view->show();
    }
    OracleHost host;
    SX_Doc doc;
    std::unique_ptr<SX_EditView> view;
};

QString Shown(const std::string& bytes) {
    QString text = TextToQString(bytes, SX_CodePage::Source);
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QJsonArray ColoursOf(const QJsonArray& lines) {
    QStringList text;
    for (const QJsonValue& line : lines)
        text.append(line.toString());
    Editor e(text.join(u'\n'));
    e.doc.textDocument()->findChild<QSyntaxHighlighter*>()->rehighlight();
    QJsonArray out;
    for (QTextBlock b = e.doc.textDocument()->firstBlock(); b.isValid(); b = b.next()) {
        QJsonArray runs;
        for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
            const QColor colour = r.format.foreground().color();
            if (r.length == 0 || colour == QColor(Qt::black)) continue;
            runs.append(QJsonArray{r.start, r.length, colour.name()});
        }
        out.append(runs);
    }
    return out;
}

QJsonArray Colours(const QJsonArray& documents) {
    QJsonArray out;
    for (const QJsonValue& lines : documents)
        out.append(ColoursOf(lines.toArray()));
    return out;
}

QJsonArray Keys(const QJsonArray& cases) {
    static const std::map<QString, Qt::Key> kKeys = {{"Tab", Qt::Key_Tab},
                                                     {"Space", Qt::Key_Space},
                                                     {"Backspace", Qt::Key_Backspace},
                                                     {"Delete", Qt::Key_Delete},
                                                     {"Enter", Qt::Key_Return}};
    QJsonArray out;
    for (const QJsonValue& value : cases) {
        const QJsonObject c = value.toObject();
        Editor e(c["text"].toString());
        QTextCursor cursor(e.doc.textDocument()->findBlockByNumber(c["line"].toInt()));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, c["column"].toInt());
        e.view->setTextCursor(cursor);
        const auto key = kKeys.find(c["key"].toString());
        if (key == kKeys.end()) {
            std::fprintf(stderr, "unknown key %s\n", qPrintable(c["key"].toString()));
            std::exit(1);
        }
        QTest::keyClick(e.view.get(), key->second);
        const QTextCursor after = e.view->textCursor();
        out.append(QJsonObject{{"text", Shown(e.doc.Text())},
                               {"line", after.blockNumber()},
                               {"column", after.positionInBlock()}});
    }
    return out;
}

QJsonArray Syntax(const QJsonArray& cases) {
    QJsonArray out;
    for (const QJsonValue& value : cases) {
        Editor e{QString()};
        QTest::keyClicks(e.view.get(), value.toObject()["typed"].toString());
        out.append(e.host.status);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_ide_oracle CASES.json\n");
        return 64;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const QJsonObject cases = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject answers{{"colour", Colours(cases["colour"].toArray())},
                              {"keys", Keys(cases["keys"].toArray())},
                              {"syntax", Syntax(cases["syntax"].toArray())}};
    std::fputs(QJsonDocument(answers).toJson(QJsonDocument::Indented).constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
