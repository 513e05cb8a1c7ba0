// The Expression Evaluator: what it shows for typical expressions, continuous evaluation,
// Insert and its refusals, and evaluation inside a paused program's call.

#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/evaldialog.h"
#include "editor/test_host.h"
#include "editor/test_support.h"
#include "engine/test_support.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "runhost/evalcontext.h"
#include "runhost/messagebox.h"
#include "runhost/runthread.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace {

// Polls for something the run thread brings about. The condition is tested before the first sleep,
// so one that already holds returns at once; otherwise up to 2000 sleeps of 1 ms give it at least
// two seconds before the answer is false.
template <typename Condition> bool WaitFor(Condition condition) {
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The run thread and an edit window over [text], whose selection is [from, to).
struct Session {
    explicit Session(std::string_view text) : thread(host.env, clock, host.prefs) {
        thread.Start();
        doc.InitNew(QStringLiteral("Untitled1"));
        doc.SetText(text);
        view = std::make_unique<SX_EditView>(doc, host);
        view->OnInitialUpdate();
        view->show();
    }
    // Stops the thread in the destructor's body, while the environment, clock and preferences it
    // was built on still exist; the members are destroyed after that.
    ~Session() { thread.StopRunThread(); }
    void select(int from, int to) {
        QTextCursor cursor(doc.textDocument());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }
    // Opens the evaluator, types [source] in it, and closes it with [button]; answers what
    // the value control showed, and the message boxes that came after.
    QStringList Evaluate(const QString& source, const char* button, QString* value = nullptr) {
        // The evaluator blocks in exec(), so the second callback drives it from inside that modal
        // loop. A dialog without a "source" field is left untouched by the callback.
        return AnswerModals([&] { OpenExpressionEvaluator(*view, thread); }, QMessageBox::NoButton,
                            [&](QDialog& dialog) {
                                auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("source"));
                                if (!edit) return;
                                // The dialog opens with continuous evaluation on, so this call has
                                // already evaluated by the time it returns. The label is read
                                // before the click because the dialog is a local of
                                // OpenExpressionEvaluator and is gone once it closes.
                                edit->setText(source);
                                if (value)
                                    *value = dialog.findChild<QLabel*>(QStringLiteral("value"))->text();
                                dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
                            });
    }

    // Declaration order matters: the thread is constructed from the host and the clock, and the
    // view from the document and the host, so what is referred to is built earlier and destroyed
    // later.
    SX_QuietEditHost host;
    SX_VirtualClock clock;
    SX_RunThread thread;
    SX_Doc doc;
    std::unique_ptr<SX_EditView> view;
};

// A run state of its own, as an idle evaluation has, evaluated at once on this thread.
struct IdleContext final : SX_Evaluator {
    SX_Environment env{TheCmdTable()};
    SX_Preferences prefs;
    SX_VirtualClock clock;
    SX_HeadlessHost host;
    SX_RunState run{env, host, clock, prefs};
    int evaluations = 0;
    std::optional<SX_EvalDisplay> shown;
    void Start(const std::string& source) override {
        ++evaluations;
        shown = EvaluateForDisplay(run, source);
    }
    std::optional<SX_EvalDisplay> Poll() override { return std::exchange(shown, std::nullopt); }
};

// The run thread on the real clock, idle, with an evaluation opened on it.
struct RealTimeContext {
    explicit RealTimeContext(const SX_EvalBounds& bounds = {}) : thread(env, clock, prefs) {
        thread.Start();
        context = std::make_unique<SX_EvalContext>(thread, nullptr, bounds);
    }
    ~RealTimeContext() {
        context.reset();
        thread.StopRunThread();
    }
    SX_Environment env{TheCmdTable()};
    SX_Preferences prefs;
    SX_RealClock clock;
    SX_RunThread thread;
    std::unique_ptr<SX_EvalContext> context;
};

