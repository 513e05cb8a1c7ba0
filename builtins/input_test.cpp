/*
 * Runs small scripts in a test session and compares the text that comes back: the outcome, then
 * the variables in order of name, not of assignment. The session's clock moves as the run sleeps
 * and calls onSleep with the new time, so a test can type a key or post a request in the middle of
 * a wait. The test host gives prepared answers to dialogs and records each question in asked. The
 * DialogSettings fixture adds a settings file in a temporary folder, for what must last from one
 * run to the next.
 */
#include "builtins/builtin_test.h"
#include "core/test_files.h"
#include "engine/host_test_support.h"
#include "platform/desktop/qtsettings.h"
#include "platform/event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------- get_char

TEST(GetChar, AKeyTypedBeforeTheCallComesAtOnce) {
    SX_HostTestSession session;
    session.input.lastKey = 'q';
    // The first look comes before any sleep, so t stays 0. It also clears the key, so the second
    // call finds none.
    EXPECT_EQ(session.Run("k = get_char(5)\nt = seconds()\nn = get_char(0)\n"),
              kFinished + "k = \"q\"\nn = \"\"\nt = 0\n");
    EXPECT_TRUE(session.usedInput);
    EXPECT_EQ(session.input.lastKey, 0) << "the key is taken";
}

TEST(GetChar, WaitsForTheTimeOutOnTheRunsClock) {
    SX_HostTestSession session;
    // Only the first call takes time: 0 reaches its deadline at once and -1 returns before the
    // clock is read, so u equals t.
    EXPECT_EQ(
        session.Run("k = get_char(2)\nt = seconds()\nn = get_char(0)\nm = get_char(-1)\nu = seconds()\n"),
        kFinished + "k = \"\"\nm = \"\"\nn = \"\"\nt = 2\nu = 2\n");
}

TEST(GetChar, AKeyTypedWhileWaitingEndsTheWait) {
    SX_HostTestSession session;
    session.clock.onSleep = [&](int64_t now) {
        // The low byte is the character.
        if (now == 500) session.input.lastKey = 0x100 + 'A';
    };
    // 0x100 + 'A' is 0x141, and masking with 0xFF leaves 0x41, the letter A.
    EXPECT_EQ(session.Run("k = get_char(2)\nt = seconds()\n"), kFinished + "k = \"A\"\nt = 0.5\n");
}

TEST(GetChar, AStopEndsTheWaitAndTheRunAtTheNextStatement) {
    SX_HostTestSession session;
    session.clock.onSleep = [&](int64_t now) {
        if (now == 300) (void)session.host.run->requests.Post({UiRequestKind::Stop, nullptr});
    };
    // The stopped get_char still succeeds with empty text, so k is assigned. The run ends before
    // the next statement, so t is missing.
    EXPECT_EQ(session.Run("k = get_char(2)\nt = seconds()\n"), "outcome: stopped\nk = \"\"\n");
    EXPECT_EQ(session.clock.NowMs(), 300);
}

TEST(GetChar, APauseIsServedWhileWaiting) {
    SX_HostTestSession session;
    session.clock.onSleep = [&](int64_t now) {
        if (now == 100)
            (void)session.host.run->requests.Post({UiRequestKind::Pause, std::make_shared<SX_Event>()});
        if (now == 200) session.input.lastKey = 'z';
    };
    // The pause is served inside the wait, which then goes on and finds the key typed at 200 ms.
    EXPECT_EQ(session.Run("k = get_char(2)\n"), kFinished + "k = \"z\"\n");
    EXPECT_EQ(session.host.shown, Strings{"paused"});
}

// ---------------------------------------------------------------- form

TEST(Form, AnswersOkAndCancel) {
    SX_HostTestSession session;
    session.host.formAnswer = Strings{"Ann", "Lee"};
    EXPECT_EQ(session.Run("F = form(\"Name\", [\"First\", \"Last\"])\n"),
              kFinished + "F = [\"Ann\", \"Lee\"]\n");
    EXPECT_TRUE(session.host.modalDuringForm);
    EXPECT_TRUE(session.usedInput);
    // An empty optional is the host's Cancel.
    session.host.formAnswer.reset();
    EXPECT_EQ(session.Run("F = form(\"Name\", [\"First\", 2.5])\n"), kFinished + "F = []\n");
    // A coordinate that was never set reads as -10000. The label 2.5 reaches the host as text.
    EXPECT_EQ(session.host.asked,
              (Strings{"form Name at -10000,-10000: First Last", "form Name at -10000,-10000: First 2.5"}));
}

