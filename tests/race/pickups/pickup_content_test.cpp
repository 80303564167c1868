// The race pickups' authored content: the five kinds, the item box and the effects load cleanly.
#include <gtest/gtest.h>

#include "../../support/log_capture.h"
#include "pickup_race_fixture.h"
#include "race/pickups/pickup_box.h"

namespace {

using Kind = MultiplayerConsumableType;

TEST(PickupContent, TheTemplatesAndEffectsLoadWithoutAWarning) {
    engine::RegisterPhysicsTypes();
    RegisterGameTypes();
    net::RegisterTypes();
    RegisterRaceTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    // The capture opens before the first LoadTemplate, so a line logged by a load below ends up in
    // it, while lines from the type registration above are left out.
    const test::LogCapture log;
    // Template name and kind need not match: the Rocket template must carry Kind::Bazooka, so the
    // pairs are written out.
    const std::pair<const char*, Kind> kinds[] = {{"Mine", Kind::Mine},
                                                  {"Bubble", Kind::Bubble},
                                                  {"Rocket", Kind::Bazooka},
                                                  {"SpeedBoost", Kind::SpeedBoost},
                                                  {"UltimateOrb", Kind::UltimateOrb}};
    for (const auto& [name, kind] : kinds) {
        const engine::GameObject* const source = world.resources().LoadTemplate(std::string("Prefabs/Race/Pickups/") + name);
        // The two asserts end the test because the lines after them dereference the pointer. A
        // wrong kind only fails, and the remaining templates are still tried.
        ASSERT_NE(source, nullptr) << name;
        const MultiplayerPickup* const pickup = source->GetComponent<MultiplayerPickup>();
        ASSERT_NE(pickup, nullptr) << name;
        EXPECT_EQ(pickup->type(), kind) << name;
    }
    const engine::GameObject* const box = world.resources().LoadTemplate("Prefabs/Race/Pickups/ItemBox");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->GetComponent<PickupBox>(), nullptr);
    for (const char* const effect : {"Effects/PickupGrabEffect", "Effects/FloorObrEffect", "Effects/BubbleExplosion",
                                     "Effects/RocketHitPlayer", "Effects/RocketHitObstacle"}) {
        EXPECT_NE(world.resources().LoadTemplate(effect), nullptr) << effect;
    }
    // A line at another level than Info fails with its text, so a template that loads but logs a
    // warning does not pass.
    for (const test::LogCapture::Line& line : log.lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    }
}

}  // namespace
