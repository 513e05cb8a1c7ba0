// sxgrade: submissions against one target made from a model house, each with its verdict and
// its first problem; targets that cannot be read; and a class graded into a CSV and a page.

#include "core/test_files.h"
#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the built sxgrade tool as a child process and judges it by its exit status, its printed
// report and the files it writes. The house program below is turned into a target file once per
// suite, and the tests then grade variants of that same house against it. Most variants are made
// by replacing one piece of the model's text, so a reported line number or position can be worked
// out from the model. Single checks come from a table of cases, and the class and parallel tests
// take some of their submissions from the same table by index. Each test writes its own files in a
// temporary folder, while the target is shared and only read.
constexpr const char* kModel = "// A house: walls, roof, a red door and a name.\n"
                               "Function Wall(n)\n"
                               "  Repeat n\n"
                               "    Forward 200\n"
                               "    Left 90\n"
                               "Up\n"
                               "Goto -100, -100, 0\n"
                               "Down\n"
                               "Wall(4)\n"
                               "Up\n"
                               "Goto -100, 100, 0\n"
                               "Down\n"
                               "Goto 0, 180\n"
                               "Goto 100, 100\n"
                               "Up\n"
                               "Goto -20, -100, 90\n"
                               "Down\n"
                               "Fill 1, 0, 0\n"
                               "  Forward 60\n"
                               "  Right 90\n"
                               "  Forward 40\n"
                               "  Right 90\n"
                               "  Forward 60\n"
                               "Up\n"
                               "Goto -60, -160, 0\n"
                               "Print \"Home\"\n";

// The same house backwards: text first, the door, the roof from its other end, the walls the
// other way round.
constexpr const char* kBackwards = "Up\n"
                                   "Goto -60, -160, 0\n"
                                   "Print \"Home\"\n"
                                   "Goto -20, -100, 90\n"
                                   "Down\n"
                                   "Fill 1, 0, 0\n"
                                   "  Forward 60\n"
                                   "  Right 90\n"
                                   "  Forward 40\n"
                                   "  Right 90\n"
                                   "  Forward 60\n"
                                   "Up\n"
                                   "Goto 100, 100, 0\n"
                                   "Down\n"
                                   "Goto 0, 180\n"
                                   "Goto -100, 100\n"
                                   "Goto 100, 100\n"
                                   "Goto 100, -100\n"
                                   "Goto -100, -100\n"
                                   "Goto -100, 100\n";

// Replaces the first occurrence only. When the piece is not there, the result is a message instead
// of the unchanged text, so an edit of the model that breaks a case makes that case fail rather
// than quietly grade the plain model.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) return "does not hold " + from;
    return text.replace(at, from.size(), to);
}

struct Submission {
    const char* name;
    std::string text;
    // Goes into the shell command unquoted, after the submission's name, so "--timeout 1" arrives
    // as two arguments.
    const char* options;
    // Exit status of "sxgrade check": 0 for a pass, 1 for a submission that fails, whether by its
    // drawing or by its run. Status 2 belongs to bad targets and bad usage, tested further down.
    int status;
    std::string firstProblem; // the start of the first problem line; empty: none
};

const std::string kFileError = "problem: run error at line 10: file i/o error occured";

const Submission kSubmissions[] = {
    {"TheModel", kModel, "", 0, ""},
    {"OtherOrderAndDirection", kBackwards, "", 0, ""},
    {"InPiecesAndOverdrawn",
     Replaced(kModel, "Wall(4)\n", "Repeat 4\n  Forward 100\n  Forward 100\n  Left 90\nWall(2)\n"), "", 0,
     ""},
    {"ShiftedBeyondTheTolerance", Replaced(kModel, "Goto -100, -100, 0", "Goto -90, -100, 0"), "", 1,
     "problem: missing line from (420, 340) to (420, 140)"},
    {"AMissingStroke", Replaced(kModel, "Goto 0, 180\nGoto 100, 100\n", "Goto 0, 180\n"), "", 1,
     "problem: missing line from (320, 60) to (420, 140)"},
    {"AnExtraStroke",
     Replaced(kModel, "Up\nGoto -60", "Chimney()\nUp\nGoto -60") +
         "Function Chimney()\n  Up\n  Goto 50, 130, 90\n  Down\n  Forward 40\n",
     "", 1,
     "problem: extra line from (370, 110) to (370, 70): line 32: Forward 40 \u2014 in Chimney, called from "
     "line 24"},
    {"AWrongFillColour", Replaced(kModel, "Fill 1, 0, 0", "Fill 0, 0, 1"), "", 1,
     "problem: wrong colour: fill over (300, 280)-(340, 340) is #0000ff, the target's #ff0000: line 18: "
     "Fill 0, 0, 1"},
    {"TextMoved", Replaced(kModel, "Goto -60, -160, 0", "Goto -60, -200, 0"), "", 1,
     "problem: moved: text \"Home\" at (260, 427), the target's at (260, 387): line 26: Print \"Home\""},
    {"EndlessLoop", Replaced(kModel, "Wall(4)\n", "Wall(4)\nRepeat\n  x = 1\n"), "--timeout 1", 1,
     "problem: run stopped by the time limit"},
    {"MemoryBomb", Replaced(kModel, "Wall(4)\n", "Wall(4)\ns = \"x\"\nRepeat\n  s = s . s\n"), "", 1,
     "problem: run error at line 12: Scribbix ran out of memory."},
    {"CompileError", Replaced(kModel, "Wall(4)", "Wal 4"), "", 1,
     "problem: run compile error at line 9: cannot understand \"Wal\"."},
    {"ReadingEtcPasswd", Replaced(kModel, "Wall(4)\n", "Wall(4)\nh = openFile(\"/etc/passwd\", \"<\")\n"), "",
     1, kFileError},
    {"WritingAboveItsFolder",
     Replaced(kModel, "Wall(4)\n", "Wall(4)\nh = openFile(\"../x\", \">\")\nwriteFile(h, \"x\")\n"), "", 1,
     kFileError},
};

