/*
 * Pins down the collection helpers with small lists whose results can be worked out by hand. The
 * partial order sort comes first: fixed examples, the number of comparisons, cycles, and random
 * constraints checked pair by pair. The rest covers sorted insertion, searching, guarded access,
 * new lists against changes in place, aggregates, printing and random picks, with empty input and
 * indexes outside the list in many places. Random tests set a fixed seed first, so a failure can
 * be repeated. The log echo and the random seed are global state, and tests that silence the echo
 * switch it on again.
 */
#include "toolkit/core/Utils/Collections.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace KestruneTools {
namespace {

using namespace Utils;

// Constraints as (item, item it must follow) pairs over single-letter names.
struct After {
    std::vector<std::pair<std::string, std::string>> rules;
    // Mutable because the comparison is const but still has to count its calls.
    mutable int calls = 0;
    // Answers 1 when a must come after b and 0 otherwise, also when b must come after a. The sort
    // therefore has to cope with a comparison that knows one direction only.
    int operator()(const std::string& a, const std::string& b) const {
        ++calls;
        for (const auto& [x, y] : rules) {
            if (x == a && y == b) {
                return 1;
            }
        }
        return 0;
    }
};

TEST(SortPartialOrder, WorkedExamples) {
    struct Case {
        std::vector<std::string> items;
        std::vector<std::pair<std::string, std::string>> rules;
        std::vector<std::string> want;
    };
    // The results are those of moving an item to just behind the one it must follow. In the second
    // case A goes behind D (B C D A), B behind D (C D B A), then C behind A (D B A C). Several
    // orders would satisfy the rules, so the exact result matters. In the last case a rule of an
    // item against itself does nothing.
    const Case cases[] = {
        {{"A", "B", "C", "D"}, {{"A", "C"}, {"D", "B"}}, {"B", "C", "A", "D"}},
        {{"A", "B", "C", "D"}, {{"A", "D"}, {"B", "D"}, {"C", "A"}}, {"D", "B", "A", "C"}},
        {{}, {}, {}},
        {{"A"}, {{"A", "A"}}, {"A"}},
    };
    for (const auto& c : cases) {
        auto items = c.items;
        SortPartialOrder(items, After{c.rules});
        EXPECT_EQ(items, c.want);
    }
}

TEST(SortPartialOrder, OrderedListTakesOnePassOfComparisons) {
    std::vector<std::string> items = {"A", "B", "C", "D"};
    After after{{{"D", "A"}, {"C", "B"}}};
    // Passed by reference, since a copy of the comparison would keep its own count and leave
    // after.calls at 0.
    SortPartialOrder(items, std::ref(after));
    EXPECT_EQ(items, (std::vector<std::string>{"A", "B", "C", "D"}));
    // Four items in a valid order cost one question for each pair, 6 in total. A second pass over
    // the list would raise the count.
    EXPECT_EQ(after.calls, 3 + 2 + 1);
}

TEST(SortPartialOrder, GameControllersInUpdateOrder) {
    std::vector<std::string> controllers = {
        "BrodixTipsCountController", "ToysClosetController",       "BrodixGameTime",
        "BrodixLevelsController",    "BrodixMoneyController",      "BrodixRateAppController",
        "BrodixMoneySkinController", "BrodixProgressSkinController", "LineSkinController",
        "HandSkinController",        "DurableProcessSystem",       "IdsController",
        "PlayerController"};
    // Money updates after the player, game time after money; the reverse direction answers -1.
    auto compare = [](const std::string& a, const std::string& b) {
        auto after = [](const std::string& x, const std::string& y) {
            return (x == "BrodixMoneyController" && y == "PlayerController") ||
                   (x == "BrodixGameTime" && y == "BrodixMoneyController");
        };
        // Only a positive answer asks for a move. -1 says that the pair already stands right, so
        // it must be treated like 0. Controllers without a rule keep their order among themselves,
        // and the two bound ones end behind the player.
        return after(a, b) ? 1 : (after(b, a) ? -1 : 0);
    };
    engine::LogCapture log;
    SortPartialOrder(controllers, compare);
    const std::vector<std::string> want = {
        "BrodixTipsCountController",    "ToysClosetController", "BrodixLevelsController",
        "BrodixRateAppController",      "BrodixMoneySkinController", "BrodixProgressSkinController",
        "LineSkinController",           "HandSkinController",   "DurableProcessSystem",
        "IdsController",                "PlayerController",     "BrodixMoneyController",
        "BrodixGameTime"};
    EXPECT_EQ(controllers, want);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(SortPartialOrder, CycleIsReportedAndEveryItemKept) {
    engine::Log::SetEcho(false);
    // Two items, three items beside a separate valid rule, and all five items in a ring. No order
    // can satisfy these, so the sort has to give up at some point instead of moving items round
    // for ever.
    const std::vector<std::vector<std::pair<std::string, std::string>>> cycles = {
        {{"A", "B"}, {"B", "A"}},
        {{"A", "C"}, {"C", "E"}, {"E", "A"}, {"B", "D"}},
        {{"E", "A"}, {"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}},
    };
    for (const auto& rules : cycles) {
        std::vector<std::string> items = {"A", "B", "C", "D", "E"};
        engine::LogCapture log;
        SortPartialOrder(items, After{rules});
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        // The set shows that no item was doubled and the size that none was lost. The order itself
        // is left open, as a cycle has no right one.
        EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), 5u);
        EXPECT_EQ(items.size(), 5u);
    }
    engine::Log::SetEcho(true);
}

TEST(SortPartialOrder, RandomAcyclicConstraintsEndSatisfied) {
    engine::Random::Seed(7);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = Random(2, 12);
        std::vector<int> rank = Shuffle(GetIndsList(n));
        std::vector<std::vector<bool>> after(n, std::vector<bool>(n, false));
        for (int a = 0; a < n; ++a) {
            for (int b = 0; b < n; ++b) {
                // A rule is allowed only from a higher to a lower rank, and ranks are all
                // different, so the rules can never form a cycle. About three in ten of the
                // allowed pairs become rules.
                after[a][b] = rank[a] > rank[b] && Chance(0.3f);
            }
        }
        // Shuffled apart from the ranks, so that the starting order often breaks the rules and the
        // sort has work to do.
        std::vector<int> items = Shuffle(GetIndsList(n));
        engine::LogCapture log;
        SortPartialOrder(items, [&](int a, int b) { return after[a][b] ? 1 : 0; });
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                // Checks each pair, not just neighbours: with partial rules, neighbours can be
                // unrelated while a broken rule lies further apart.
                EXPECT_FALSE(after[items[i]][items[j]]) << "trial " << trial;
            }
        }
    }
}

