/*
 * Checks keyword, statement and built-in lookups against the shared command table, then replays
 * the registration list into a recorder. The case tables pin the texts a lookup reports as well as
 * its outcome, so a new or renamed keyword can change which prefixes are ambiguous and which
 * misspellings have one nearest answer. The tests only read the table, so they can run in any
 * order.
 */
#include "builtins/commands.h"

#include <gtest/gtest.h>

namespace {

using Status = SX_KeywordLookup::Status;

// A prefix is enough while a single keyword starts with it: "Fo" finds Forward, but "F" also fits
// Function. An ambiguous lookup names two candidates even where more fit, as "P" does not mention
// Pen, and in these rows the pair stands in reverse alphabetical order.
TEST(CmdTable, FindsKeywordsByPrefixAnyCase) {
    const struct {
        const char* word;
        Status status;
        Opcode opcode;
        const char* first;
        const char* second;
    } cases[] = {
        {"Forward", Status::Found, Opcode::Forward, "Forward", ""},
        {"forward", Status::Found, Opcode::Forward, "Forward", ""},
        {"FORWARD", Status::Found, Opcode::Forward, "Forward", ""},
        {"Fo", Status::Found, Opcode::Forward, "Forward", ""},
        {"fORw", Status::Found, Opcode::Forward, "Forward", ""},
        {"F", Status::Ambiguous, Opcode::Unset, "Function", "Forward"},
        {"P", Status::Ambiguous, Opcode::Unset, "Print", "Picture"},
        {"E", Status::Ambiguous, Opcode::Unset, "Elsif", "Else"},
        {"W", Status::Ambiguous, Opcode::Unset, "Width", "While"},
        {"Els", Status::Ambiguous, Opcode::Unset, "Elsif", "Else"},
        {"Else", Status::Found, Opcode::Else, "Else", ""},
        {"ELSIF", Status::Found, Opcode::ElsIf, "Elsif", ""},
        {"elsif", Status::Found, Opcode::ElsIf, "Elsif", ""},
        {"Forwards", Status::NotFound, Opcode::Unset, "", ""},
        {"Xyz", Status::NotFound, Opcode::Unset, "", ""},
        {"_x", Status::NotFound, Opcode::Unset, "", ""},
        {"", Status::NotFound, Opcode::Unset, "", ""},
        {"Forwardxxxxxxxxxxxxx", Status::NotFound, Opcode::Unset, "", ""}, // 20 characters
        {"Forwardxxxxxxxxxxxx", Status::NotFound, Opcode::Unset, "", ""},  // 19, no keyword this long
    };
    for (const auto& c : cases) {
        SX_KeywordLookup found = TheCmdTable().FindKeyword(c.word);
        EXPECT_EQ(found.status, c.status) << c.word;
        // Anything but Found must give Unset, so an ambiguous prefix cannot pass for either of its
        // candidates.
        EXPECT_EQ(found.opcode(), c.opcode) << c.word;
        EXPECT_EQ(found.first, c.first) << c.word;
        EXPECT_EQ(found.second, c.second) << c.word;
    }
}

// How many edits are forgiven depends on the length of the word: two for "Fward", one for "Pne",
// none for "Pn". The answer has the keyword's own capitals whatever was typed, and is empty when
// nothing is near enough or two keywords are equally near.
TEST(CmdTable, SuggestsTheOneNearKeyword) {
    const struct {
        const char* word;
        const char* suggestion;
    } cases[] = {
        {"Foward", "Forward"},  // a letter left out
        {"fowrard", "Forward"}, // two letters swapped, lower case
        {"Rigth", "Right"},
        {"Colour", "Color"},
        {"Forwrad", "Forward"},
        {"Fward", "Forward"}, // two edits
        {"Fwrd", ""},         // three
        {"Pne", "Pen"},       // one edit for a three-letter word
        {"Pn", ""},           // none for two letters
        {"Xyzzy", ""},
        {"Clr", ""}, // Clear and Color are both two edits away
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TheCmdTable().SuggestKeyword(c.word), c.suggestion) << c.word;
}

TEST(CmdTable, ArgumentCounts) {
    const CmdTable& table = TheCmdTable();
    auto go = table.FindKeyword("Goto");
    EXPECT_TRUE(go.ArgCountAllowed(2));
    EXPECT_TRUE(go.ArgCountAllowed(3));
    EXPECT_FALSE(go.ArgCountAllowed(1));
    auto pen = table.FindKeyword("Pen");
    EXPECT_TRUE(pen.ArgCountAllowed(9));
    EXPECT_FALSE(pen.ArgCountAllowed(10));
    // Counts far out of range and negative ones must be refused too, not just the first one past
    // the highest.
    EXPECT_FALSE(pen.ArgCountAllowed(32));
    EXPECT_FALSE(pen.ArgCountAllowed(-1));
    EXPECT_FALSE(table.FindKeyword("P").ArgCountAllowed(1)) << "no entry after an ambiguous lookup";
}

TEST(CmdTable, StatementInfoByOpcode) {
    const CmdTable& table = TheCmdTable();
    auto assign = table.StatementInfo(Opcode::Assign);
    // An assignment has no keyword to type, so its entry carries this placeholder.
    EXPECT_EQ(assign.keyword, "???");
    EXPECT_FALSE(assign.compound);
    auto repeat = table.StatementInfo(Opcode::Repeat);
    EXPECT_EQ(repeat.keyword, "Repeat");
    EXPECT_TRUE(repeat.compound);
    // The syntax text is compared whole, its spacing included, so rewording it means changing this
    // line as well.
    EXPECT_EQ(repeat.syntax, "Repeat   |   Repeat n   |   Repeat var, from, to [, step]");
    EXPECT_EQ(table.StatementInfo(Opcode::ElsIf).syntax, "ElsIf bool");
}

// Unlike keywords, built-ins match in exact case and in full: "sqrt" is found and "Sqrt" gives
// null.
TEST(CmdTable, BuiltInsByExactName) {
    const CmdTable& table = TheCmdTable();
    EXPECT_EQ(table.BuiltInsInOrder().size(), size_t(kBuiltInCount));
    EXPECT_EQ(table.BuiltInsInOrder().front()->name, "abs");
    EXPECT_EQ(table.BuiltInsInOrder().back()->name, "y");
    ASSERT_NE(table.FindBuiltIn("sqrt"), nullptr);
    EXPECT_EQ(table.FindBuiltIn("sqrt")->arity, 1);
    EXPECT_EQ(table.FindBuiltIn("Sqrt"), nullptr);
    EXPECT_EQ(table.FindBuiltIn("sprintf")->arity, kVariadicArity);
    EXPECT_EQ(table.FindBuiltIn("getFileName")->group, HelpGroup::InputOutput);
}

// The help menus walk the same list; a second registrar sees it in the same order.
TEST(CmdTable, RegistrationListIsReplayable) {
    struct Recorder : SX_CommandRegistrar {
        std::vector<std::string> names;
        void AddStatement(Opcode, std::string_view, bool, std::string_view keyword, HelpGroup,
                          std::initializer_list<int>, StatementExecutor) override {
            names.emplace_back(keyword);
        }
        void AddBuiltIn(std::string_view name, BuiltInHandler, int, HelpGroup) override {
            names.emplace_back(name);
        }
    } recorder;
    RegisterCommands(recorder);
    // Stops the test here on a wrong count, since the indexes below would reach outside a shorter
    // list.
    ASSERT_EQ(recorder.names.size(), size_t(kStatementCount + kBuiltInCount));
    EXPECT_EQ(recorder.names[0], "Backward");
    // Statements take places 0 to 31 and built-ins 32 to 113, so these two lines pin the border
    // between the groups.
    EXPECT_EQ(recorder.names[kStatementCount - 1], "Width");
    EXPECT_EQ(recorder.names[kStatementCount], "abs");
    EXPECT_EQ(recorder.names.back(), "y");
}

} // namespace