// GoogleTest finds this overload by the argument's namespace and uses it to show a case by name;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Submission& s, std::ostream* os) {
    *os << s.name;
}

std::string Tool(const char* name) {
    return Quote((fs::path(SX_TEST_BIN_DIR) / name).string());
}

// A model's target, made once for the suite.
class Grading : public testing::Test {
protected:
    // GradingSubmissions inherits this and counts as a suite of its own, so the target is made
    // once for the plain tests and once more for the table's cases. The suites run one after the
    // other, which lets them share the one static pointer.
    static void SetUpTestSuite() {
        s_dir = new sxtest::TempDir;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the tool reads it. The other submissions are written the same way for
        // the same reason.
        std::ofstream(s_dir->File("model.SX"), std::ios::binary) << kModel;
        // Starts at a value that no check expects, so a status left unset cannot pass for success.
        int status = -1;
        RunCommand(Tool("sxgrade") + " target " + Quote(s_dir->File("model.SX")) + " -o " +
                       Quote(s_dir->File("house.target")) + " 2>&1",
                   &status);
        ASSERT_EQ(status, 0);
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    static std::string Target() { return s_dir->File("house.target"); }
    static sxtest::TempDir* s_dir;
};

sxtest::TempDir* Grading::s_dir = nullptr;

class GradingSubmissions : public Grading, public testing::WithParamInterface<Submission> {};

// Cuts the report from the first "problem: " up to the end of that line. If no newline follows,
// the length is so large that substr stops at the end of the text; a report with no problem gives
// an empty string.
std::string FirstProblem(const std::string& report) {
    const size_t at = report.find("problem: ");
    return at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
}

TEST_P(GradingSubmissions, GetTheirVerdictAndFirstProblem) {
    sxtest::TempDir dir;
    const std::string folder = dir.File("learner");
    fs::create_directories(folder);
    // TMPDIR points here, beside the learner's folder and not inside it, so leftovers of the run
    // can be told from the submission's own files. It has to exist before the tool starts.
    fs::create_directories(dir.File("tmp"));
    std::ofstream(folder + "/house.SX", std::ios::binary) << GetParam().text;
    int status = -1;
    const std::string report =
        RunCommand("cd " + Quote(folder) + " && TMPDIR=" + Quote(dir.File("tmp")) + " " + Tool("sxgrade") +
                       " check " + Quote(Target()) + " house.SX " + GetParam().options + " 2>&1",
                   &status);
    EXPECT_EQ(status, GetParam().status) << report;
    const std::string first = FirstProblem(report);
    // Only the beginning is compared, so a case may leave out the tail of a long message.
    EXPECT_EQ(first.substr(0, GetParam().firstProblem.size()), GetParam().firstProblem) << report;
    // An empty expectation is a prefix of any line, so the comparison above would let a problem
    // through here; a passing case needs this check that there is none.
    if (GetParam().firstProblem.empty()) {
        EXPECT_EQ(first, "") << report;
    }
    // The sandbox wrote nothing outside, and its folders went with the run.
    EXPECT_TRUE(fs::is_empty(dir.File("tmp")));
    // The tool runs inside "learner", so a program that managed to write "../x" would leave a
    // third name here.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"learner", "tmp"}));
}

// The case's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(House, GradingSubmissions, testing::ValuesIn(kSubmissions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Grading, JsonReportNamesTheStatementOfAnExtraStroke) {
    sxtest::TempDir dir;
    std::ofstream(dir.File("s.SX"), std::ios::binary) << std::string(kModel) << "Down\nGoto 200, 200\n";
    int status = -1;
    // Standard error is not merged in here, unlike in the other runs, since stray messages would
    // spoil the JSON.
    const std::string json = RunCommand(
        Tool("sxgrade") + " check --json " + Quote(Target()) + " " + Quote(dir.File("s.SX")), &status);
    EXPECT_EQ(status, 1);
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    // Output that does not parse gives an empty object, for which this is false as well; the
    // checks below are what prove that a report was read.
    EXPECT_FALSE(root["pass"].toBool());
    EXPECT_EQ(root["run"]["outcome"].toString(), "finished");
    const QJsonObject problem = root["problems"][0].toObject();
    EXPECT_EQ(problem["kind"].toString(), "extra") << json;
    EXPECT_EQ(problem["line"].toInt(), 28);
    EXPECT_EQ(problem["statement"].toString(), "Goto 200, 200");
}

