/*
 * Checks that released instances are lent out again, that the counts follow, and that a second
 * release is refused. Pooled counts how often the pool's get and release actions ran on it, which
 * shows reuse that the pointers alone would not.
 */
#include "gui/widgets/scroll/object_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/widgets/scroll/list_pool.h"
#include "support/log_capture.h"

namespace {

struct Pooled {
    int gets = 0;
    int releases = 0;
};

TEST(ObjectPool, MakesInstancesOnlyWhenNoneIsSpareAndRunsItsActions) {
    ObjectPool<Pooled> pool([](Pooled& p) { ++p.gets; }, [](Pooled& p) { ++p.releases; });
    Pooled* first = pool.Get();
    Pooled* second = pool.Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    // Of two instances one is now spare; the next Get takes it and the total stays at 2.
    pool.Release(first);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.Get(), first) << "a spare one is reused";
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(first->gets, 2);
    EXPECT_EQ(first->releases, 1);
}

TEST(ObjectPool, ReleasingTheSameInstanceTwiceIsRefusedWithAnError) {
    // The get action is left empty, which the pool accepts.
    ObjectPool<Pooled> pool({}, [](Pooled& p) { ++p.releases; });
    Pooled* element = pool.Get();
    pool.Release(element);
    test::LogCapture log;
    pool.Release(element);
    EXPECT_TRUE(log.Contains("Internal error. Trying to destroy object that is already released to pool."));
    EXPECT_EQ(element->releases, 1);
    EXPECT_EQ(pool.countInactive(), 1);
    Pooled* again = pool.Get();
    // Had the second release stored the element again, both of these Gets would return it.
    EXPECT_NE(pool.Get(), again) << "never lent out twice";
}

TEST(ListPool, HandsBackListsCleared) {
    std::vector<int>* list = ListPool<int>::Get();
    list->assign({1, 2, 3});
    ListPool<int>::Release(list);
    std::vector<int>* again = ListPool<int>::Get();
    // The same vector comes back, so its being empty proves it was cleared, not newly made.
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    ListPool<int>::Release(again);
}

}  // namespace
