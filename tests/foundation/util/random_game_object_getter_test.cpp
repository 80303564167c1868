/*
 * Checks how RandomGameObjectGetter picks an element by weight, by position and in turn. A draw
 * takes one number to pass the global chance and, if it passes, a second to choose among
 * cumulative weights; -1 or null means that nothing was drawn. Tests replace the random source
 * either with scripted numbers, for exact boundaries, or with a seeded generator, for shares over
 * many draws.
 */
#include "foundation/util/random_game_object_getter.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

#include "engine/core/random.h"
#include "util_world.h"

namespace {

using ZK::Utils::GameObjectChanceElement;
using ZK::Utils::RandomGameObjectGetter;

class WeightedDraws : public util_test::UtilWorld {
protected:
    // The default global chance of 1 lets numbers up to 1 through, so tests that leave it alone
    // see only the weighting.
    RandomGameObjectGetter* Getter(std::initializer_list<float> chances, float globalChance = 1.0f) {
        auto* getter = world.CreateGameObject("Getter")->AddComponent<RandomGameObjectGetter>();
        getter->m_globalChance = globalChance;
        for (const float chance : chances) {
            engine::GameObject* item = world.CreateTemplateObject("Item" + std::to_string(getter->m_elements.size()));
            getter->m_elements.push_back({engine::Ref(item), chance});
        }
        return getter;
    }
    // Feeds the draws exact numbers.
    static void Script(RandomGameObjectGetter& getter, std::deque<float>& numbers) {
        // The queue is captured by reference and must outlive the draws. It must also hold enough
        // numbers, since front() on an empty deque is undefined: two for a draw that passes the
        // gate, one for a draw that does not.
        getter.SetRandomSource([&numbers] {
            const float next = numbers.front();
            numbers.pop_front();
            return next;
        });
    }
    // Draws from a seeded stream and counts the results per index (-1 in the last slot).
    static std::vector<int> Histogram(RandomGameObjectGetter& getter, int draws) {
        engine::RandomGenerator generator(1234);
        // The source refers to the local generator, so a getter needs a new source before it draws
        // again after this returns.
        getter.SetRandomSource([&generator] { return generator.value(); });
        std::vector<int> counts(getter.m_elements.size() + 1, 0);
        for (int i = 0; i < draws; ++i) {
            const int index = getter.GetElementIndex();
            ++counts[index < 0 ? counts.size() - 1 : static_cast<std::size_t>(index)];
        }
        return counts;
    }
};

TEST_F(WeightedDraws, TheGlobalChanceGatesEveryDraw) {
    RandomGameObjectGetter& getter = *Getter({1.0f}, 0.3f);
    // 0.31 exceeds 0.3 and ends the first draw. 0.3 passes, as the limit is inclusive, and 0.5
    // then picks index 0. 1.0 stops the third draw, which uses up the script.
    std::deque<float> numbers{0.31f, 0.3f, 0.5f, 1.0f};
    Script(getter, numbers);
    EXPECT_EQ(getter.GetElementIndex(), -1);
    EXPECT_EQ(getter.GetElementIndex(), 0);
    EXPECT_EQ(getter.GetElement(), nullptr);

    const std::vector<int> counts = Histogram(*Getter({0.2f, 0.8f}, 0.3f), 20000);
    EXPECT_NEAR(counts.back() / 20000.0, 0.7, 0.02);
}

TEST_F(WeightedDraws, ChancesAreClampedCumulativeWeights) {
    RandomGameObjectGetter& getter = *Getter({0.5f, 1.5f});
    // The zeros pass the gate. 1.5 is clamped to 1, so the total is 1.5: 0.34 * 1.5 = 0.51 lies
    // just past the first weight, and 1.0 reaches the end of the last. Unclamped, the total of 2
    // would send 0.33 to index 1 as well.
    std::deque<float> numbers{0.0f, 0.33f, 0.0f, 0.34f, 0.0f, 1.0f};
    Script(getter, numbers);
    EXPECT_EQ(getter.GetElementIndex(), 0);  // 0.33 * 1.5 <= 0.5
    EXPECT_EQ(getter.GetElementIndex(), 1);
    EXPECT_EQ(getter.GetElementIndex(), 1);

    const std::vector<int> counts = Histogram(getter, 30000);
    EXPECT_NEAR(counts[1] / 30000.0, 2.0 / 3.0, 0.02);
    EXPECT_EQ(counts.back(), 0);
}

TEST_F(WeightedDraws, AZeroChanceIsNeverDrawnUnlessEveryChanceIsZero) {
    // The cumulative weights are 0.5, 0.5 and 1, so the middle element adds no range of its own.
    // When all are zero the total is 0 and the first element matches.
    const std::vector<int> counts = Histogram(*Getter({0.5f, 0.0f, 0.5f}), 5000);
    EXPECT_EQ(counts[1], 0);
    const std::vector<int> allZero = Histogram(*Getter({0.0f, 0.0f}), 100);
    EXPECT_EQ(allZero[0], 100);
}

TEST_F(WeightedDraws, TheWeightsAreCachedUntilAnElementIsRemoved) {
    RandomGameObjectGetter& getter = *Getter({1.0f, 0.0f, 0.0f});
    // Each pair passes the gate and then rolls the top of the range, which falls to the first
    // element whose cumulative weight reaches the total.
    std::deque<float> numbers{0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f};
    Script(getter, numbers);
    EXPECT_EQ(getter.GetElementIndex(), 0);
    getter.m_elements[0].m_chance = 0.0f;
    getter.m_elements[2].m_chance = 1.0f;
    EXPECT_EQ(getter.GetElementIndex(), 0) << "changed chances do not rebuild the cache";

    EXPECT_FALSE(getter.RemoveElement(3));
    EXPECT_FALSE(getter.RemoveElement(-1));
    // Removing index 0 shifts this element from 2 to 1, where the last check finds it.
    const engine::GameObject* last = getter.GetElement(2);
    ASSERT_TRUE(getter.RemoveElement(0));
    EXPECT_EQ(getter.GetElementIndex(), 1) << "removal rebuilds the weights from the current chances";
    EXPECT_EQ(getter.GetElement(1), last);
}

TEST_F(WeightedDraws, ElementByIndexIsNoneOutsideTheList) {
    RandomGameObjectGetter& getter = *Getter({1.0f, 1.0f});
    EXPECT_NE(getter.GetElement(1), nullptr);
    EXPECT_EQ(getter.GetElement(2), nullptr);
    EXPECT_EQ(getter.GetElement(-1), nullptr);
    EXPECT_EQ(Getter({})->GetElement(0), nullptr);
    EXPECT_EQ(Getter({})->GetElementIndex(), -1);
}

TEST_F(WeightedDraws, TheIncrementalIndexIsSharedByAllInstances) {
    // The index is static and outlasts a single test, so it is reset first. Starting from -1 makes
    // the first step return 0, and after 2 it wraps to 0 in a list of three.
    RandomGameObjectGetter::index = -1;
    RandomGameObjectGetter& first = *Getter({1.0f, 1.0f, 1.0f});
    RandomGameObjectGetter& second = *Getter({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(first.GetElementIndexIncremental(), 0);
    EXPECT_EQ(first.GetElementIndexIncremental(), 1);
    EXPECT_EQ(second.GetElementIndexIncremental(), 2);
    EXPECT_EQ(first.GetElementIndexIncremental(), 0);
    EXPECT_EQ(Getter({})->GetElementIndexIncremental(), 0) << "an empty list leaves the index";
    EXPECT_EQ(second.GetElementIndexIncremental(), 1);
}

TEST_F(WeightedDraws, WithoutASourceTheSharedStreamDraws) {
    engine::Random::InitState(7);
    RandomGameObjectGetter& getter = *Getter({1.0f});
    // With one element and a global chance of 1 the result is 0 whatever the shared stream yields.
    EXPECT_EQ(getter.GetElementIndex(), 0);
}

}  // namespace