// Fires every 10 ms on the user-interface thread and keeps the longest wait between two firings.
struct Heartbeat {
    Heartbeat() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longestGapMs = std::max(longestGapMs, now - lastMs);
            lastMs = now;
            ++beats;
        });
        clock.start();
        timer.start();
    }
    QTimer timer;
    QElapsedTimer clock;
    qint64 lastMs = 0;
    qint64 longestGapMs = 0;
    int beats = 0;
};

} // namespace

class EvalDialogTest : public QObject {
    Q_OBJECT
private slots:
    void shows_data();
    void shows();
    void continuousOffWaitsForEvaluate();
    void insertReplacesTheSelection();
    void insertIsRefused_data();
    void insertIsRefused();
    void pausedCallShowsItsParameters();
    void runawayEvaluationEndsWhileTheDialogAnswers_data();
    void runawayEvaluationEndsWhileTheDialogAnswers();
    void newTextEndsTheEvaluationBefore();
};

// A row with an error and an empty value means that the message is not compared, as for the
// unknown x or the unfinished "1 +". An empty value without an error is compared, and expects an
// empty label.
void EvalDialogTest::shows_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("interpretation");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("error");
    // The interpretation is already 7 and not a grouped sum: constant operands are folded before
    // the tree is written out. The next row needs the variable x to make the grouping visible.
    QTest::newRow("1+2*3 computes 7") << "1+2*3"
                                      << "7"
                                      << "7" << false;
    QTest::newRow("grouping made explicit") << "1 + 2 * x"
                                            << "(1 + (2 * x))"
                                            << "" << true;
    // Both outputs are in source notation, with the quotes and escapes kept, so an inserted string
    // value reads as a literal again.
    QTest::newRow("string with a double quote") << R"("say \"hi\" \\ now")"
                                                << R"("say \"hi\" \\ now")"
                                                << R"("say \"hi\" \\ now")" << false;
    // A literal zero divisor is refused by the parser; a divisor that is zero only when computed
    // is the run-time error.
    QTest::newRow("1/0 is the parser's division by zero, greyed")
        << "1/0"
        << "" << CatalogueText("Compile Errors", 62) << true;
    QTest::newRow("1/abs(0) is division by zero, greyed") << "1/abs(0)"
                                                          << "(1 / BUILT_IN(0))"
                                                          << "division by zero" << true;
    QTest::newRow("list in list notation") << "[1, \"a\", [2.5]]"
                                           << "[1, \"a\", [2.5]]"
                                           << "[1, \"a\", [2.5]]" << false;
    QTest::newRow("parse error shows no interpretation") << "1 +"
                                                         << ""
                                                         << "" << true;
    QTest::newRow("empty source shows nothing") << ""
                                                << ""
                                                << "" << false;
}

void EvalDialogTest::shows() {
    QFETCH(QString, source);
    QFETCH(QString, interpretation);
    QFETCH(QString, value);
    QFETCH(bool, error);
    IdleContext context;
    SX_EvalDialog dialog(context, source.toStdString());
    auto* shownValue = dialog.findChild<QLabel*>(QStringLiteral("value"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("interpretation"))->text(), interpretation);
    if (!value.isEmpty() || !error) QCOMPARE(shownValue->text(), value);
    QCOMPARE(shownValue->isEnabled(), !error);
    QCOMPARE(dialog.valueText().empty(), error || value.isEmpty());
    QVERIFY2(!context.run.Raised(), "the error record is left clear");
}

void EvalDialogTest::continuousOffWaitsForEvaluate() {
    IdleContext context;
    const int& evaluations = context.evaluations;
    SX_EvalDialog dialog(context, "");
    auto* continuous = dialog.findChild<QCheckBox*>(QStringLiteral("continuous"));
    auto* evaluate = dialog.findChild<QPushButton*>(QStringLiteral("evaluate"));
    auto* value = dialog.findChild<QLabel*>(QStringLiteral("value"));
    QVERIFY(continuous->isChecked());
    QVERIFY(!evaluate->isEnabled());
    continuous->click();
    QVERIFY(evaluate->isEnabled());
    const int before = evaluations;
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("source")), QStringLiteral("1+2*3"));
    QCOMPARE(evaluations, before);
    QCOMPARE(value->text(), QString());
    evaluate->click();
    QCOMPARE(value->text(), QStringLiteral("7"));
    continuous->click();
    QVERIFY(!evaluate->isEnabled());
}

