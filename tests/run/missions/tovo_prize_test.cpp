#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/rendering/sprite_renderer.h"
#include "run/missions/tovo_prize.h"
#include "run/missions/tovo_prize_sprite.h"
#include "run/missions/tovo_station.h"
#include "stations_world.h"

namespace {

class TovoPrizeTest : public test::StationsWorld {};

TEST_F(TovoPrizeTest, ASpritePrizePutsItsSpriteOnTheDisplaysSpriteRendererBeforeHandingItOut) {
    engine::GameObject* const display = world->CreateGameObject("Display");
    auto* const renderer = display->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = "Sprites/old";
    auto* const prize = world->CreateGameObject("Prize")->AddComponent<TovoPrizeSprite>();
    SetField(*prize, "m_sprite", std::string("Sprites/coins"));
    SetField(*prize, "m_gObject", engine::Ref<engine::GameObject>(display));
    TovoPrize& base = *prize;
    EXPECT_EQ(base.gObject(), display);
    EXPECT_EQ(renderer->sprite, "Sprites/coins");
}

TEST_F(TovoPrizeTest, ASpritePrizeWithoutSpriteRendererOrDisplayStillAnswers) {
    engine::GameObject* const plain = world->CreateGameObject("Plain");
    auto* const prize = plain->AddComponent<TovoPrizeSprite>();
    EXPECT_EQ(prize->gObject(), nullptr);
    SetField(*prize, "m_gObject", engine::Ref<engine::GameObject>(plain));
    EXPECT_EQ(prize->gObject(), plain);
}

TEST_F(TovoPrizeTest, TheTemplateFieldsReachTheLiveStationsPrize) {
    data.Write("TovoStations/S1.json", R"({
      "name": "S1",
      "components": [{"type": "TovoStation", "fields": {
        "m_tovoStationId": "S1",
        "m_prizes": {"m_globalChance": 1.0, "m_elements": [{"m_gameObject": {"ref": "Gems"}, "m_chance": 1.0}]}}}],
      "children": [{"name": "Gems", "active": false, "components": [{"type": "TovoPrizeSprite", "fields": {
        "m_storeId": "premiumCoin", "m_quantity": 5, "m_unique": true, "m_description": "prize_gems",
        "m_positionLocal": [1, 2, 3], "m_rotationLocal": [0, 90, 0], "m_scaleLocal": [2, 2, 2], "m_rotate": true,
        "m_gObject": {"ref": "Gems"}, "m_sprite": "Sprites/gems"}}]}]
    })");
    StartInventory();
    TovoStation* const station = TovoStation::Insantiate("S1");
    ASSERT_NE(station, nullptr);
    TovoPrize* const prize = station->prize();
    ASSERT_NE(prize, nullptr);
    EXPECT_NE(dynamic_cast<TovoPrizeSprite*>(prize), nullptr);
    EXPECT_EQ(prize->storeId(), "premiumCoin");
    EXPECT_EQ(prize->quantity(), 5);
    EXPECT_TRUE(prize->unique());
    EXPECT_EQ(prize->description(), "prize_gems");
    EXPECT_EQ(prize->positionLocal(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(prize->rotationLocal(), engine::Vector3(0, 90, 0));
    EXPECT_EQ(prize->scaleLocal(), engine::Vector3(2));
    EXPECT_TRUE(prize->rotate());
    EXPECT_EQ(prize->gObject(), &prize->gameObject()) << "the copy's own display object";
    EXPECT_EQ(prize->gameObject().transform().parent(), &station->transform());
}

}  // namespace
