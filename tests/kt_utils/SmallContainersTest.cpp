/*
 * Tests small value helpers: a two-way map with a shared cursor, a time-delayed value, an object
 * pool, a power formula, printable vectors and callbacks that take references. The tests build
 * their own objects and need no engine, so their order does not matter. Where a helper depends on
 * something outside it, the test supplies that through a lambda: a local variable acts as the
 * clock for the delayed value, and a counter numbers the objects the pool makes.
 */
#include "toolkit/core/Utils/Delayed.h"
#include "toolkit/core/Utils/ExpFormula.h"
#include "toolkit/core/Utils/Lens.h"
#include "toolkit/core/Utils/Pool.h"
#include "toolkit/core/Utils/RefAction.h"
#include "toolkit/core/Utils/SerializableVector2.h"
#include "toolkit/core/Utils/SerializableVector3.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace KestruneTools;

TEST(Lens, SameTypePairsBothWaysAndSelfPairOnce) {
    Lens<char> lens({{'a', 'b'}, {'c', 'c'}});
    EXPECT_EQ(lens['a'], 'b');
    EXPECT_EQ(lens['b'], 'a');
    EXPECT_EQ(lens['c'], 'c');
    std::string items;
    for (char c : lens.Items()) items += c;
    EXPECT_EQ(items, "abc");

    // 'b' is already taken as the partner of 'a', so the add must be refused as a whole, without
    // first writing the mirror entry for 'z'.
    EXPECT_THROW(lens.Add('b', 'z'), std::invalid_argument);
    EXPECT_FALSE(lens.dict.contains('z'));  // a failed add leaves nothing behind
    EXPECT_THROW(lens['z'], std::out_of_range);

    // Removing either half drops both directions. The self-pair has a single entry, and removing
    // an absent key such as 'q' does nothing.
    lens.Remove('b');
    EXPECT_FALSE(lens.dict.contains('a'));
    lens.Remove('c');
    lens.Remove('q');
    EXPECT_TRUE(lens.dict.empty());
}

TEST(Lens, TwoTypesLookUpAndRemoveEitherWay) {
    Lens<int, std::string> lens({{1, "one"}, {2, "two"}});
    lens.Add(std::string("three"), 3);
    EXPECT_EQ(lens[3], "three");
    EXPECT_EQ(lens[std::string("two")], 2);
    std::string s;
    EXPECT_TRUE(lens.TryGetValue(1, s));
    EXPECT_EQ(s, "one");
    int i = 0;
    EXPECT_FALSE(lens.TryGetValue(std::string("four"), i));
    EXPECT_THROW(lens.Add(1, "uno"), std::invalid_argument);

    lens.Remove(std::string("one"));
    lens.Remove(2);
    EXPECT_EQ(lens.T2ByT1.size(), 1u);
    EXPECT_EQ(lens.T1ByT2.size(), 1u);
}

TEST(Lens, SharedCursorStaysFinishedUntilReset) {
    Lens<int, std::string> lens({{1, "b"}, {2, "a"}});
    // The enumerator and the lens share one position, so running this reference to the end leaves
    // lens.MoveNext() finished too.
    auto& e = lens.GetEnumerator();
    std::vector<int> seen;
    while (e.MoveNext()) seen.push_back(e.Current().first);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));  // in T2 key order
    EXPECT_FALSE(lens.MoveNext());
    EXPECT_THROW(lens.Current(), std::logic_error);
    lens.Reset();
    ASSERT_TRUE(lens.MoveNext());
    EXPECT_EQ(lens.Current(), (std::pair<int, std::string>{2, "a"}));
    lens.Add(3, "c");
    EXPECT_THROW(lens.MoveNext(), std::logic_error);  // never walks a changed map
    lens.Reset();
    ASSERT_TRUE(lens.MoveNext());
    lens.Remove(2);  // the entry under the cursor
    EXPECT_THROW(lens.Current(), std::logic_error);
}

TEST(Delayed, GivesOldestValueWithinDelay) {
    double now = 0;
    Delayed<int> d(1.0f, [&] { return now; });
    EXPECT_EQ(d.value(), 0);
    d.SetCurrValue(10);
    now = 0.5;
    d.SetCurrValue(20);
    now = 1.0;
    EXPECT_EQ(d.value(), 10);  // not strictly older than now - delay
    // The cutoff is now 0.2, which drops the 10 set at time 0 and makes the 20 set at 0.5 the
    // oldest. At 2.2 the cutoff of 1.2 drops that one as well.
    now = 1.2;
    EXPECT_EQ(d.value(), 20);
    now = 2;
    d.SetCurrValue(30);
    now = 2.2;
    EXPECT_EQ(d.value(), 30);
    now = 100;
    EXPECT_EQ(d.value(), 30);  // the newest stays when all are older
}

TEST(Pool, CreatesOnDemandAndReuses) {
    int made = 0;
    Pool<std::unique_ptr<int>> pool(2, [&] { return std::make_unique<int>(++made); });
    EXPECT_EQ(pool.totalItemsCount, 2);
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    EXPECT_EQ(pool.totalItemsCount, 3);
    EXPECT_EQ(*c, 3);
    int* raw = b.get();
    pool.Return(std::move(b));
    // The pointer returned here is a temporary that frees its int at the end of the statement; the
    // total still stays at 3.
    EXPECT_EQ(pool.Get().get(), raw);
    EXPECT_EQ(pool.totalItemsCount, 3);
}

TEST(ExpFormula, Values) {
    EXPECT_DOUBLE_EQ(ExpFormula::Get(10, 2, 1), 10);
    // Three arguments give 10 * 2^(3-1) = 40. The form with an added base uses the full exponent:
    // 5 + 10 * 2^3 = 85.
    EXPECT_DOUBLE_EQ(ExpFormula::Get(10, 2, 3), 40);
    EXPECT_DOUBLE_EQ(ExpFormula::Get(5, 10, 2, 3), 85);
    const ExpFormula f{1, 3, 2};
    EXPECT_DOUBLE_EQ(f.GetValue(2), 13);
    EXPECT_DOUBLE_EQ(ExpFormula{}.GetValue(4), 0);
}

TEST(SerializableVector, ConvertsAndPrints) {
    const SerializableVector2 v2 = glm::vec2(1.5f, -2.0f);
    EXPECT_EQ(v2.ToString(), "[1.5, -2]");
    EXPECT_EQ(glm::vec2(v2), glm::vec2(1.5f, -2.0f));
    // 0.1f must print as 0.1, not with the extra digits it shows when widened to double.
    const SerializableVector3 v3(0.1f, 2, 3);
    EXPECT_EQ(v3.ToString(), "[0.1, 2, 3]");
    EXPECT_EQ(v3.ToVec(), glm::vec3(0.1f, 2, 3));
    EXPECT_EQ(SerializableVector3(glm::vec3(v3)), v3);
}

TEST(RefAction, ChangesValuesInPlace) {
    RefAction<int> one = [](int& a) { a += 1; };
    RefAction<int, std::string, float, bool> four = [](int& a, std::string& s, float& f, bool& b) {
        a = 7;
        s += "!";
        f *= 2;
        b = !b;
    };
    int a = 1;
    std::string s = "hi";
    float f = 1.5f;
    bool b = false;
    one(a);
    EXPECT_EQ(a, 2);
    four(a, s, f, b);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(s, "hi!");
    EXPECT_EQ(f, 3.0f);
    EXPECT_TRUE(b);
}
