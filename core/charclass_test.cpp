#include "core/charclass.h"

#include <gtest/gtest.h>

namespace {

struct ClassCase {
    unsigned char c;
    bool nameStart, nameChar, blank, cSpace;
};

// The edges of each class: digits end a keyword word but not a name, and only 0x80 to 0x9F of the
// upper half are letters.
TEST(CharClass, EdgesOfEachClass) {
    const ClassCase cases[] = {
        {'a', true, true, false, false},    {'Z', true, true, false, false},
        {'_', true, true, false, false},    {'0', false, true, false, false},
        {'9', false, true, false, false},   {0x7F, false, false, false, false},
        {0x80, true, true, false, false},   {0x9F, true, true, false, false},
        {0xA0, false, false, false, false}, {0xE9, false, false, false, false},
        {' ', false, false, true, true},    {'\t', false, false, true, true},
        {'\n', false, false, false, true},  {'\r', false, false, false, true},
        {'\v', false, false, false, true},  {'\f', false, false, false, true},
        {'.', false, false, false, false},  {'(', false, false, false, false},
    };
    for (const ClassCase& k : cases) {
        SCOPED_TRACE(int(k.c));
        EXPECT_EQ(IsNameStart(k.c), k.nameStart);
        EXPECT_EQ(IsNameChar(k.c), k.nameChar);
        EXPECT_EQ(IsBlank(k.c), k.blank);
        EXPECT_EQ(IsCSpace(k.c), k.cSpace);
    }
    // A signed char of the upper half is the same byte.
    EXPECT_TRUE(IsNameStart(char(0x85)));
    EXPECT_FALSE(IsNameChar(char(0xE9)));
}

} // namespace
