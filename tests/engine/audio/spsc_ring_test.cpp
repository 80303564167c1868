/*
 * Checks that the ring keeps order and refuses pushes when full, first on one thread and then
 * between a producer and a consumer.
 */
#include "engine/audio/spsc_ring.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(SpscRing, RefusesPushesWhenFullAndPopsInOrder) {
    engine::SpscRing<int, 4> ring;
    // All four slots hold a value; none is kept free.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.TryPush(i));
    EXPECT_FALSE(ring.TryPush(4));
    EXPECT_EQ(ring.TryPop(), 0);
    EXPECT_TRUE(ring.TryPush(4));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(ring.TryPop(), i);
    EXPECT_FALSE(ring.TryPop());
}

TEST(SpscRing, HandsEveryValueAcrossThreadsInOrder) {
    engine::SpscRing<int, 64> ring;
    constexpr int kCount = 100000;
    std::thread producer([&ring] {
        // Advances only on success, so a full ring means a retry and not a lost value.
        for (int i = 0; i < kCount;) {
            if (ring.TryPush(i)) ++i;
        }
    });
    int received = 0;
    int outOfOrder = 0;
    while (received < kCount) {
        if (const auto value = ring.TryPop()) outOfOrder += *value != received++ ? 1 : 0;
    }
    producer.join();
    EXPECT_EQ(outOfOrder, 0);
}

}  // namespace
