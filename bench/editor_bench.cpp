// Time to handle one keystroke in the middle of a 5000-line program: the edit view's key
// handling, smart indentation checks, the status-bar syntax line and the recolouring of the
// touched line, with and without the repaint that follows.

#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/edithost.h"
#include "editor/editview.h"
#include "engine/runstate.h"
#include "lang/program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include "bench/qt_bench_main.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLines = 5000;

class QuietHost final : public SX_EditHost {
public:
    bool RunInProgress() const override { return false; }
    SX_Environment& environment() override { return m_env; }
    const SX_Preferences& preferences() const override { return m_prefs; }
    void ShowStatusText(const QString&, int) override {}
    void ShowSourceLocation(const SX_SourceRange&) override {}
    SX_RunView* StartRun(SX_EditView&, std::unique_ptr<SX_Program>) override { return nullptr; }
    void StartDetached(const SX_CommandLine&) override {}
    bool SaveQuietly(SX_Doc&) override { return true; }

private:
    SX_Environment m_env{TheCmdTable()};
    SX_Preferences m_prefs;
};

// A program of functions, loops, comments and continued statements, 5000 lines long.
std::string LongProgram() {
    std::string text;
    for (int i = 0; i < kLines / 10; ++i) {
        const std::string n = std::to_string(i);
        text += "Function shape" + n + "(size)\r\n";
        text += "\t// draws shape " + n + " with \"quotes\"; and a comment\r\n";
        text += "\tRepeat 4\r\n";
        text += "\t\tForward size * 2 + " + n + "\r\n";
        text += "\t\tRight 90; Width 2\r\n";
        text += "\tIf size > 10\r\n";
        text += "\t\tPrint \"big \" . size, \\\r\n";
        text += "\t\t\t1\r\n";
        text += "\tx = [1, 2, 3]\r\n";
        text += "\tReturn size\r\n";
    }
    return text;
}

void Type(QWidget* view, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(view, &release);
}

void Keystroke(benchmark::State& state, bool repaint) {
    QuietHost host;
    SX_Doc doc;
    doc.InitNew(QStringLiteral("Untitled1"));
    doc.SetText(LongProgram());
    SX_EditView view(doc, host);
    view.OnInitialUpdate();
    view.resize(800, 600);
    view.show();
    QCoreApplication::processEvents();
    // The caret at the end of a Forward line half-way down.
    QTextCursor cursor(doc.textDocument()->findBlockByNumber(kLines / 2 + 3));
    cursor.movePosition(QTextCursor::EndOfBlock);
    view.setTextCursor(cursor);
    view.centerCursor();
    QCoreApplication::processEvents();
    bool typeLetter = true;
    for (auto _ : state) {
        // Alternating a letter and Backspace keeps the text the same from run to run.
        if (typeLetter)
            Type(&view, Qt::Key_X, QStringLiteral("x"));
        else
            Type(&view, Qt::Key_Backspace, QString());
        typeLetter = !typeLetter;
        if (repaint) view.viewport()->repaint();
    }
    state.SetLabel(std::to_string(doc.textDocument()->blockCount()) + " lines");
}

void BM_KeystrokeIn5000Lines(benchmark::State& state) {
    Keystroke(state, false);
}
void BM_KeystrokeIn5000LinesWithRepaint(benchmark::State& state) {
    Keystroke(state, true);
}

BENCHMARK(BM_KeystrokeIn5000Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeIn5000LinesWithRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv);
}
