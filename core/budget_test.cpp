// The memory budget: charges against the heap really in use, one refusal reported, copies and
// appends that stop, and freed memory that counts again.

#include "core/budget.h"

#include "core/aarray.h"
#include "core/list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t kMB = int64_t(1) << 20;

struct Refusals {
    int count = 0;
    int64_t reached = 0;
    SX_MemoryBudget::ExceededHandler handler() {
        return [this](int64_t bytes) {
            ++count;
            reached = bytes;
        };
    }
};

TEST(MemoryBudget, WithoutABudgetEveryChargeIsGranted) {
    EXPECT_TRUE(ChargeGrowth(size_t(1) << 40));
    EXPECT_FALSE(GrowthRefused());
    std::string text;
    EXPECT_TRUE(ReserveText(text, 1000));
}

TEST(MemoryBudget, OneRefusalIsReportedAndLaterChargesAreRefusedToo) {
    Refusals refusals;
    {
        SX_MemoryBudget budget(16 * kMB, refusals.handler());
        EXPECT_TRUE(ChargeGrowth(kMB));
        EXPECT_FALSE(ChargeGrowth(32 * kMB)); // more than the limit at once
        EXPECT_EQ(refusals.count, 1);
        EXPECT_GE(refusals.reached, 32 * kMB);
        EXPECT_TRUE(budget.exceeded());
        EXPECT_TRUE(GrowthRefused());
        EXPECT_FALSE(ChargeGrowth(1));
        std::string text = "abc";
        EXPECT_FALSE(ReserveText(text, 10000));
        EXPECT_EQ(text, "abc");
        EXPECT_EQ(refusals.count, 1);
    }
    // The next run starts clean.
    EXPECT_FALSE(GrowthRefused());
    SX_MemoryBudget next(16 * kMB, refusals.handler());
    EXPECT_TRUE(ChargeGrowth(kMB));
    EXPECT_EQ(refusals.count, 1);
}

TEST(MemoryBudget, WhatIsFreedCountsAgain) {
    Refusals refusals;
    SX_MemoryBudget budget(16 * kMB, refusals.handler());
    // Ten times the limit goes through, but never more than a tenth of it at a time.
    for (int round = 0; round < 100; ++round) {
        std::string text;
        ASSERT_TRUE(ReserveText(text, 1600 * 1024)) << round;
        text.assign(1600 * 1024, 'x');
    }
    EXPECT_EQ(refusals.count, 0);
}

TEST(MemoryBudget, GrowingPastTheLimitIsRefusedNearIt) {
    Refusals refusals;
    SX_MemoryBudget budget(16 * kMB, refusals.handler());
    std::vector<std::unique_ptr<char[]>> kept;
    int64_t granted = 0;
    while (ChargeGrowth(64 * 1024)) {
        kept.push_back(std::make_unique<char[]>(64 * 1024));
        granted += 64 * 1024;
        ASSERT_LT(granted, 64 * kMB);
    }
    EXPECT_EQ(refusals.count, 1);
    // Refused within a chunk of the limit: the heap is measured every 1/64 of it or so.
    EXPECT_GE(granted, 15 * kMB);
    EXPECT_LE(granted, 17 * kMB);
}

TEST(MemoryBudget, ContainersChargeTheirGrowthAndCopiesStopOnceRefused) {
    Refusals refusals;
    SX_MemoryBudget budget(8 * kMB, refusals.handler());
    SX_List list;
    while (!GrowthRefused())
        list.Push(SX_Var::MakeNumber(list.Length()));
    EXPECT_EQ(refusals.count, 1);
    EXPECT_LT(list.Length(), SX_List::kMaxIndex);
    // Stored even so: the caller counts on the value being there.
    const int32_t length = list.Length();
    list.Push(SX_Var::MakeNumber(1));
    EXPECT_EQ(list.Length(), length + 1);
    std::unique_ptr<SX_List> copy = list.Copy();
    EXPECT_EQ(copy->Peek(0), nullptr); // nothing more is copied

    SX_AArray table;
    table.PutOwned("s", SX_Var::MakeString(std::string(1000, 'x')));
    SX_VarPtr text = table.Find("s")->Copy();
    EXPECT_EQ(text->text(), "");
}

TEST(MemoryBudget, ANumberListThatTurnsGeneralChargesItsValueObjects) {
    Refusals refusals;
    SX_MemoryBudget budget(8 * kMB, refusals.handler());
    SX_List list;
    for (int i = 0; i < 200000; ++i) // a double each: within the budget
        list.PushNumber(i);
    EXPECT_FALSE(GrowthRefused());
    EXPECT_TRUE(list.IsCompact());
    list.Get(0); // a value object each: well over it
    EXPECT_EQ(refusals.count, 1);
    // Made even so: the caller counts on the element.
    EXPECT_EQ(list.Get(199999)->number(), 199999);
}

TEST(MemoryBudget, TablesChargeTheirEntries) {
    Refusals refusals;
    SX_MemoryBudget budget(4 * kMB, refusals.handler());
    SX_AArray table;
    for (int i = 0; i < 1000000 && !GrowthRefused(); ++i)
        table.PutOwned(std::to_string(i), SX_Var::MakeNumber(i));
    EXPECT_EQ(refusals.count, 1);
    EXPECT_LT(table.Count(), 1000000);
}

TEST(MemoryBudget, TheDefaultIsAShareOfTheMachine) {
    const int64_t limit = SX_MemoryBudget::DefaultLimit();
    EXPECT_GT(limit, 0);
    EXPECT_LE(limit, int64_t(8) << 30);
}

} // namespace
