// The compiled language reference against the command table: every statement and built-in
// function has its topic, in its menu's group, with the statement's syntax line as the command
// table records it; every link of every topic names a topic of the folder; and every example has
// its picture and its link to the environment.

#include "builtins/commands.h"
#include "help/scramble.h"
#include "lang/cmdtable.h"
#include "tests/run_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path HelpDir() {
    return fs::path(SX_TEST_BIN_DIR) / "SX_HelpDir";
}

fs::path SourceDir() {
    return fs::path(SX_TEST_SOURCE_DIR) / "help" / "reference";
}

// Binary mode keeps each byte as stored, which the scrambled topic files need. A file that cannot
// be opened yields an empty string and no error, so the callers' comparisons are what notice it.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// kind -> topic -> group, from the folder's index.
std::map<std::string, std::map<std::string, std::string>> ReadIndex() {
    std::map<std::string, std::map<std::string, std::string>> index;
    std::istringstream in(ReadAll(HelpDir() / "topics.idx"));
    std::string line;
    while (std::getline(in, line)) {
        // A line holds group, kind and topic with a tab between them. For G, Statement and Name, a
        // is 1 and b is 11, so the kind is the 9 characters from 2 and the topic starts at 12.
        // With no tab at all, a + 1 wraps round to 0 and both searches come back empty, so the
        // line is skipped.
        const size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        // A repeated kind and topic overwrites its group, so the map sizes checked below count
        // distinct topics.
        index[line.substr(a + 1, b - a - 1)][line.substr(b + 1)] = line.substr(0, a);
    }
    return index;
}

// The value of header key [key] in a topic's source.
std::string SourceHeader(const fs::path& source, const std::string& key) {
    // Reading stops at the "---" line, so body text that happens to begin with the key is not
    // taken for a header. The first match wins, and the 2 skips the colon and the space. A missing
    // file or key gives an empty string.
    std::istringstream in(ReadAll(source));
    std::string line;
    while (std::getline(in, line) && line != "---")
        if (line.starts_with(key + ": ")) return line.substr(key.size() + 2);
    return {};
}

// These titles are compared with the index's group field character for character, so a renamed
// menu group has to change here as well. A value without a case gets an empty title.
std::string GroupTitle(HelpGroup group) {
    switch (group) {
    case HelpGroup::BasicDrawing:
        return "Statements: Basic Drawing";
    case HelpGroup::AdvancedDrawing:
        return "Statements: Advanced Drawing";
    case HelpGroup::ProgramControl:
        return "Statements: Program Control";
    case HelpGroup::MiscStatements:
        return "Statements: Miscellaneous";
    case HelpGroup::InputOutput:
        return "Built-In Functions: Input and Output";
    case HelpGroup::Math:
        return "Built-In Functions: Math";
    case HelpGroup::Strings:
        return "Built-In Functions: Strings";
    case HelpGroup::State:
        return "Built-In Functions: State";
    case HelpGroup::Variables:
        return "Built-In Functions: Variables";
    case HelpGroup::Lists:
        return "Built-In Functions: Lists";
    case HelpGroup::MiscFunctions:
        return "Built-In Functions: Miscellaneous";
    case HelpGroup::PenFunctions:
        return "Built-In Functions: Pen";
    }
    return {};
}

// The registration list as the help menus see it.
struct Registered final : SX_CommandRegistrar {
    // RegisterCommands calls back into this object once per entry. The names and syntax are copied
    // into strings, so the lists do not depend on how long the views passed in stay valid.
    struct Statement {
        std::string keyword, syntax;
        HelpGroup group;
    };
    std::vector<Statement> statements;
    std::vector<std::pair<std::string, HelpGroup>> builtIns;
    void AddStatement(Opcode, std::string_view syntax, bool, std::string_view keyword, HelpGroup menu,
                      std::initializer_list<int>, StatementExecutor) override {
        statements.push_back({std::string(keyword), std::string(syntax), menu});
    }
    void AddBuiltIn(std::string_view name, BuiltInHandler, int, HelpGroup menu) override {
        builtIns.emplace_back(std::string(name), menu);
    }
};

