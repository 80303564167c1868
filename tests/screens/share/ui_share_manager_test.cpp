/*
 * Runs UIShareManager alone in a bare world, without the popup or its template. The test makes the
 * stars, the distance object and its text by hand, hands them to the component as fields and lets
 * a frame pass before reading the result.
 */
#include "screens/share/ui_share_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/mesh_text.h"
#include "run/rules/endless_game_rules.h"
#include "screens/register_types.h"
#include "support/component_fields.h"

namespace {

TEST(UIShareManager, AnEndlessShareShowsTheWholeDistanceAndHidesTheStars) {
    RegisterGameTypes();
    engine::World world;
    const engine::World::Scope scope{world};
    auto* const rules = world.CreateGameObject("Rules")->AddComponent<ZK::EndlessGameRules>();
    world.Step(1.0 / 60.0);
    rules->SetDistanceValue(123.9f);
    engine::GameObject* const root = world.CreateGameObject("Scene");
    engine::GameObject* const stars = world.CreateGameObject("Stars");
    engine::GameObject* const distance = world.CreateGameObject("Distance");
    auto* const text = distance->AddComponent<engine::ui::MeshText>();
    auto* const share = root->AddComponent<UIShareManager>();
    // The fields are filled before the next step, so the component has its references when its
    // frame code runs.
    test::SetField(*share, "m_objStars", engine::Ref<engine::GameObject>(stars));
    test::SetField(*share, "m_objDist", engine::Ref<engine::GameObject>(distance));
    test::SetField(*share, "m_distanceTxt", engine::Ref<engine::ui::MeshText>(text));
    world.Step(1.0 / 60.0);
    EXPECT_FALSE(stars->activeSelf());
    EXPECT_TRUE(distance->activeSelf());
    // The fraction is cut off: 123.9 shows as 123, where rounding would show 124.
    EXPECT_EQ(text->text, "123");
}

}  // namespace
