/*
 * Checks the helpers for names, anchors and export file names on fixed inputs, without opening or
 * writing a file. The larger tables run one function over many cases and print the input that
 * fails. The export test chains two functions instead: the frames picked from a list of pictures
 * are handed on to the function that names their files.
 */
#include "docs/storeops.h"

#include "docs/test_support.h"

#include <gtest/gtest.h>

namespace {

// At most one extension goes, so "x.y.wav" gives "x.y", and a dot in the folder part does not
// count. ".bmp" stays whole, since dropping its extension would leave an empty name.
TEST(StoreOps, ProposesTheFileNameWithoutFolderAndExtension) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"tree.bmp", "tree"},       {"a.bmp", "a"},
        {"abcd", "abcd"},           {".bmp", ".bmp"},
        {"pics/tree.BMP", "tree"},  {"/home/u/x.y.wav", "x.y"},
        {"song.wave", "song.wave"}, {"dir.old/abcd", "abcd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposeStoreName(c.path), c.name) << c.path;
}

TEST(StoreOps, ProposesTheCentreAsAnchor) {
    EXPECT_EQ(ProposeAnchor(101, 51), (SX_Anchor{50, 25}));
    EXPECT_EQ(ProposeAnchor(1, 1), (SX_Anchor{0, 0}));
    EXPECT_EQ(ProposeAnchor(640, 480), (SX_Anchor{320, 240}));
}

// An opening parenthesis commits a name to the frame form, and then one bad number, a space or a
// missing part rejects it. "a b, c)" has none and stays a plain name. Leading zeros are accepted
// and lost: "090" parses as 90.
TEST(StoreOps, ParsesPictureNames) {
    const struct {
        const char* name;
        std::optional<SX_PictureName> parsed;
    } cases[] = {
        {"tree", SX_PictureName{"tree"}},
        {"7", SX_PictureName{"7"}},
        {"a b, c)", SX_PictureName{"a b, c)"}},
        {"walk(90,1,100)", SX_PictureName{"walk", true, 90, 1, 100}},
        {"w_\x85(0,32767,2147483647)", SX_PictureName{"w_\x85", true, 0, 32767, 2147483647}},
        {"walk(090,01,1)", SX_PictureName{"walk", true, 90, 1, 1}},
        {"", std::nullopt},
        {"(0,1,1)", std::nullopt},
        {"walk(360,1,1)", std::nullopt},
        {"walk(0,0,1)", std::nullopt},
        {"walk(0,32768,1)", std::nullopt},
        {"walk(0,1,0)", std::nullopt},
        {"walk(0,1,2147483648)", std::nullopt},
        {"walk(-1,1,1)", std::nullopt},
        {"walk(0, 1,1)", std::nullopt},
        {"walk(0,1,1) ", std::nullopt},
        {"walk(0,1)", std::nullopt},
        {"walk(0,1,1,1)", std::nullopt},
        {"my walk(0,1,1)", std::nullopt},
        {"a/b(0,1,1)", std::nullopt},
        {"walk(", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePictureName(c.name), c.parsed) << c.name;
}

TEST(StoreOps, MultiFrameExportWritesOneFilePerFrame) {
    std::vector<SX_PictureRecord> pictures(5);
    pictures[0].name = "walk(0,1,1)";
    pictures[1].name = "tree";
    pictures[2].name = "walk(90,1,1)";
    pictures[3].name = "walker(0,1,1)";
    pictures[4].name = "walk(090,2,50)";
    auto frames = FramesOf(pictures, "walk");
    ASSERT_EQ(frames.size(), 3u);
    // Compares addresses: the frames point into pictures, so that vector must not grow while they
    // are in use.
    EXPECT_EQ(frames[1], &pictures[2]);
    // The names are rebuilt from the parsed numbers, which is why "walk(090,2,50)" is written as
    // "walk(90,2,50).bmp".
    EXPECT_EQ(ExportFrameFileNames("pics/walk.bmp", frames),
              (std::vector<std::string>{"pics/walk(0,1,1).bmp", "pics/walk(90,1,1).bmp",
                                        "pics/walk(90,2,50).bmp"}));
    EXPECT_EQ(FrameExportFileName("x", {"walk", true, 359, 32767, 5}), "x(359,32767,5).bmp");
}

TEST(StoreOps, ExportBaseDropsOnlyAnExtension) {
    EXPECT_EQ(ExportBase("walk.bmp"), "walk");
    EXPECT_EQ(ExportBase("d/walk.BMP"), "d/walk");
    EXPECT_EQ(ExportBase("walk"), "walk");
    EXPECT_EQ(ExportBase("d.old/walk"), "d.old/walk");
}

// Only the exact names "." and ".." are refused for their dots, so "..bmp" passes. The last case
// gives its length, because a plain literal would end at the zero byte and test just "a".
TEST(StoreOps, PlainFileNamesStayInTheirFolder) {
    const struct {
        std::string_view name;
        bool plain;
    } cases[] = {
        {"tree", true},
        {"..bmp", true},
        {"a b", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"/x", false},
        {"a\\b", false},
        {std::string_view("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name;
}

} // namespace