void EvalDialogTest::insertReplacesTheSelection() {
    Session s("x = 1 + 2\n");
    // Offsets 4 to 9 cover "1 + 2", so the inserted 7 leaves "x = 7" and can be selected as 4 to 5
    // further down.
    s.select(4, 9);
    QString value;
    QCOMPARE(s.Evaluate(QStringLiteral("1+2*3"), "insert", &value), QStringList());
    QCOMPARE(value, QStringLiteral("7"));
    QCOMPARE(s.doc.Text(), std::string("x = 7\n"));
    // The evaluation opened on the idle thread ends with the command, so the thread must be idle
    // again and ready for a run.
    QCOMPARE(s.thread.state(), RunThreadState::Idle);
    // After an error there is nothing to insert: the selection goes.
    s.select(4, 5);
    s.Evaluate(QStringLiteral("1/0"), "insert");
    QCOMPARE(s.doc.Text(), std::string("x = \n"));
    // OK leaves the text alone.
    s.select(0, 1);
    s.Evaluate(QStringLiteral("5"), "ok");
    QCOMPARE(s.doc.Text(), std::string("x = \n"));
}

void EvalDialogTest::insertIsRefused_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("message");
    QTest::newRow("read-only document: Windows 24") << true << 24;
    QTest::newRow("a program in progress: Windows 65") << false << 65;
}

// Each row sets up exactly one obstacle: a read-only document with no program running, or a
// writable document while the host reports one. The evaluator still opens in both, and the refusal
// appears as a message box after Insert, with the text unchanged.
void EvalDialogTest::insertIsRefused() {
    QFETCH(bool, readOnly);
    QFETCH(int, message);
    Session s("x = 1\n");
    s.doc.setReadOnly(readOnly);
    s.host.running = !readOnly;
    s.select(4, 5);
    QCOMPARE(s.Evaluate(QStringLiteral("7"), "insert"), QStringList{CatalogueText("Windows", message)});
    QCOMPARE(s.doc.Text(), std::string("x = 1\n"));
}

// Debug pauses inside f(42, q) before b = a has run, so a is 42 while b, which stands for the
// caller's q, is still 5. After the program continues, b = a writes 42 through to q, and r = q
// ends up as 42.
void EvalDialogTest::pausedCallShowsItsParameters() {
    Session s("");
    SX_WaitingHost runHost;
    auto program = MakeProgram(s.host.env, std::string("/virtual/prog.SX"),
                               "Function f(a, *b)\n  Debug\n  b = a\nq = 5\nf(42, q)\nr = q\n", true);
    QCOMPARE(program->status, ProgramStatus::Good);
    // The thread works on this same object, as done and result are read back from it below, so it
    // has to stay alive until the run has ended, along with the program and host it points to.
    SX_RunRequest request;
    request.program = program.get();
    request.host = &runHost;
    s.thread.PostRun(request);
    // Waits for the pause and for the request to be taken up, since the evaluator needs a paused
    // run to evaluate in.
    QVERIFY(WaitFor([&] { return s.thread.pausedRun() != nullptr && !s.thread.RequestPending(); }));
    s.host.running = true;

    QString value;
    s.Evaluate(QStringLiteral("[a, b, q]"), "ok", &value);
    QCOMPARE(value, QStringLiteral("[42, 5, 5]"));
    // The divisor is 42-42, zero only once computed, so this fails at run time inside the paused
    // call and not in the parser.
    s.Evaluate(QStringLiteral("a/(a-a)"), "ok", &value);
    QCOMPARE(value, QStringLiteral("division by zero"));

    // The failed evaluation leaves the program free to go on as if nothing had happened.
    QVERIFY(s.thread.ContinueRun());
    // The result is read only after done is set, because until then the run thread may still be
    // writing it.
    QVERIFY(WaitFor([&] { return request.done.load(); }));
    QVERIFY(!request.result.raised);
    s.thread.ReleaseRun(request);
    SX_Var* r = request.result.variables->Find("r");
    QVERIFY(r);
    QCOMPARE(r->number(), 42.0);
}