TEST(HelpReference, EveryStatementHasItsTopic) {
    const auto index = ReadIndex();
    Registered list;
    RegisterCommands(list);
    ASSERT_EQ(list.statements.size(), size_t(kStatementCount));
    for (const auto& s : list.statements) {
        SCOPED_TRACE(s.keyword);
        ASSERT_TRUE(index.at("Statement").contains(s.keyword));
        EXPECT_EQ(index.at("Statement").at(s.keyword), GroupTitle(s.group));
        EXPECT_TRUE(fs::exists(HelpDir() / ("C" + s.keyword + ".SXH")));
        EXPECT_EQ(SourceHeader(SourceDir() / "statements" / (s.keyword + ".md"), "syntax"), s.syntax);
    }
}

TEST(HelpReference, EveryBuiltInHasItsTopic) {
    const auto index = ReadIndex();
    Registered list;
    RegisterCommands(list);
    ASSERT_EQ(list.builtIns.size(), size_t(kBuiltInCount));
    for (const auto& [name, group] : list.builtIns) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(index.at("BI").contains(name));
        EXPECT_EQ(index.at("BI").at(name), GroupTitle(group));
        EXPECT_TRUE(fs::exists(HelpDir() / ("B" + name + ".SXH")));
    }
    EXPECT_EQ(index.at("BI").size(), size_t(kBuiltInCount));
    EXPECT_EQ(index.at("Statement").size(), size_t(kStatementCount));
    EXPECT_TRUE(index.at("Topic").contains("Contents"));
    EXPECT_TRUE(index.at("Topic").contains("Introduction"));
}

TEST(HelpReference, EveryLinkNamesATopic) {
    // Maps the kind in a link to the first letter of the topic's file name, the same letters the
    // two tests above use.
    static const std::map<std::string, std::string> kPrefix = {
        {"Statement", "C"}, {"BI", "B"}, {"Topic", "T"}};
    const std::string marker = "HYPERLINK \"sxhelp:";
    int links = 0;
    for (const auto& entry : fs::directory_iterator(HelpDir())) {
        if (entry.path().extension() != ".SXH") continue;
        std::string text = ReadAll(entry.path());
        // The bytes are unmasked one for one in place, since the marker can only be found in plain
        // text.
        std::transform(text.begin(), text.end(), text.begin(), UnscrambleByte);
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
            // The target runs from the marker to the closing quote. For BI/name the slash is at 2,
            // the prefix is B and the file looked for is Bname.SXH.
            const size_t start = at + marker.size(), end = text.find('"', start);
            ASSERT_NE(end, std::string::npos);
            const std::string target = text.substr(start, end - start);
            const size_t slash = target.find('/');
            ASSERT_NE(slash, std::string::npos) << target;
            const auto prefix = kPrefix.find(target.substr(0, slash));
            ASSERT_NE(prefix, kPrefix.end()) << target;
            // A missing file does not end the test, so one run lists the broken links together. A
            // malformed link does end it, because the pieces cut from it would be meaningless.
            EXPECT_TRUE(fs::exists(HelpDir() / (prefix->second + target.substr(slash + 1) + ".SXH")))
                << entry.path().filename() << " links to " << target;
            ++links;
        }
    }
    // Without a lower bound the test would pass when the folder is empty or the marker no longer
    // matches anything.
    EXPECT_GT(links, 300);
}

// What the compiled topic says below each of its examples, in order.
struct ExampleMarks {
    std::vector<std::string> pictures, links;
};

std::vector<std::string> Targets(const std::string& text, const std::string& marker) {
    std::vector<std::string> found;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const size_t start = at + marker.size(), end = text.find('"', start);
        if (end != std::string::npos) found.push_back(text.substr(start, end - start));
    }
    return found;
}

