/*
 * Checks SX_List in both of its forms: compact, with plain doubles, and general, with a value
 * object per element. Several tests run the same steps on both by calling Peek(0) first, which
 * turns a list general without changing what it holds. The big case table compares what an
 * operation returns, the form it leaves and the resulting elements, written as text by Show and
 * ShowVar. The other tests pin down the growth rule, the moves of the start, the identity of
 * elements, exact number bits and the budget charges.
 */
#include "core/list.h"

#include "core/budget.h"
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

TEST(List, SetBeyondEndLeavesHolesThatReadAsEmptyStrings) {
    SX_List list;
    // Index 5 is past the end of an empty list, so even a number forces the general form: holes
    // exist only there.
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

// Capacity follows from the index asked for, not from the old capacity: index + 100 below 300,
// index * 1.3 from there on. So 299 gives 399 but 300 gives only 390.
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
    // Index 0 already makes 100 slots, so the pushes up to index 99 fit; index 100 is the first to
    // grow the list, to 100 + 100.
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
    // Get turns the list general, so the Pop after it runs on value objects while the one above
    // ran on doubles.
    EXPECT_EQ(list.Get(0)->number(), 1);
    EXPECT_EQ(list.Start(), 1);
    list.Pop();
    EXPECT_EQ(list.Pop(), nullptr);
    EXPECT_EQ(list.Shift(), nullptr);
}

TEST(List, ShiftedListMovesToFrontOnlyWhenOutOfRoom) {
    for (bool general : {false, true}) {
        SX_List list;
        for (int i = 0; i < 100; ++i)
            list.Push(SX_Var::MakeNumber(i));
        // Called only for its side effect of switching the form.
        if (general) list.Peek(0);
        for (int i = 0; i < 10; ++i)
            list.Shift();
        EXPECT_EQ(list.Start(), 10);
        list.Push(SX_Var::MakeNumber(100)); // position 100 is beyond the capacity; index 90 is not
        EXPECT_EQ(list.Start(), 0);
        EXPECT_EQ(list.Capacity(), 100);
        EXPECT_EQ(list.IsCompact(), !general);
        // The 90 elements left are 10 to 99, and the push adds 100, so element i reads i + 10 if
        // the move kept the order.
        for (int i = 0; i < 91; ++i) {
            double number = -1;
            EXPECT_TRUE(list.NumberAt(i, &number));
            EXPECT_EQ(number, i + 10) << i << (general ? " general" : " compact");
        }
    }
}

TEST(List, PopOfHoleGivesEmptyString) {
    SX_List list;
    // A null value makes the list general with three holes; Pop fills the last one before handing
    // it out, so a null result can only mean an empty list.
    list.Set(2, nullptr);
    SX_VarPtr v = list.Pop();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text(), "");
}

TEST(List, CopyKeepsHolesLengthAndIndependence) {
    SX_List list;
    list.Set(0, SX_Var::MakeNumber(1));
    list.Set(2, SX_Var::MakeString("s"));
    // Copy runs from the last index down and skips inner holes, but it sets this one explicitly;
    // otherwise the copy would end at length 3.
    list.Set(4, nullptr); // trailing hole
    auto copy = list.Copy();
    EXPECT_EQ(copy->Length(), 5);
    EXPECT_EQ(copy->Peek(1), nullptr);
    EXPECT_EQ(copy->Peek(4), nullptr);
    EXPECT_EQ(copy->Peek(2)->text(), "s");
    copy->Get(0)->SetNumber(9);
    EXPECT_EQ(list.Get(0)->number(), 1);
}

// The list 10, 11, 12: compact as pushed, or general once an element has been asked for.
std::unique_ptr<SX_List> TenElevenTwelve(bool general) {
    auto list = std::make_unique<SX_List>();
    for (int i = 10; i <= 12; ++i)
        list->PushNumber(i);
    // Asking for a value object is enough to switch the form; the numbers stay the same.
    if (general) list->Peek(0);
    EXPECT_EQ(list->IsCompact(), !general);
    return list;
}

// Every element as it reads: numbers, "quoted" strings, _ for a hole.
std::string Show(const SX_List& list) {
    std::string out;
    for (int32_t i = 0; i < list.Length(); ++i) {
        if (i) out += ' ';
        double number;
        // NumberAt has to come first: Peek would turn a compact list general and so spoil what the
        // tests observe. In a compact list it succeeds for each element, so Peek is not reached.
        if (list.NumberAt(i, &number)) {
            out += ShortNumberText(number);
        } else if (const SX_Var* v = list.Peek(i)) {
            out += v->IsString() ? '"' + v->text() + '"' : "?";
        } else {
            out += '_';
        }
    }
    return out;
}

