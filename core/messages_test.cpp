#include "core/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(Catalogue, LooksUpBySectionAndIndex) {
    const struct {
        std::string_view section;
        int index;
        const char* text;
    } cases[] = {
        {kSectionRunTimeErrors, 36, "variable '%s' is undefined -- it was never assigned a value"},
        {kSectionRunTimeErrors, 35, "an Else or ElsIf statement has no corresponding If"},
        {kSectionWindows, 47, "Scribbix Statements: Basic Drawing"},
        {kSectionMisc, 10, "<%s> RUN Window - R u n n i n g"},
        {kSectionCompileErrors, 15, "cannot handle this  LONG  line"},
        {kSectionCompileErrors, 50,
         "there is an odd number of '|' characters in the string.  The number must even "
         "(or zero).  If you want to use literal '|', precede them with '\\'"},
        {kSectionRunTimeErrors, 90,
         "the string specifying the FILL pattern has a zero-length line; for example, "
         "\"x x\\n x \\n\" has three lines, the third being zero-length."},
        // Indices without text.
        {kSectionCompileErrors, 1, ""},
        {kSectionCompileErrors, 7, ""},
        {kSectionWindows, 60, ""},
        {kSectionRunTimeErrors, 111, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(STRnResource(c.section, c.index), c.text) << c.section << c.index;
}

// An unknown section ends the program, while an index without text, as in the table above, gives
// an empty text. The pattern is searched for in the child's stderr, so the start of the message is
// enough.
TEST(CatalogueDeathTest, UnknownSectionIsAnInternalError) {
    EXPECT_DEATH(STRnResource("misc", 1), "INTERNAL ERROR:\nSTRnResource bad param");
}

TEST(CatalogueDeathTest, ReporterSeesTheText) {
    // The reporter writes to stderr because EXPECT_DEATH matches that stream. It returns normally,
    // so the end of the process has to come from ShowExceptionError after the report.
    EXPECT_DEATH(
        {
            SetInternalErrorReporter(
                [](const std::string& text) { fprintf(stderr, "reported<%s>", text.c_str()); });
            ShowExceptionError(SX_Exception("NION"));
        },
        "reported<INTERNAL ERROR:\nInternal Scribbix Error -- code 'NION'>");
}

TEST(Format, ConversionsTakeTheirArgumentType) {
    EXPECT_EQ(SX_Format("%s=%d", {"x", 3}), "x=3");
    EXPECT_EQ(SX_Format("%ld iterations", {100}), "100 iterations");
    EXPECT_EQ(SX_Format("fontsize=%.0f;", {4.6}), "fontsize=5;");
    EXPECT_EQ(SX_Format("Type=0x%08lX", {11}), "Type=0x0000000B");
    EXPECT_EQ(SX_Format("Resizing %d%%", {50}), "Resizing 50%");
    EXPECT_EQ(SX_Format("%s and %s", {"one"}), "one and ") << "a missing argument is empty";
    EXPECT_EQ(SX_Format("%d", {"text"}), "0") << "a text given to %d is 0, never a crash";
    EXPECT_EQ(SX_Exception("RRE").Code(), "RRE");
}

} // namespace

namespace {

// Installs a translator for one test and goes back to English after it.
struct Translated {
    explicit Translated(const CatalogueTranslator& translate) { count = SetCatalogueTranslator(translate); }
    ~Translated() { SetCatalogueTranslator({}); }
    int count = 0;
};

TEST(CatalogueTranslation, ReplacesTextsWithTheSameConversions) {
    const Translated german([](std::string_view section, int index, std::string_view) -> std::string {
        if (section == kSectionRunTimeErrors && index == 36) return "Die Variable '%s' ist nicht definiert";
        // The literal is split after \xdf because a hexadecimal escape takes in the hex digits
        // that follow it: joined, the "e" of the next piece would become part of the escape.
        if (section == kSectionMisc && index == 14)
            return "<%s> Ausgabefenster - Gr\xf6\xdf"
                   "e %d%%";
        // Conversions dropped, reordered or changed: the English text stays.
        if (section == kSectionCompileErrors && index == 19) return "nicht zu verstehen";
        // Four conversions where the English text has three: the first three agree, but the extra
        // %s would have no argument.
        if (section == kSectionCompileErrors && index == 21) return "'%s': %d statt %d Parameter %s";
        if (section == kSectionRunTimeErrors && index == 46) return "Grenze (%d Durchgaenge)";
        return "";
    });
    // Five texts are offered and two keep their conversions; empty answers are not counted.
    EXPECT_EQ(german.count, 2);
    EXPECT_EQ(STRnResource(kSectionRunTimeErrors, 36), "Die Variable '%s' ist nicht definiert");
    EXPECT_EQ(RunText(RunErr(36), {"x"}), "Die Variable 'x' ist nicht definiert");
    EXPECT_EQ(STRnResource(kSectionMisc, 14), "<%s> Ausgabefenster - Gr\xf6\xdf"
                                              "e %d%%");
    EXPECT_EQ(STRnResource(kSectionCompileErrors, 19), "cannot understand \"%s\".");
    EXPECT_EQ(STRnResource(kSectionCompileErrors, 21),
              "The built-in function '%s' requires %d parameters, but you specified %d.");
    EXPECT_EQ(STRnResource(kSectionRunTimeErrors, 46).substr(0, 17), "Repeat loop limit");
    // The English text is there whatever is installed.
    EXPECT_EQ(EnglishResource(kSectionRunTimeErrors, 36),
              "variable '%s' is undefined -- it was never assigned a value");
}

TEST(CatalogueTranslation, EmptyTranslatorGoesBackToEnglish) {
    {
        // The prefix leaves the conversions as they are, so the texts qualify. The closing brace
        // destroys the guard, and the lookup below it sees the catalogue after the reset.
        const Translated all(
            [](std::string_view, int, std::string_view english) { return "* " + std::string(english); });
    }
    EXPECT_EQ(STRnResource(kSectionWindows, 47), "Scribbix Statements: Basic Drawing");
}

TEST(CatalogueTranslation, ConversionsInOrder) {
    // A %% is listed too, although it takes no argument, and flags, width, precision and length
    // belong to the conversion. A lone % at the end is listed as it stands.
    const struct {
        const char* format;
        std::vector<std::string> conversions;
    } cases[] = {
        {"no conversions", {}},
        {"%s[%ld sequences,  %ld frames]", {"%s", "%ld", "%ld"}},
        {"Resizing %d%%", {"%d", "%%"}},
        {"illegal fontsize=%.0f; 0x%08lX", {"%.0f", "%08lX"}},
        {"ends in %", {"%"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatConversions(c.format), c.conversions) << c.format;
}

} // namespace