// Every example of every topic shows its picture and its link "Open in editor", and the help
// folder holds the program the link opens and the picture the build drew of it. An example the
// compiler refuses has no drawing and so no picture; any other has one.
TEST(HelpReference, EveryExampleHasItsPictureAndLink) {
    static const std::map<std::string, std::string> kPrefix = {
        {"Statement", "C"}, {"BI", "B"}, {"Topic", "T"}};
    int examples = 0, pictures = 0, refused = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir())) {
        if (entry.path().extension() != ".md") continue;
        const std::string topic = SourceHeader(entry.path(), "topic");
        SCOPED_TRACE(topic);
        // The examples and what each expects, from the source.
        std::vector<std::string> expectations;
        std::istringstream source(ReadAll(entry.path()));
        for (std::string line; std::getline(source, line);)
            if (line.starts_with("```example")) expectations.push_back(line.substr(10));
        std::string text =
            ReadAll(HelpDir() / (kPrefix.at(SourceHeader(entry.path(), "kind")) + topic + ".SXH"));
        std::transform(text.begin(), text.end(), text.begin(), UnscrambleByte);
        const ExampleMarks marks{Targets(text, "INCLUDEPICTURE \""), Targets(text, "HYPERLINK \"sxexample:")};
        ASSERT_EQ(marks.pictures.size(), expectations.size());
        ASSERT_EQ(marks.links.size(), expectations.size());
        for (size_t k = 0; k < expectations.size(); ++k) {
            const std::string name = topic + "_" + std::to_string(k + 1);
            SCOPED_TRACE(name);
            ++examples;
            EXPECT_EQ(marks.pictures[k], "pictures/" + name + ".png");
            EXPECT_EQ(marks.links[k], name);
            EXPECT_NE(text.find("sxexample:" + name + "\"}{\\fldrslt{\\ul\\cf2 Open in editor}}}"),
                      std::string::npos);
            // An example that ends with an error says with which message.
            const size_t error = expectations[k].find("error:");
            if (error != std::string::npos) {
                const std::string message = expectations[k].substr(error + 6);
                const size_t start = message.find_first_not_of(' ');
                EXPECT_NE(text.find("Message:} {\\cf5 " + message.substr(start, 20)), std::string::npos);
            }
            const fs::path program = HelpDir() / "examples" / (name + ".SX");
            ASSERT_TRUE(fs::is_regular_file(program));
            const fs::path picture = HelpDir() / marks.pictures[k];
            if (fs::exists(picture)) {
                ++pictures;
                EXPECT_EQ(ReadAll(picture).substr(0, 8), "\x89PNG\r\n\x1a\n");
                continue;
            }
            // No picture: the compiler must refuse the program.
            ++refused;
            EXPECT_TRUE(expectations[k].find("error:") != std::string::npos) << "no picture";
            int status = 0;
            const std::string report = RunCommand(Quote((fs::path(SX_TEST_BIN_DIR) / "sxrun").string()) +
                                                      " " + Quote(program.string()),
                                                  &status);
            EXPECT_NE(report.find("outcome: compile-error"), std::string::npos) << report;
        }
    }
    std::printf("%d examples: %d pictures, %d refused by the compiler, %d links\n", examples, pictures,
                refused, examples);
    EXPECT_EQ(pictures + refused, examples);
    EXPECT_GT(examples, 160);
    // Pictures are the rule; the compiler's refusals are a few.
    EXPECT_LT(refused, 5);
}

TEST(HelpReference, TopicFilesAreScrambledSevenBitText) {
    for (const auto& entry : fs::directory_iterator(HelpDir())) {
        if (entry.path().extension() != ".SXH") continue;
        const std::string text = ReadAll(entry.path());
        for (char c : text) {
            // Every byte is stored masked, so each has its top bit set and unmasks to 7-bit text.
            ASSERT_TRUE(static_cast<unsigned char>(c) & 0x80) << entry.path().filename();
            ASSERT_FALSE(static_cast<unsigned char>(UnscrambleByte(c)) & 0x80);
        }
    }
}

} // namespace