void EvalDialogTest::runawayEvaluationEndsWhileTheDialogAnswers_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<qint64>("statements");
    QTest::addColumn<QString>("message");
    const SX_EvalBounds bounds;
    // Fewer statements than the default, which a slow build (a sanitizer's) needs more than the
    // time bound for.
    QTest::newRow("an endless loop meets the statements")
        << R"(exec("Repeat\n  x = 1"))" << qint64(100'000)
        << QString::fromStdString(RunText(RunErr::EvaluationStatements, {100'000}));
    QTest::newRow("an endless wait meets the time")
        << R"(exec("Repeat\n  Pause 0.05"))" << qint64(bounds.statements)
        << QString::fromStdString(RunText(RunErr::EvaluationTime, {bounds.milliseconds}));
}

// The evaluation goes on on the run thread: the user interface answers meanwhile, and the
// value shows why it ended, greyed, within about the bound.
void EvalDialogTest::runawayEvaluationEndsWhileTheDialogAnswers() {
    QFETCH(QString, source);
    QFETCH(qint64, statements);
    QFETCH(QString, message);
    SX_EvalBounds bounds;
    bounds.statements = statements;
    RealTimeContext rig(bounds);
    SX_EvalDialog dialog(*rig.context, "");
    dialog.show();
    auto* value = dialog.findChild<QLabel*>(QStringLiteral("value"));
    Heartbeat heartbeat;
    dialog.findChild<QLineEdit*>(QStringLiteral("source"))->setText(source);
    QVERIFY(QTest::qWaitFor([&] { return !value->text().isEmpty(); }, 20000));
    const qint64 endedMs = heartbeat.clock.elapsed();
    QCOMPARE(value->text(), message);
    QVERIFY(!value->isEnabled());
    // Generous figures for a loaded machine: the bound is one second, and the user interface
    // waits for no more than a glimpse of the evaluation at its start.
    QVERIFY2(endedMs < 5000, qPrintable(QString::number(endedMs)));
    qInfo("ended after %lld ms; %d firings, the longest gap %lld ms", endedMs, heartbeat.beats,
          heartbeat.longestGapMs);
    QVERIFY2(heartbeat.longestGapMs < 500, qPrintable(QString::number(heartbeat.longestGapMs)));
    QVERIFY(heartbeat.beats >= endedMs / 50);
}

// With a time bound far off, only the new text can end the runaway one so soon.
void EvalDialogTest::newTextEndsTheEvaluationBefore() {
    SX_EvalBounds bounds;
    bounds.milliseconds = 600'000;
    RealTimeContext rig(bounds);
    SX_EvalDialog dialog(*rig.context, "");
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("source"));
    auto* value = dialog.findChild<QLabel*>(QStringLiteral("value"));
    edit->setText(QStringLiteral(R"(exec("Repeat\n  Pause 0.05"))"));
    QTest::qWait(100);
    QCOMPARE(value->text(), QString());
    QElapsedTimer clock;
    clock.start();
    edit->setText(QStringLiteral("1+2*3"));
    QVERIFY(QTest::qWaitFor([&] { return !value->text().isEmpty(); }, 60000));
    QCOMPARE(value->text(), QStringLiteral("7"));
    // Closing the dialog ends a runaway evaluation as well.
    edit->setText(QStringLiteral(R"(exec("Repeat\n  Pause 0.05"))"));
    QTest::qWait(100);
    rig.context.reset();
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_MAIN(EvalDialogTest)
#include "evaldialog_test.moc"