// A null pointer gets its own word, so that "no element" differs from a hole, which comes back as
// an empty string and shows as two quotes.
std::string ShowVar(const SX_VarPtr& v) {
    if (!v) return "null";
    return v->IsNumber() ? ShortNumberText(v->number()) : '"' + v->text() + '"';
}

// Each case starts from 10, 11, 12 and runs once per form against the same expected texts. The
// flag staysCompact speaks of the compact start only.
TEST(List, EveryOperationReadsTheSameOnACompactAndAGeneralList) {
    const struct {
        const char* what;
        std::function<std::string(SX_List&)> op; // answers what the operation gave back
        std::string result;
        std::string after;
        bool staysCompact;
    } cases[] = {
        {"Set a number in place",
         [](SX_List& l) {
             l.Set(1, SX_Var::MakeNumber(7));
             return "";
         },
         "", "10 7 12", true},
        {"Set a number at the end",
         [](SX_List& l) {
             l.Set(3, SX_Var::MakeNumber(13));
             return "";
         },
         "", "10 11 12 13", true},
        {"Set a string",
         [](SX_List& l) {
             l.Set(1, SX_Var::MakeString("s"));
             return "";
         },
         "", "10 \"s\" 12", false},
        {"Set a hole",
         [](SX_List& l) {
             l.Set(1, nullptr);
             return "";
         },
         "", "10 _ 12", false},
        {"Set beyond the end",
         [](SX_List& l) {
             l.Set(5, SX_Var::MakeNumber(1));
             return "";
         },
         "", "10 11 12 _ _ 1", false},
        {"SetNumber in place",
         [](SX_List& l) {
             l.SetNumber(2, -3.5);
             return "";
         },
         "", "10 11 -3.5", true},
        {"SetNumber beyond the end",
         [](SX_List& l) {
             l.SetNumber(4, 1);
             return "";
         },
         "", "10 11 12 _ 1", false},
        {"PushNumbers",
         [](SX_List& l) {
             // A compact list copies the doubles in one block, while a general one sets index 4
             // and then 3; both must end in the same order.
             l.PushNumbers(std::vector<double>{1, 2});
             return "";
         },
         "", "10 11 12 1 2", true},
        {"Get of a hole fills it",
         [](SX_List& l) {
             // This makes holes at 3 and 4. Get fills only the one asked for, so index 4 still
             // shows as a hole. The element is copied because the list keeps owning what Get
             // returns.
             l.Set(4, nullptr);
             return ShowVar(SX_VarPtr(l.Get(3)->Copy()));
         },
         "\"\"", "10 11 12 \"\" _", false},
        {"Get outside", [](SX_List& l) { return std::string(l.Get(3) || l.Get(-1) ? "found" : "none"); },
         "none", "10 11 12", true},
        {"Pop", [](SX_List& l) { return ShowVar(l.Pop()); }, "12", "10 11", true},
        {"Shift",
         [](SX_List& l) {
             // Shift has its own statement so that Start is read after it.
             std::string out = ShowVar(l.Shift());
             return out + " start " + std::to_string(l.Start());
         },
         "10 start 1", "11 12", true},
        {"Pop all",
         [](SX_List& l) {
             std::string out;
             // One pop more than there are elements: the fourth must give null.
             for (int i = 0; i < 4; ++i)
                 out += ShowVar(l.Pop()) + ' ';
             return out;
         },
         "12 11 10 null ", "", true},
        {"Take leaves a hole",
         [](SX_List& l) {
             // Take leaves the length at 3, so index 3 is still outside and gives null.
             std::string out = ShowVar(l.Take(1));
             return out + ' ' + ShowVar(l.Take(3));
         },
         "11 null", "10 _ 12", false},
        {"NumberAt",
         [](SX_List& l) {
             double n = 0;
             std::string out = l.NumberAt(2, &n) ? ShortNumberText(n) : "no";
             return out + (l.NumberAt(3, &n) || l.NumberAt(-1, &n) ? " outside" : "");
         },
         "12", "10 11 12", true},
        {"a copy is independent",
         [](SX_List& l) {
             // A general list of numbers copies to a compact one, so both starts expect "compact".
             // The changes go to the copy alone, and the list itself must still read 10 11 12.
             std::unique_ptr<SX_List> copy = l.Copy();
             copy->SetNumber(0, 99);
             copy->PushNumber(13);
             return Show(*copy) + (copy->IsCompact() ? " compact" : " general");
         },
         "99 11 12 13 compact", "10 11 12", true},
    };
    for (const auto& c : cases) {
        for (bool general : {false, true}) {
            std::unique_ptr<SX_List> list = TenElevenTwelve(general);
            const std::string form = general ? " (general)" : " (compact)";
            EXPECT_EQ(c.op(*list), c.result) << c.what << form;
            // The switch is one-way, so a list that started general must stay so whatever the
            // operation.
            EXPECT_EQ(list->IsCompact(), !general && c.staysCompact) << c.what << form;
            EXPECT_EQ(Show(*list), c.after) << c.what << form;
        }
    }
}