TEST_F(Grading, TheTargetHoldsNoProgramText) {
    std::ifstream in(Target(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* word : {"Wall", "Forward", "Goto", "Fill 1"})
        EXPECT_EQ(text.str().find(word), std::string::npos) << word;
    // An empty or unopened file would also hold none of the words above, so this shows that there
    // was a target to search. The test of bad targets relies on the same spelling when it changes
    // the version.
    EXPECT_NE(text.str().find("\"version\": 1"), std::string::npos);
}

struct BadTarget {
    const char* name;
    std::string text; // "@" stands for the whole good target
    // Looked for anywhere in the output, so it need not be the whole message.
    std::string error;
};

TEST_F(Grading, ATargetThatCannotBeReadEndsWithStatus2) {
    std::ifstream in(Target(), std::ios::binary);
    std::stringstream good;
    good << in.rdbuf();
    // Half of a good file, a good file with another version number, and well-formed JSON that is
    // no target.
    const BadTarget kBad[] = {
        {"truncated", good.str().substr(0, good.str().size() / 2), "not a target file, or cut short"},
        {"future version", Replaced(good.str(), "\"version\": 1", "\"version\": 2"),
         "a target of version 2, and this sxgrade reads version 1"},
        {"no target", "{\"width\": 640}", "not a target file"},
    };
    sxtest::TempDir dir;
    std::ofstream(dir.File("s.SX"), std::ios::binary) << kModel;
    for (const BadTarget& bad : kBad) {
        std::ofstream(dir.File("bad.target"), std::ios::binary | std::ios::trunc) << bad.text;
        int status = -1;
        const std::string out = RunCommand(Tool("sxgrade") + " check " + Quote(dir.File("bad.target")) + " " +
                                               Quote(dir.File("s.SX")) + " 2>&1",
                                           &status);
        EXPECT_EQ(status, 2) << bad.name;
        EXPECT_NE(out.find(bad.error), std::string::npos) << bad.name << ": " << out;
    }
    // A check with no submission named is a usage error and shares status 2 with the unreadable
    // targets.
    int status = -1;
    RunCommand(Tool("sxgrade") + " check " + Quote(Target()) + " 2>&1", &status);
    EXPECT_EQ(status, 2) << "bad usage";
}

TEST_F(Grading, AClassGetsAScoreSheetAndAContactSheet) {
    // Fifty learners: five kinds of submission, ten of each.
    struct Kind {
        const char* stem;
        std::string text;
        const char* verdict;
    };
    // Two kinds pass and three fail, which gives the 20 and 30 of the summary. The indexes stand
    // for the shifted walls, the endless loop and the compile error.
    const Kind kinds[] = {
        {"right", kModel, "pass"},
        {"backwards", kBackwards, "pass"},
        {"shifted", kSubmissions[3].text, "fail"},
        {"loop", kSubmissions[8].text, "fail"},
        {"broken", kSubmissions[10].text, "fail"},
    };
    sxtest::TempDir dir;
    fs::create_directories(dir.File("class"));
    std::vector<std::pair<std::string, std::string>> expected; // file name, verdict
    for (int i = 0; i < 10; ++i)
        for (const Kind& k : kinds) {
            // The round number keeps the names apart: right0.SX, backwards0.SX and so on up to
            // broken9.SX.
            const std::string name = std::string(k.stem) + std::to_string(i) + ".SX";
            std::ofstream(dir.File("class/" + name), std::ios::binary) << k.text;
            expected.emplace_back(name, k.verdict);
        }
    int status = -1;
    const std::string out =
        RunCommand(Tool("sxgrade") + " class " + Quote(Target()) + " " + Quote(dir.File("class")) +
                       " --report " + Quote(dir.File("class.html")) + " --jobs 4 --timeout 1 2>&1",
                   &status);
    // Status 0 although 30 submissions fail: here it tells that the class was graded, not that
    // everyone passed.
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("graded: 50\npassed: 20\nfailed: 30\n"), std::string::npos) << out;

    // Only the page is named on the command line; the CSV and the folder class_files take their
    // names from it, class.html giving class.csv.
    std::ifstream csvFile(dir.File("class.csv"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(csvFile, line);)
        rows.push_back(line);
    // A heading and one row for each of the 50 submissions.
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[0], "program,score,pass,run,pixels,strokes_matched,strokes_expected,first_problem");
    std::ifstream htmlFile(dir.File("class.html"));
    std::stringstream html;
    html << htmlFile.rdbuf();
    for (const auto& [name, verdict] : expected) {
        // Rows are found by their first field, the quoted path, so their order does not matter.
        // The closing quote and comma make the whole field match.
        const std::string quoted = "\"" + dir.File("class/" + name) + "\",";
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const std::string& r) { return r.starts_with(quoted); });
        ASSERT_NE(row, rows.end()) << name;
        // The commas on both sides make the verdict match as a complete field and not as part of
        // another word.
        EXPECT_NE(row->find("," + std::string(verdict) + ","), std::string::npos) << *row;
        EXPECT_NE(html.str().find(">" + name + "</td>"), std::string::npos) << name;
    }
    EXPECT_NE(html.str().find("sortBy("), std::string::npos) << "the columns sort";
    // A thumbnail and a difference picture for each that drew, none for what did not compile.
    size_t pictures = 0;
    for (const auto& e : fs::directory_iterator(dir.File("class_files")))
        pictures += e.path().extension() == ".png";
    // Forty of the fifty compile, the loops among them, whose walls are drawn before the loop
    // begins. They account for 80 pictures, and the expected total is ten more, 90.
    EXPECT_EQ(pictures, 40u * 2 + 10u);
}

