/*
 * Checks a chain of entries that each receive the same speed by reference: their order, their
 * removal, and changes made to the chain while it runs. The fixture's world owns the components
 * the entries are bound to, while each test keeps its chain as a local. Each pass starts from 3 or
 * from the previous result, so the final number shows which entries ran and in what order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "run/runner/get_speed_multiplier_delegate.h"
#include "run/runner/runner_fixture.h"

namespace {

using test::SpeedSource;

// Overwrites the speed, then changes the chain it runs in: removes itself, or adds a follower.
class ChainEditor : public engine::Component {
    ENGINE_COMPONENT(ChainEditor)
public:
    // Not owned; it has to point to a living chain before Overwrite runs with removeSelf or a
    // follower set.
    GetSpeedMultiplierDelegate* chain = nullptr;
    std::optional<SpeedMultiplierEntry> follower;
    bool removeSelf = false;
    // The chain is edited from inside its own call, so the pass under way has to survive the
    // change.
    void Overwrite(float& speed) {
        speed = 10.0f;
        if (removeSelf) *chain -= Entry();
        if (follower) *chain += *follower;
    }
    // Each call builds an equal entry, which is how -= finds the one added earlier.
    SpeedMultiplierEntry Entry() { return SpeedMultiplierEntry::Bind<&ChainEditor::Overwrite>(this); }
};

class SpeedChain : public ::testing::Test {
protected:
    ChainEditor& Editor(GetSpeedMultiplierDelegate& chain) {
        ChainEditor* editor = world.CreateGameObject("editor")->AddComponent<ChainEditor>();
        editor->chain = &chain;
        return *editor;
    }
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
    // 3 * 0.5 = 1.5 is discarded by the overwrite with 10, and the last entry makes it 10 * 0.5 =
    // 5.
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
    // Had the first equal entry been removed instead, the result would be 5.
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

TEST_F(SpeedChain, AnEntryThatRemovesItselfLetsEveryOtherEntryOfThePassRun) {
    GetSpeedMultiplierDelegate chain;
    ChainEditor& editor = Editor(chain);
    editor.removeSelf = true;
    chain += editor.Entry();
    chain += Source(2.0f).ScaleEntry();
    float speed = 3.0f;
    // The editor sets 10 and the second entry doubles it to 20. The next pass has no overwrite
    // left, so it gives 20 * 2 = 40.
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 20.0f);
    EXPECT_EQ(chain.size(), 1u);
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 40.0f);
}

TEST_F(SpeedChain, AnEntryAddedDuringAPassRunsFromTheNextPass) {
    GetSpeedMultiplierDelegate chain;
    ChainEditor& editor = Editor(chain);
    editor.follower = Source(2.0f).ScaleEntry();
    chain += editor.Entry();
    float speed = 3.0f;
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 10.0f);
    // Without this reset the second pass would append the follower once more. The one added before
    // now runs: 10 * 2 = 20.
    editor.follower.reset();
    chain(speed);
    EXPECT_FLOAT_EQ(speed, 20.0f);
}

TEST_F(SpeedChain, ACopyKeepsItsEntriesWhenTheOriginalChanges) {
    SpeedSource& ten = Source(10.0f);
    GetSpeedMultiplierDelegate chain;
    chain += ten.OverwriteEntry();
    const GetSpeedMultiplierDelegate saved = chain;
    chain -= ten.OverwriteEntry();
    chain += Source(2.0f).ScaleEntry();
    float speed = 3.0f;
    // If the copy shared its entries with the original, this would give 3 * 2 = 6.
    saved(speed);
    EXPECT_FLOAT_EQ(speed, 10.0f);
    EXPECT_EQ(saved.size(), 1u);
}

}  // namespace
