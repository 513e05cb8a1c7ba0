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

TEST(CatalogueDeathTest, UnknownSectionIsAnInternalError) {
    EXPECT_DEATH(STRnResource("misc", 1), "INTERNAL ERROR:\nSTRnResource bad param");
}

TEST(CatalogueDeathTest, ReporterSeesTheText) {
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
