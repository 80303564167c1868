#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "run/runner/get_speed_multiplier_delegate.h"
#include "run/runner/runner_fixture.h"

namespace {

using test::SpeedSource;

class SpeedChain : public ::testing::Test {
protected:
    SpeedSource& Source(float value) {
        SpeedSource* source = world.CreateGameObject("source")->AddComponent<SpeedSource>();
        source->value = value;
        return *source;
    }
    engine::World world;
};

TEST_F(SpeedChain, RunsEntriesInOrderSoAnOverwriteDiscardsEarlierEntries) {
    SpeedSource& half = Source(0.5f);
    SpeedSource& ten = Source(10.0f);
    GetSpeedMultiplierDelegate chain;
    chain += half.ScaleEntry();
    chain += ten.OverwriteEntry();
    chain += half.ScaleEntry();
    float speed = 3.0f;
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 5.0f);
}

TEST_F(SpeedChain, RemovalTakesOutTheLastEqualEntryAndIgnoresAnAbsentOne) {
    SpeedSource& half = Source(0.5f);
    SpeedSource& ten = Source(10.0f);
    GetSpeedMultiplierDelegate chain;
    chain += half.ScaleEntry();
    chain += ten.OverwriteEntry();
    chain += half.ScaleEntry();
    chain -= half.ScaleEntry();  // the last one: overwrite now comes last
    float speed = 3.0f;
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 10.0f);
    chain -= ten.ScaleEntry();  // same object, other operation: absent
    EXPECT_EQ(chain.size(), 2u);
    chain -= half.OverwriteEntry();
    EXPECT_EQ(chain.size(), 2u);
}

TEST_F(SpeedChain, AnEntryOfADestroyedOwnerDoesNothing) {
    SpeedSource& ten = Source(10.0f);
    GetSpeedMultiplierDelegate chain;
    chain += ten.OverwriteEntry();
    world.DestroyImmediate(&ten.gameObject());
    float speed = 3.0f;
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 3.0f);
}

}  // namespace