// The README's GNU parallel recipe, on local jobs: a report beside each submission, and the
// verdicts in the job log.
TEST_F(Grading, TheParallelRecipeGradesEachSubmission) {
    if (RunCommand("command -v parallel").empty()) GTEST_SKIP() << "GNU parallel is not installed";
    sxtest::TempDir dir;
    // The recipe names its files relative to the folder it runs in, so the target has to lie there
    // too.
    fs::copy_file(Target(), dir.File("house.target"));
    fs::create_directories(dir.File("submissions"));
    const std::vector<std::pair<std::string, int>> expected = {{"a", 0}, {"b", 1}, {"c", 0},
                                                               {"d", 1}, {"e", 1}, {"f", 0}};
    for (const auto& [name, exit] : expected)
        std::ofstream(dir.File("submissions/" + name + ".SX"), std::ios::binary)
            << (exit == 0 ? kModel : kSubmissions[3].text);
    int status = -1;
    // The tools' folder goes first in PATH, so the jobs find sxgrade by its bare name. The single
    // quotes keep the redirection and the braces from the outer shell: each job then redirects for
    // itself, and {.} is the input without its extension, so submissions/a.SX reports into
    // submissions/a.json.
    const std::string out =
        RunCommand("cd " + Quote(dir.path()) + " && PATH=" + Quote(SX_TEST_BIN_DIR) +
                       ":\"$PATH\" parallel --will-cite --jobs 0 --joblog grades.log "
                       "'sxgrade check --json house.target {} > {.}.json' ::: submissions/*.SX 2>&1",
                   &status);
    // The three are b, d and e, whose walls are shifted.
    EXPECT_EQ(status, 3) << "parallel counts the failed jobs: " << out;
    std::ifstream log(dir.File("grades.log"));
    std::map<std::string, int> exits;
    std::string line;
    std::getline(log, line); // the heading
    // The log is tab-separated with a row per job, the exit value in the seventh column and the
    // command in the ninth and last. Jobs are logged as they finish, so the results are keyed by
    // submission name and not by row.
    while (std::getline(log, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');)
            fields.push_back(field);
        // Stops before a short row could be indexed past its end below.
        ASSERT_GE(fields.size(), 9u) << line;
        // The command, "sxgrade check --json house.target submissions/NAME.SX > ...".
        const std::string& command = fields.back();
        const size_t from = command.find("submissions/") + std::string("submissions/").size();
        // Takes what stands between "submissions/" and the first ".SX" after it, here "a" for
        // submissions/a.SX.
        exits[command.substr(from, command.find(".SX", from) - from)] = std::stoi(fields[6]);
    }
    for (const auto& [name, exit] : expected) {
        EXPECT_EQ(exits[name], exit) << name;
        QFile report(QString::fromStdString(dir.File("submissions/" + name + ".json")));
        ASSERT_TRUE(report.open(QIODevice::ReadOnly)) << name;
        // The verdict in the report has to agree with the exit status of the same job.
        EXPECT_EQ(QJsonDocument::fromJson(report.readAll()).object()["pass"].toBool(), exit == 0) << name;
    }
}

} // namespace