TEST(Form, LabelsMustBeOneToFiveStringsOrNumbers) {
    SX_HostTestSession session;
    EXPECT_EQ(session.Run("F = form(\"h\", [1, 2, 3, 4, 5, 6])\n"), RunError(1, RunErr::FormLabels));
    EXPECT_EQ(session.Run("F = form(\"h\", [])\n"), RunError(1, RunErr::FormLabels));
    EXPECT_EQ(session.Run("F = form(\"h\", [\"a\", [1]])\n"), RunError(1, RunErr::FormLabels));
    // A plain string is no list, but evaluating it raises nothing, so the handler records
    // FormLabels itself.
    EXPECT_EQ(session.Run("F = form(\"h\", \"a\")\n"), RunError(1, RunErr::FormLabels));
    EXPECT_EQ(session.Run("F = form(\"h\", U)\n"), RunError(1, RunErr::UndefinedVariable, {"U"}))
        << "the evaluation's own error stands";
    // Labels are checked before the host is called, so no form was shown.
    EXPECT_TRUE(session.host.asked.empty());
}

// ---------------------------------------------------------------- settings of the dialogs

class DialogSettings : public testing::Test {
protected:
    DialogSettings() : m_settings(std::filesystem::path(m_dir.path()) / "SX.ini") {
        m_session.env.settings = &m_settings;
    }
    // The order matters: the settings' path is built from m_dir, and m_session, which points to
    // m_settings, is destroyed first.
    sxtest::TempDir m_dir;
    SX_QtSettings m_settings;
    SX_HostTestSession m_session;
};

TEST_F(DialogSettings, FormReturnsToWhereItWasLeft) {
    m_session.host.formMovedTo = SX_FormPlace{40, 60};
    (void)m_session.Run("F = form(\"A\", [\"x\"])\n");
    // With no move this time, the second form can get 40,60 only from the settings.
    m_session.host.formMovedTo.reset();
    (void)m_session.Run("F = form(\"B\", [\"x\"])\n");
    EXPECT_EQ(m_session.host.asked, (Strings{"form A at -10000,-10000: x", "form B at 40,60: x"}));
    EXPECT_EQ(m_settings.GetInt("Settings", "lfx", 0), 40);
    EXPECT_EQ(m_settings.GetInt("Settings", "lfy", 0), 60);
}

TEST_F(DialogSettings, GetFileNameKeepsTheLastFolderOfEachDirection) {
    m_session.host.fileAnswer = "/virtual/notes/a.txt";
    EXPECT_EQ(m_session.Run("f = getFileName(\"Read\", 1)\n"), kFinished + "f = \"/virtual/notes/a.txt\"\n");
    m_session.host.fileAnswer.reset();
    EXPECT_EQ(m_session.Run("f = getFileName(\"Again\", 1)\ng = getFileName(\"Write\", 0)\n"),
              kFinished + "f = \"\"\ng = \"\"\n");
    m_session.host.fileAnswer = "/b.txt";
    (void)m_session.Run("f = getFileName(\"Root\", 0)\n");
    // Write starts without a folder because saving has its own key, and Root because nothing was
    // stored under it.
    EXPECT_EQ(m_session.host.asked,
              (Strings{"open Read in ", "open Again in /virtual/notes", "save Write in ", "save Root in "}));
    EXPECT_EQ(m_settings.GetString("dirs", "lastGFNr", "?"), "/virtual/notes") << "a cancel keeps it";
    // The default "?" tells a missing key from a stored empty one.
    EXPECT_EQ(m_settings.GetString("dirs", "lastGFNw", "?"), "?") << "no folder before the first character";
}

TEST(GetFileName, WithoutSettingsOrDialogIsACancel) {
    SX_EvalSession session;
    EXPECT_EQ(session.Run("f = getFileName(\"Read\", 1)\n"), kFinished + "f = \"\"\n");
}

} // namespace