struct Keyed {
    std::string name;
    float key;
};

TEST(Collections, SortByAndAddSorted) {
    std::vector<Keyed> items = {{"b", 2.0f}, {"nan", NAN}, {"a", 1.0f}, {"c", 3.0f}};
    // NaN has to sort before the numbers. Plain < answers false both ways for NaN, which is not a
    // consistent order for a sort.
    SortBy(items, [](const Keyed& k) { return k.key; });
    EXPECT_EQ(PrintCollection(items, ",", "", -1, [](const Keyed& k) { return k.name; }), "nan,a,b,c");
    // Here "nan" comes first for another reason: the key is now the name, and in descending order
    // it stands before "c".
    SortBy(items, [](const Keyed& k) { return k.name; }, true);
    EXPECT_EQ(PrintCollection(items, ",", "", -1, [](const Keyed& k) { return k.name; }), "nan,c,b,a");

    std::vector<Keyed> sorted = {{"1", 1}, {"2", 2}, {"3", 3}};
    // Among equal keys the new item goes in front, so "new" lands before "2".
    AddSorted(sorted, Keyed{"new", 2}, [](const Keyed& k) { return k.key; });
    EXPECT_EQ(PrintCollection(sorted, ",", "", -1, [](const Keyed& k) { return k.name; }), "1,new,2,3");
    std::vector<Keyed> down = {{"3", 3}, {"2", 2}, {"1", 1}};
    // The same holds in a descending list. The flag has to match the order the list already has,
    // as the place is found from it. Key 0 is smaller than the rest and goes to the end.
    AddSorted(down, Keyed{"new", 2}, [](const Keyed& k) { return k.key; }, true);
    AddSorted(down, Keyed{"last", 0}, [](const Keyed& k) { return k.key; }, true);
    EXPECT_EQ(PrintCollection(down, ",", "", -1, [](const Keyed& k) { return k.name; }), "3,new,2,1,last");
}

