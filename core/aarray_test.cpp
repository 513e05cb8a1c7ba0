#include "core/aarray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string Key(int i) {
    return "v" + std::to_string(i);
}

TEST(AArray, HashFollowsTheWeightedFormula) {
    EXPECT_EQ(SX_AArray::Hash(""), 0u);
    EXPECT_EQ(SX_AArray::Hash("A"), 65u * 61);
    EXPECT_EQ(SX_AArray::Hash("AB"), (65u * 61) * 5 + 66u * 59);
    // Bytes are signed: 0xFF counts as -1.
    EXPECT_EQ(SX_AArray::Hash("\xff"), uint32_t(-61));
    // Past 16 bytes only the length is mixed in.
    std::string a(17, 'x'), b = std::string(16, 'x') + "y";
    EXPECT_EQ(SX_AArray::Hash(a), SX_AArray::Hash(b));
    EXPECT_NE(SX_AArray::Hash(a), SX_AArray::Hash(std::string(18, 'x')));
}

TEST(AArray, GrowsBySixteenAtFourEntriesPerBucket) {
    const struct {
        int entries;
        int buckets;
    } cases[] = {{64, 16},      {65, 256},      {1024, 256},    {1025, 4096},
                 {16384, 4096}, {16385, 65536}, {300000, 65536}};
    for (const auto& c : cases) {
        SX_AArray table;
        for (int i = 0; i < c.entries; ++i)
            table.PutOwned(Key(i), SX_Var::MakeNumber(i));
        EXPECT_EQ(table.BucketCount(), c.buckets) << c.entries;
        EXPECT_EQ(table.Count(), c.entries);
        for (int i = 0; i < c.entries; i += 97)
            ASSERT_EQ(table.Find(Key(i))->number(), i);
    }
}

TEST(AArray, PutReplacesAndDestroysOnlyWhenAsked) {
    SX_AArray table;
    SX_VarPtr keep = SX_Var::MakeNumber(1);
    table.Put("x", keep.get(), Ownership::Owned, Replace::Destroy);
    // Keep: the displaced value now belongs to whoever holds it (here: keep).
    table.Put("x", SX_Var::MakeNumber(2).release(), Ownership::Owned, Replace::Keep);
    EXPECT_EQ(keep->number(), 1);
    EXPECT_EQ(table.Find("x")->number(), 2);
    table.PutOwned("x", SX_Var::MakeNumber(3));
    EXPECT_EQ(table.Find("x")->number(), 3);
    EXPECT_EQ(table.Count(), 1);
}

TEST(AArray, AliasEntriesDoNotDestroyTheirValue) {
    SX_VarPtr shared = SX_Var::MakeString("mine");
    {
        SX_AArray table;
        table.Put("p", shared.get(), Ownership::Alias, Replace::Destroy);
        table.PutOwned("p", SX_Var::MakeNumber(1)); // replacing an alias does not destroy it
        table.Put("q", shared.get(), Ownership::Alias, Replace::Destroy);
        EXPECT_TRUE(table.Remove("q"));
    }
    EXPECT_EQ(shared->text(), "mine");
}

TEST(AArray, RemoveAndFirstByteCache) {
    SX_AArray table;
    table.PutOwned("abc", SX_Var::MakeNumber(1));
    table.PutOwned("abd", SX_Var::MakeNumber(2));
    EXPECT_EQ(table.Find("abc")->number(), 1);
    EXPECT_TRUE(table.Remove("abc"));
    EXPECT_FALSE(table.Remove("abc"));
    EXPECT_EQ(table.Find("abc"), nullptr);
    EXPECT_EQ(table.Find("abd")->number(), 2);
    EXPECT_EQ(table.Count(), 1);
    table.PutOwned("", SX_Var::MakeNumber(5)); // the empty key is a key too
    EXPECT_EQ(table.Find("")->number(), 5);
}

TEST(AArray, KeysAreExactBytes) {
    SX_AArray table;
    table.PutOwned("Name", SX_Var::MakeNumber(1));
    EXPECT_EQ(table.Find("name"), nullptr);
    EXPECT_EQ(table.Find("Name "), nullptr);
    EXPECT_EQ(table.Find(std::string_view("Name\0", 5)), nullptr);
}

TEST(AArray, SortedKeysUseUnsignedByteOrder) {
    SX_AArray table;
    for (const char* k : {"b", "A", "a", "\xe9", "B"})
        table.PutOwned(k, SX_Var::MakeNumber(0));
    std::vector<std::string> keys;
    for (const std::string* k : table.SortedKeys())
        keys.push_back(*k);
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "a", "b", "\xe9"}));
    EXPECT_TRUE(SX_AArray().SortedKeys().empty());
}

