// The host's turns (kWatchTurns, the browser's page): taken every few hundred statements when
// nothing else is watched, before every statement when something is, and a request posted in a
// turn is served at the next statement.

#include "engine/host_test_support.h"
#include "engine/sound.h"
#include "platform/test_wave.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Records what each turn was told: the statements begun since the last one.
class TurnTakingHost final : public SX_ScriptedTestHost {
public:
    std::vector<int32_t> turns;
    std::function<void()> onTurn;
    void TakeTurn(int32_t statements) override {
        turns.push_back(statements);
        if (onTurn) onTurn();
    }
};

class Turns : public testing::Test {
protected:
    // Runs [text] watching for turns; answers the report, and in [begun] every statement the
    // turns were told of plus those since the last.
    std::string Run(std::string_view text, RunPace pace, int64_t* begun) {
        auto program = MakeProgram(m_env, "/virtual/prog.SX", text, true);
        SX_RunState run(m_env, m_host, m_clock, m_prefs);
        run.SetPace(pace);
        run.Watch(SX_Interp::kWatchTurns, true);
        m_run = &run;
        std::unique_ptr<SX_Program> startupCall;
        RunProgramStatements(run, *program, startupCall);
        *begun =
            std::accumulate(m_host.turns.begin(), m_host.turns.end(), int64_t(0)) + run.StatementsSinceTurn();
        m_run = nullptr;
        int status = 0;
        return RunReport(CollectRunResult(run), "/virtual/prog.SX", ReportVariables::Yes, &status);
    }

    SX_Environment m_env{TheCmdTable()};
    TurnTakingHost m_host;
    SX_ActingClock m_clock;
    SX_Preferences m_prefs;
    SX_RunState* m_run = nullptr;
};

// 1002 statements: the assignment, the Repeat, and its body in every round.
const std::string kLoop = "s = 0\nRepeat i, 1, 1000\n  s = s + i\n";

TEST_F(Turns, OnlyTurnsWatchedTakesOneEveryFewHundredStatements) {
    int64_t begun = 0;
    EXPECT_EQ(Run(kLoop, RunPace::Full, &begun), "outcome: finished\ni = 1000\ns = 500500\n");
    EXPECT_EQ(begun, 1002);
    EXPECT_EQ(m_host.turns,
              std::vector<int32_t>(1002 / SX_Interp::kStatementsPerTurn, SX_Interp::kStatementsPerTurn));
}

TEST_F(Turns, APaceTakesATurnBeforeEveryStatement) {
    int64_t begun = 0;
    EXPECT_EQ(Run(kLoop, RunPace::Fast, &begun), "outcome: finished\ni = 1000\ns = 500500\n");
    EXPECT_EQ(begun, 1002);
    EXPECT_EQ(m_host.turns, std::vector<int32_t>(1002, 1));
}

TEST_F(Turns, AStopPostedInATurnEndsTheRunBeforeTheNextStatement) {
    m_host.onTurn = [&] { (void)m_run->requests.Post({UiRequestKind::Stop, nullptr}); };
    int64_t begun = 0;
    // The turn comes before the 256th statement, the body's 254th round, which does not run.
    EXPECT_EQ(Run(kLoop, RunPace::Full, &begun), "outcome: stopped\ni = 254\ns = 32131\n");
    EXPECT_EQ(begun, SX_Interp::kStatementsPerTurn);
    EXPECT_EQ(m_host.turns.size(), 1u);
}

TEST_F(Turns, AStopPostedWithinAStatementIsServedBeforeTheNext) {
    PutSound(m_env.sounds, "beep", TestWaveOfMs(10));
    m_host.onPlay = [&] { (void)m_run->requests.Post({UiRequestKind::Stop, nullptr}); };
    int64_t begun = 0;
    EXPECT_EQ(Run("Sound \"beep\", 0\nx = 1\n", RunPace::Full, &begun), "outcome: stopped\n");
    EXPECT_EQ(m_host.turns, std::vector<int32_t>{2}) << "a turn before the statement that is not run";
    EXPECT_EQ(begun, 2);
}

} // namespace