TEST(Collections, SearchingAndGuardedAccess) {
    const std::vector<int> v = {3, 5, 5, 7};
    auto is5 = [](int x) { return x == 5; };
    EXPECT_EQ(Find(v, is5), 5);
    // A miss gives the type's default value, which cannot be told from a stored 0. TryGetValue or
    // FindIndex can tell the two apart.
    EXPECT_EQ(Find(v, [](int x) { return x > 10; }), 0);
    EXPECT_EQ(FindIndex(v, is5), 1);
    EXPECT_EQ(FindLastIndex(v, is5), 2);
    EXPECT_EQ(FindOnlyOne(v, is5), 0);  // two matches
    EXPECT_EQ(FindOnlyOne(v, [](int x) { return x == 7; }), 7);
    int out = -1;
    EXPECT_FALSE(TryGetValue(v, [](int x) { return x > 10; }, out));
    // A miss still writes to out: the -1 is replaced by the default 0.
    EXPECT_EQ(out, 0);
    EXPECT_EQ(IndexOf(v, 7), 3);
    EXPECT_EQ(IndexOf(v, 8), -1);

    struct Case {
        std::int64_t ind;
        bool valid;
        int safe;
        std::int64_t clamped;
    };
    // Outside 0 to 3 the safe getters give the default 0, while clamping moves to the nearest end:
    // 100 becomes index 3.
    const Case cases[] = {{-1, false, 0, 0}, {0, true, 3, 0}, {3, true, 7, 3}, {4, false, 0, 3}, {100, false, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(IndIsValid(v, c.ind), c.valid) << c.ind;
        EXPECT_EQ(GetElementSafe(v, c.ind), c.safe) << c.ind;
        EXPECT_EQ(GetElementSafeExpensive(v, c.ind), c.safe) << c.ind;
        EXPECT_EQ(ClampInd(v, c.ind), c.clamped) << c.ind;
        // Gives the element at the clamped index, not the index, despite the likeness to ClampInd.
        EXPECT_EQ(ClampedInd(v, c.ind), v[static_cast<std::size_t>(c.clamped)]) << c.ind;
    }
    const std::vector<int> empty;
    // An empty list has no nearest index, so ClampInd answers -1 and its result is not always
    // usable as an index. ClampedInd has no element to return and throws.
    EXPECT_EQ(ClampInd(empty, 0), -1);
    EXPECT_THROW(ClampedInd(empty, 0), std::out_of_range);
    EXPECT_EQ(LastInd(empty), -1);
    EXPECT_EQ(CountSafe<std::vector<int>>(nullptr), 0u);

    engine::Log::SetEcho(false);
    engine::LogCapture log;
    EXPECT_FALSE(DebugIndIsValid(v, 9));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ind is invalid, count = 4, ind = 9"));
    engine::Log::SetEcho(true);
}

TEST(Collections, NewListsLeaveTheInputAlone) {
    const std::vector<int> v = {1, 2, 3, 4};
    // Without a condition Filter gives a plain copy. Growing the copy must not change v.
    std::vector<int> copy = Filter(v);
    copy.push_back(5);
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(Filter(v, [](int x) { return x % 2 == 0; }), (std::vector<int>{2, 4}));
    EXPECT_EQ(ConvertAllWithInd(v, [](int x, int i) { return x * 10 + i; }), (std::vector<int>{10, 21, 32, 43}));
    EXPECT_EQ(Reversed(v), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(GetIndsList(-2), std::vector<int>{});
    EXPECT_EQ(GetIndsList(v), (std::vector<int>{0, 1, 2, 3}));
    int a = 1, b = 2;
    const std::vector<int*> ptrs = {&a, nullptr, &b};
    EXPECT_EQ(FilterNulls(ptrs), (std::vector<int*>{&a, &b}));
    EXPECT_EQ(FilterConvert(v, [&](int x) { return x == 2 ? &b : nullptr; }), (std::vector<int*>{&b}));
    const std::vector<std::vector<int>> nested = {{1, 1}, {}, {2}};
    // The lists are joined in order, duplicates stay and the empty one adds nothing.
    EXPECT_EQ(Unify(nested, [](const std::vector<int>& c) -> const std::vector<int>& { return c; }),
              (std::vector<int>{1, 1, 2}));

    engine::Random::Seed(3);
    const std::vector<int> shuffled = Shuffle(GetIndsList(20));
    // 20 different values out of 20 show that shuffling neither drops nor repeats an item.
    EXPECT_EQ(std::set<int>(shuffled.begin(), shuffled.end()).size(), 20u);
    EXPECT_EQ(Shuffle(std::vector<int>{}), std::vector<int>{});
}

TEST(Collections, InPlaceChanges) {
    std::vector<int> v = {1, 2};
    AddIfNotExists(v, 2);
    // Each value is checked against the list as it grows, so the second 3 finds the first one and
    // is skipped.
    AddRangeIfNotExists(v, std::vector<int>{3, 3, 1, 4});
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4}));
    // Changes v itself although the name may suggest a new list: 1 2 4 remains, and RemoveLast
    // then takes the 4.
    Without(v, 3);
    RemoveLast(v);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    Swap(v, 0, 1);
    EXPECT_EQ(v, (std::vector<int>{2, 1}));
    EXPECT_THROW(Swap(v, 0, 2), std::out_of_range);
    EXPECT_THROW(Swap(v, -1, 0), std::out_of_range);
    std::vector<int> empty;
    EXPECT_THROW(RemoveLast(empty), std::out_of_range);

    int a = 0;
    std::vector<int*> ptrs = {nullptr, &a, nullptr};
    AddIfNotNull(ptrs, static_cast<int*>(nullptr));
    RemoveNulls(ptrs);
    EXPECT_EQ(ptrs, std::vector<int*>{&a});

    std::map<std::string, int> dict = {{"x", 1}, {"y", 2}, {"z", 1}};
    ReplaceValue(dict, 1, 9);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"x", 9}, {"y", 2}, {"z", 9}}));
    EXPECT_EQ(GetOrAddValue(dict, "w", [] { return 5; }), 5);
    // The key is present by now, so the stored 5 is returned and the second function's value is
    // not used.
    EXPECT_EQ(GetOrAddValue(dict, "w", [] { return 6; }), 5);
    EXPECT_EQ(GetValueWithDefault(dict, "none", 7), 7);
    // Asking with a default does not store it, unlike GetOrAddValue.
    EXPECT_EQ(dict.count("none"), 0u);
    int calcs = 0;
    std::map<int, int> cache;
    auto square = [&](int k) { ++calcs; return k * k; };
    EXPECT_EQ(CachedGet(4, square, cache), 16);
    EXPECT_EQ(CachedGet(4, square, cache), 16);
    // The second request is answered from the cache, so square ran once.
    EXPECT_EQ(calcs, 1);
}