TEST(AArray, Rename) {
    SX_AArray table;
    table.PutOwned("x", SX_Var::MakeNumber(1));
    table.PutOwned("y", SX_Var::MakeNumber(2));
    EXPECT_FALSE(table.Rename("x", "y")) << "y holds a value";
    EXPECT_FALSE(table.Rename("absent", "z"));
    EXPECT_TRUE(table.Rename("x", "z"));
    EXPECT_EQ(table.Find("x"), nullptr);
    EXPECT_EQ(table.Find("z")->number(), 1);
    EXPECT_EQ(table.Count(), 2);
}

TEST(AArray, IterationIsBucketOrderNewestFirst) {
    SX_AArray table;
    // "A" and "Q" share a bucket (hashes 65*61 and 81*61 differ by 16*61).
    table.PutOwned("A", SX_Var::MakeNumber(1));
    table.PutOwned("Q", SX_Var::MakeNumber(2));
    table.StartIteration();
    std::string_view key;
    SX_Var* value;
    std::vector<std::string> order;
    while (table.Next(&key, &value))
        order.emplace_back(key);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "Q");
    EXPECT_EQ(order[1], "A");
}

TEST(AArray, CopyIsDeepAndKeepsBuckets) {
    SX_AArray table;
    for (int i = 0; i < 70; ++i)
        table.PutOwned(Key(i), SX_Var::MakeNumber(i));
    auto copy = table.Copy();
    EXPECT_EQ(copy->BucketCount(), 256);
    EXPECT_EQ(copy->Count(), 70);
    copy->Find("v3")->SetNumber(-1);
    EXPECT_EQ(table.Find("v3")->number(), 3);
}

// Past 65536 buckets the chains stop shortening; the index behind them must answer exactly
// what the chains hold, through insertions, removals and renames, and leave the order alone.
TEST(AArray, ABigTableFindsThroughItsIndexAndKeepsItsOrder) {
    // Keys past 16 bytes of one prefix and length share a hash, so they share a chain too.
    auto key = [](int i) {
        return i % 1000 == 0 ? "a_common_prefix__" + std::to_string(1000000 + i) : Key(i);
    };
    // Past the index's threshold and its first doubling.
    const int n = 8 * SX_AArray::kMaxBuckets + 1000;
    // Made at full size, so no growth reorders its chains before the index exists.
    SX_AArray table(SX_AArray::kMaxBuckets);
    for (int i = 0; i < n; ++i) {
        table.PutOwned(key(i), SX_Var::MakeNumber(i));
        if (i + 1 == SX_AArray::kIndexedLoad * SX_AArray::kMaxBuckets) {
            EXPECT_FALSE(table.HasIndex());
        }
    }
    ASSERT_TRUE(table.HasIndex());
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(table.Find(key(i))->number(), i) << key(i);
    EXPECT_EQ(table.Find("absent"), nullptr);

    for (int i = 0; i < n; i += 3)
        ASSERT_TRUE(table.Remove(key(i)));
    for (int i = 0; i < n; ++i) {
        SX_Var* v = table.Find(key(i));
        if (i % 3 == 0)
            ASSERT_EQ(v, nullptr) << key(i);
        else
            ASSERT_TRUE(v && v->number() == i) << key(i);
    }
    ASSERT_TRUE(table.Rename(key(1), "renamed"));
    EXPECT_EQ(table.Find(key(1)), nullptr);
    EXPECT_EQ(table.Find("renamed")->number(), 1);
    ASSERT_TRUE(table.Rename("renamed", key(1)));
    for (int i = 0; i < n; i += 3)
        table.PutOwned(key(i), SX_Var::MakeNumber(i));
    EXPECT_EQ(table.Count(), n);

    // Iteration: bucket by bucket, newest first within a bucket. The renamed key came back
    // after every first insertion and before the re-added keys.
    std::vector<std::tuple<uint32_t, int64_t, std::string>> order;
    for (int i = 0; i < n; ++i) {
        int64_t age = i % 3 == 0 ? 2 * int64_t(n) + 2 + i : i == 1 ? 2 * int64_t(n) : i;
        order.emplace_back(SX_AArray::Hash(key(i)) & uint32_t(SX_AArray::kMaxBuckets - 1), -age, key(i));
    }
    std::sort(order.begin(), order.end());
    std::vector<std::string> want;
    for (const auto& entry : order)
        want.push_back(std::get<2>(entry));
    std::vector<std::string> got;
    table.StartIteration();
    std::string_view k;
    SX_Var* v;
    while (table.Next(&k, &v))
        got.emplace_back(k);
    EXPECT_EQ(got, want);
}

} // namespace
