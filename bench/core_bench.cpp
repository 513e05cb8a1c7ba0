// Table and parser throughput: SX_AArray against std::unordered_map on variable-like names,
// and ParseString on typical statement arguments.

#include "builtins/commands.h"
#include "core/aarray.h"
#include "lang/parser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Builds distinct names by cycling through the ten stems: the first ten stay bare, later ones get
// i / 10 as a suffix. So i = 3 gives "j", i = 10 gives "x1" and i = 25 gives "total2". No stem
// ends in a digit, so no two names collide and a table filled from them holds exactly count
// entries.
std::vector<std::string> VariableNames(int count) {
    static const char* const kStems[] = {"x",     "y",     "i",    "j",   "count",
                                         "total", "angle", "size", "Len", "name"};
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(std::string(kStems[i % 10]) + (i < 10 ? "" : std::to_string(i / 10)));
    return names;
}

// A loop body touches a handful of names over and over: the first-byte cache's case.
void BM_AArrayFindHot(benchmark::State& state) {
    // Filling the table happens before the state loop, so only the lookups are timed.
    auto names = VariableNames(int(state.range(0)));
    SX_AArray table;
    for (auto& n : names)
        table.PutOwned(n, SX_Var::MakeNumber(1));
    size_t i = 0;
    for (auto _ : state) {
        // Only the first three names are looked up, whatever the table's size; the argument
        // changes just how many other entries surround them. DoNotOptimize keeps the compiler from
        // dropping a lookup whose result is unused.
        benchmark::DoNotOptimize(table.Find(names[i % 3]));
        ++i;
    }
}
BENCHMARK(BM_AArrayFindHot)->Arg(10)->Arg(100);

// Uses the same names and the same i % 3 order as BM_AArrayFindHot, so the two results compare
// like with like.
void BM_UnorderedMapFindHot(benchmark::State& state) {
    auto names = VariableNames(int(state.range(0)));
    std::unordered_map<std::string, double> table;
    for (auto& n : names)
        table[n] = 1;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.find(names[i % 3]));
        ++i;
    }
}
BENCHMARK(BM_UnorderedMapFindHot)->Arg(10)->Arg(100);

// Every name in turn: chains and hashing, cache mostly missing.
void BM_AArrayFindAll(benchmark::State& state) {
    auto names = VariableNames(int(state.range(0)));
    SX_AArray table;
    for (auto& n : names)
        table.PutOwned(n, SX_Var::MakeNumber(1));
    size_t i = 0;
    for (auto _ : state) {
        // The index wraps at the table's size, so every lookup hits: with 100000 names the last is
        // "name9999", then "x" comes round again.
        benchmark::DoNotOptimize(table.Find(names[i % names.size()]));
        ++i;
    }
}
BENCHMARK(BM_AArrayFindAll)->Arg(10)->Arg(1000)->Arg(100000);

void BM_UnorderedMapFindAll(benchmark::State& state) {
    auto names = VariableNames(int(state.range(0)));
    std::unordered_map<std::string, double> table;
    for (auto& n : names)
        table[n] = 1;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.find(names[i % names.size()]));
        ++i;
    }
}
BENCHMARK(BM_UnorderedMapFindAll)->Arg(10)->Arg(1000)->Arg(100000);

// Assignment to an existing variable: Put finds and replaces in place.
void BM_AArrayPutExisting(benchmark::State& state) {
    auto names = VariableNames(10);
    SX_AArray table;
    for (auto& n : names)
        table.PutOwned(n, SX_Var::MakeNumber(1));
    size_t i = 0;
    for (auto _ : state) {
        // The result of Find is used unchecked, which relies on all ten names having been put in
        // above.
        table.Find(names[i % 10])->SetNumber(double(i));
        ++i;
    }
}
BENCHMARK(BM_AArrayPutExisting);

void BM_UnorderedMapPutExisting(benchmark::State& state) {
    auto names = VariableNames(10);
    std::unordered_map<std::string, double> table;
    for (auto& n : names)
        table[n] = 1;
    size_t i = 0;
    for (auto _ : state) {
        // operator[] would insert a missing name; since all ten exist, it only overwrites.
        table[names[i % 10]] = double(i);
        ++i;
    }
}
BENCHMARK(BM_UnorderedMapPutExisting);

// Building a table of N fresh names (with growth).
void BM_AArrayInsert(benchmark::State& state) {
    auto names = VariableNames(int(state.range(0)));
    for (auto _ : state) {
        // The table is local to the iteration, so its growth and its destruction are timed along
        // with the inserts.
        SX_AArray table;
        for (auto& n : names)
            table.PutOwned(n, SX_Var::MakeNumber(1));
        benchmark::DoNotOptimize(table.Count());
    }
    // Counts names, not tables: 50 iterations of 1000 names report 50000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AArrayInsert)->Arg(1000)->Arg(100000);

void BM_UnorderedMapInsert(benchmark::State& state) {
    auto names = VariableNames(int(state.range(0)));
    for (auto _ : state) {
        // The unique_ptr adds a heap allocation per value, unlike the plain doubles of the lookup
        // benchmarks.
        std::unordered_map<std::string, std::unique_ptr<double>> table;
        for (auto& n : names)
            table[n] = std::make_unique<double>(1);
        benchmark::DoNotOptimize(table.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnorderedMapInsert)->Arg(1000)->Arg(100000);

void BM_ParseString(benchmark::State& state) {
    static const char* const kTexts[] = {
        "x + 1",
        "sqrt((x1 - x2)^2 + (y1 - y2)^2) * scale",
        "\"Score: |score| of |total|\"",
        "L[i, j] . [1, 2, 3] . f(a{\"key\"}, -b)",
    };
    size_t bytes = 0;
    for (auto _ : state) {
        for (const char* text : kTexts) {
            // A fresh root for each text keeps one parse from building on the last; its
            // destruction is part of the time.
            SX_ObjNode root;
            benchmark::DoNotOptimize(ParseString(root, text, TheCmdTable()));
            bytes += std::char_traits<char>::length(text);
        }
    }
    state.SetBytesProcessed(int64_t(bytes));
    // The 4 is the number of entries in kTexts and must change with it.
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ParseString);

} // namespace