TEST(Collections, IterationAndAggregates) {
    std::vector<int> seen;
    // Both ends are included and the direction follows from their order: 3 2 1, and a single call
    // for 5 to 5.
    FromTo({3, 1}, [&](int i) { seen.push_back(i); });
    FromTo({5, 5}, [&](int i) { seen.push_back(i); });
    // The loop has to stop at INT_MAX without stepping past it, since the next step would overflow
    // a signed int.
    FromTo({INT_MAX - 1, INT_MAX}, [&](int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 5, INT_MAX - 1, INT_MAX}));

    const std::vector<std::string> names = {"a", "b", "a", "", ""};
    std::vector<std::pair<int, int>> dups;
    // The key function answers null for an empty name, which takes that name out of the
    // comparison. That is why the two empty strings are not reported, and just the pair 0 and 2
    // is.
    ForeachDuplicate(names, [](const std::string& s) { return s.empty() ? nullptr : s.c_str()[0] == 'a' ? "a" : "b"; },
                     [&](int i, int j, const char*) { dups.emplace_back(i, j); });
    EXPECT_EQ(dups, (std::vector<std::pair<int, int>>{{0, 2}}));

    const std::vector<int> a = {1, 2, 3}, b = {3, 2};
    auto eq = [](int x, int y) { return x == y; };
    // Any compares items at the same position, while All looks for a partner anywhere in the other
    // list. 2, 3 against 3, 2 therefore passes All.
    EXPECT_TRUE(Any(a, b, eq));  // position 1
    EXPECT_FALSE(All(a, b, eq));  // 1 has no partner
    EXPECT_TRUE(All(std::vector<int>{2, 3}, b, eq));
    // The range starts at index 1 and reaches past the three items, so it has to be cut to the
    // list. From index 0 the value 1 is included and the check fails.
    EXPECT_TRUE(All(a, [](int x) { return x >= 2; }, 1, 5));
    EXPECT_FALSE(All(a, [](int x) { return x >= 2; }, 0, 1));

    struct Item {
        int id;
        float v;
    };
    const std::vector<Item> items = {{1, 3}, {2, 5}, {3, 5}, {4, -1}};
    auto value = [](const Item& i) { return i.v; };
    // Items 2 and 3 share the value 5, and the first one wins.
    EXPECT_EQ(MaxItem(items, value).id, 2);
    EXPECT_EQ(MinItem(items, value).id, 4);
    EXPECT_EQ(Max(items, value, 0.0f), 5.0f);
    // The last argument is the answer for an empty list. It does not take part otherwise.
    EXPECT_EQ(Min(std::vector<Item>{}, value, 42.0f), 42.0f);
    EXPECT_FLOAT_EQ(Mean(items, value), 3.0f);
    // There is no default for the mean, so an empty list gives NaN and the caller has to check for
    // it.
    EXPECT_TRUE(std::isnan(Mean(std::vector<Item>{}, value)));
    EXPECT_EQ(Multiply(std::vector<float>{2, 3, 0.5f}), 3.0f);
}