TEST(List, AnElementAskedForStaysTheSameValueObject) {
    SX_List list;
    list.PushNumber(1);
    list.PushNumber(2);
    SX_Var* element = list.Get(1);
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(list.IsCompact());
    // Held until the last read of element, because the Set of a string below passes the old object
    // to DestroyVar.
    element->Pin();                // as an alias would
    for (int i = 0; i < 1000; ++i) // growths move the slots, not the values
        list.PushNumber(i);
    EXPECT_EQ(list.Peek(1), element);
    list.SetNumber(1, 5); // an assignment: the alias sees it
    EXPECT_EQ(element->number(), 5);
    list.Set(1, SX_Var::MakeString("s")); // a replacement: the alias keeps its value
    EXPECT_EQ(element->number(), 5);
    EXPECT_EQ(list.Get(1)->text(), "s");
    element->Unpin();
}

TEST(List, NumbersComeBackBitForBit) {
    // A NaN with extra low bits set, so replacing it with a plain NaN would be noticed.
    const double nan = std::bit_cast<double>(uint64_t(0x7ff8'0000'dead'beefULL));
    const double values[] = {-0.0, nan, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min()};
    for (bool general : {false, true}) {
        SX_List list;
        for (double v : values)
            list.Set(list.Length(), SX_Var::MakeNumber(v));
        if (general) list.Peek(0);
        std::unique_ptr<SX_List> copy = list.Copy();
        for (int32_t i = 0; i < 4; ++i) {
            // Bits are compared because a NaN is unequal to itself and -0.0 equals 0.0, so
            // comparing the doubles would prove nothing for them.
            const uint64_t bits = std::bit_cast<uint64_t>(values[i]);
            double read = 0;
            ASSERT_TRUE(list.NumberAt(i, &read));
            EXPECT_EQ(std::bit_cast<uint64_t>(read), bits) << i << general;
            // The first Get turns the copy general, so this also covers the step from doubles to
            // value objects.
            EXPECT_EQ(std::bit_cast<uint64_t>(copy->Get(i)->number()), bits) << i << general;
        }
        // Taking one element from each end leaves the NaN at index 0 for the last check.
        EXPECT_EQ(std::bit_cast<uint64_t>(list.Pop()->number()), std::bit_cast<uint64_t>(values[3]));
        EXPECT_EQ(std::bit_cast<uint64_t>(list.Shift()->number()), std::bit_cast<uint64_t>(-0.0));
        EXPECT_EQ(std::bit_cast<uint64_t>(list.Get(0)->number()), std::bit_cast<uint64_t>(nan));
    }
}

TEST(List, CompactSlotsChargeADoubleAndTurningGeneralChargesItsValues) {
    // Without a budget the thread's meter only adds up what is charged.
    auto charged = [](const std::function<void()>& step) {
        // The difference is taken because the counter belongs to the thread and may already hold
        // charges from before.
        const size_t before = t_growthMeter.sinceCheck;
        step();
        return t_growthMeter.sinceCheck - before;
    };
    SX_List list;
    EXPECT_EQ(charged([&] { list.PushNumber(1); }), 100 * sizeof(double));
    EXPECT_EQ(charged([&] { list.Copy(); }), 100 * sizeof(double));
    // The whole capacity of 100 slots is charged, not just the one element in use.
    EXPECT_EQ(charged([&] { list.Get(0); }), 100 * (sizeof(SX_Var*) + sizeof(SX_Var)));
    // Index 100 grows the capacity from 100 to 200, and only the 100 added slots are charged.
    EXPECT_EQ(charged([&] { list.Set(100, nullptr); }), 100 * (sizeof(SX_Var*) + sizeof(SX_Var)));
}

} // namespace
