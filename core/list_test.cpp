#include "core/list.h"

#include <gtest/gtest.h>

namespace {

TEST(List, SetBeyondEndLeavesHolesThatReadAsEmptyStrings) {
    SX_List list;
    list.Set(5, SX_Var::MakeNumber(1));
    EXPECT_EQ(list.Length(), 6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.Peek(i), nullptr) << i;
    SX_Var* hole = list.Get(2);
    ASSERT_NE(hole, nullptr);
    EXPECT_TRUE(hole->IsString());
    EXPECT_EQ(hole->text(), "");
    EXPECT_EQ(list.Peek(2), hole) << "reading materialises the slot";
    EXPECT_EQ(list.Get(6), nullptr);
    EXPECT_EQ(list.Get(-1), nullptr);
}

TEST(List, GrowthRule) {
    const struct {
        int32_t index;
        int32_t capacity;
    } cases[] = {{0, 100}, {5, 105}, {299, 399}, {300, 390}, {1000, 1300}};
    for (const auto& c : cases) {
        SX_List list;
        list.Set(c.index, SX_Var::MakeNumber(1));
        EXPECT_EQ(list.Capacity(), c.capacity) << c.index;
    }
    SX_List list;
    for (int i = 0; i < 100; ++i)
        list.Push(SX_Var::MakeNumber(i));
    EXPECT_EQ(list.Capacity(), 100);
    list.Push(SX_Var::MakeNumber(100));
    EXPECT_EQ(list.Capacity(), 200);
}

TEST(List, PopAndShift) {
    SX_List list;
    for (int i = 0; i < 3; ++i)
        list.Push(SX_Var::MakeNumber(i));
    SX_VarPtr last = list.Pop();
    EXPECT_EQ(last->number(), 2);
    EXPECT_EQ(list.Length(), 2);
    SX_VarPtr first = list.Shift();
    EXPECT_EQ(first->number(), 0);
    EXPECT_EQ(list.Length(), 1);
    EXPECT_EQ(list.Get(0)->number(), 1);
    EXPECT_EQ(list.Start(), 1);
    list.Pop();
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.Shift(), nullptr);
}

TEST(List, ShiftedListMovesToFrontOnlyWhenOutOfRoom) {
    SX_List list;
    for (int i = 0; i < 100; ++i)
        list.Push(SX_Var::MakeNumber(i));
    for (int i = 0; i < 10; ++i)
        list.Shift();
    EXPECT_EQ(list.Start(), 10);
    list.Push(SX_Var::MakeNumber(100)); // position 100 is beyond the capacity; index 90 is not
    EXPECT_EQ(list.Start(), 0);
    EXPECT_EQ(list.Capacity(), 100);
    for (int i = 0; i < 91; ++i)
        EXPECT_EQ(list.Get(i)->number(), i + 10) << i;
}

TEST(List, PopOfHoleGivesEmptyString) {
    SX_List list;
    list.Set(2, nullptr);
    SX_VarPtr v = list.Pop();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text(), "");
}

TEST(List, CopyKeepsHolesLengthAndIndependence) {
    SX_List list;
    list.Set(0, SX_Var::MakeNumber(1));
    list.Set(2, SX_Var::MakeString("s"));
    list.Set(4, nullptr); // trailing hole
    auto copy = list.Copy();
    EXPECT_EQ(copy->Length(), 5);
    EXPECT_EQ(copy->Peek(1), nullptr);
    EXPECT_EQ(copy->Peek(4), nullptr);
    EXPECT_EQ(copy->Peek(2)->text(), "s");
    copy->Get(0)->SetNumber(9);
    EXPECT_EQ(list.Get(0)->number(), 1);
}

} // namespace