TEST(Collections, PrintCollection) {
    const std::vector<int> five = {1, 2, 3, 4, 5};
    struct Case {
        const char* what;
        std::string got;
        const char* want;
    };
    // The limit counts printed items, -1 means no limit, and 0 still prints one. The "none" text
    // also appears when the filter rejects everything. An absent item prints as nothing but keeps
    // its separator.
    const Case cases[] = {
        {"empty", PrintCollection(std::vector<int>{}), "NoItems"},
        {"all", PrintCollection(five), "1, 2, 3, 4, 5"},
        {"max 2", PrintCollection(five, ", ", "NoItems", 2), "1, 2"},
        {"max 0 prints one", PrintCollection(five, ", ", "NoItems", 0), "1"},
        {"filter", PrintCollection(five, "|", "none", -1, nullptr, [](const int& x) { return x > 3; }), "4|5"},
        {"filter rejects all", PrintCollection(five, "|", "none", -1, nullptr, [](const int&) { return false; }), "none"},
        {"absent item prints nothing", PrintCollection(std::vector<const char*>{"a", nullptr, "b"}), "a, , b"},
        {"nested", PrintCollection(std::vector<std::vector<int>>{{1, 2}, {}}, "; ", "NoItems", -1,
                                   [](const std::vector<int>& v) { return "[" + PrintCollection(v) + "]"; }),
         "[1, 2]; [NoItems]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

TEST(Collections, RandomPicks) {
    engine::Random::Seed(11);
    const std::vector<int> v = {4, 8, 8, 15};
    EXPECT_EQ(RandomElement(std::vector<int>{}, -7), -7);
    // 0 is not a valid index of an empty list, so a caller must check for emptiness first.
    // RandomIndWhere answers -1 when nothing matches.
    EXPECT_EQ(RandomInd(std::vector<int>{}), 0);
    EXPECT_EQ(RandomIndWhere(v, [](int x) { return x > 100; }), -1);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(RandomIndWhere(v, [](int x) { return x == 8; }), 1);
        const int ind = RandomInd(v);
        EXPECT_TRUE(ind >= 0 && ind < 4);
    }
}

}  // namespace
}  // namespace KestruneTools
