/*
 * Looks up objects by name in single lists and through a container that asks several lists in
 * turn, and reads prizes from a table by place. The fixture gives the lists overlapping names with
 * different objects behind them, so the object returned tells which record and which list
 * answered. Lookups that find nothing give null.
 */
#include "gui/widgets/lists/item_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/widgets/lists/item_list_container.h"
#include "gui/widgets/lists/random_pickups_game_over.h"
#include "support/log_capture.h"

namespace {

// Two lists of icons in a container, the first holding a text and the second an image.
class ItemListTest : public ::testing::Test {
protected:
    ItemListTest() {
        first = world.CreateGameObject("First")->AddComponent<ItemList>();
        second = world.CreateGameObject("Second")->AddComponent<ItemList>();
        text = world.CreateGameObject("Label")->AddComponent<engine::ui::Text>();
        image = world.CreateGameObject("Icon")->AddComponent<engine::ui::Image>();
        other = world.CreateGameObject("Other")->AddComponent<engine::ui::Image>();
        // "rocket" and "ROCKET" are the same name once case is ignored, so the third record can
        // never be the answer. "Mine" is in both lists with different objects, which shows which
        // list was asked first.
        first->listObject() = {{"rocket", text}, {"Mine", image}, {"ROCKET", other}};
        second->listObject() = {{"orb", image}, {"mine", other}};
        container = world.CreateGameObject("Lists")->AddComponent<ItemListContainer>();
        container->itemLists() = {first, second};
    }

    engine::World world;
    ItemList* first = nullptr;
    ItemList* second = nullptr;
    ItemListContainer* container = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::Image* other = nullptr;
};

// A name has to match in full: "rock" does not find "rocket".
TEST_F(ItemListTest, GetObjectMatchesIgnoringCaseAndTheFirstRecordWins) {
    const struct {
        const char* id;
        const engine::Object* expected;
    } cases[] = {{"rocket", text}, {"RoCkEt", text}, {"MINE", image}, {"mine", image},
                 {"orb", nullptr}, {"rock", nullptr}, {"", nullptr}};
    for (const auto& c : cases) EXPECT_EQ(first->GetObject(c.id), c.expected) << c.id;
}

// The record "ROCKET" still has a living object, but the search stops at the first matching name
// and does not go on to it.
TEST_F(ItemListTest, ARecordWhoseObjectIsGoneGivesNothing) {
    world.DestroyImmediate(&text->gameObject());
    EXPECT_EQ(first->GetObject("rocket"), nullptr) << "the first match answers, even when its object is gone";
}

TEST_F(ItemListTest, GetObjectAsTypeConvertsAndRefusesAnotherTypeWithALogLine) {
    test::LogCapture log;
    EXPECT_EQ(first->GetObject<engine::ui::Image>("mine"), image);
    EXPECT_EQ(first->GetObject<engine::ui::Text>("missing"), nullptr);
    // Checked before the call with the wrong type, so it shows that a match and an unknown name
    // both stay silent. A mismatch of type is the case that gets a log line.
    EXPECT_FALSE(log.Contains("ItemList"));
    EXPECT_EQ(first->GetObject<engine::ui::Image>("rocket"), nullptr);
    EXPECT_TRUE(log.Contains("the object of rocket is of another type"));
}

TEST_F(ItemListTest, TheContainerAsksItsListsInOrder) {
    EXPECT_EQ(container->GetObject("MINE"), image) << "the first list has it";
    EXPECT_EQ(container->GetObject("orb"), image) << "only the second list has it";
    EXPECT_EQ(container->GetObject<engine::ui::Image>("Orb"), image);
    EXPECT_EQ(container->GetObject("board"), nullptr);
    // The image from the first list sits on an object of its own and is still alive. The answer
    // changes to the second list's object because the list is gone, not the image.
    world.DestroyImmediate(&first->gameObject());
    EXPECT_EQ(container->GetObject("mine"), other) << "a list that is gone is skipped";
}

// Places count from 0, so place 1 is the second record. Each record holds the coins first and the
// pickup boxes second: place 1 gives 150 coins and place 0 gives 2 boxes.
TEST(RandomPickupsGameOver, GetPrizeGivesThePlacesPrizeAndNothingBeyondTheTable) {
    engine::World world;
    auto* const prizes = world.CreateGameObject("Prizes")->AddComponent<RandomPickupsGameOver>();
    prizes->prizes() = {{300.0f, 2.0f}, {150.0f, 1.0f}, {50.0f, 0.0f}};
    ASSERT_NE(prizes->GetPrize(1), nullptr);
    EXPECT_FLOAT_EQ(prizes->GetPrize(1)->coinsQuantity(), 150.0f);
    EXPECT_FLOAT_EQ(prizes->GetPrize(0)->pickupsBoxQuantity(), 2.0f);
    test::LogCapture log;
    // The table has three records, so 3 is the first place past its end. A negative place has to
    // be refused as well, before it is used as an index.
    for (const int place : {3, -1, 100}) EXPECT_EQ(prizes->GetPrize(place), nullptr) << place;
    EXPECT_TRUE(log.Contains("no prize for place 3"));
}

}  // namespace
