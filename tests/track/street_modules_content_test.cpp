// The authored obstacle modules of the streets and of the skate park, read by the real template
// loader: each loads without a logged line, carries what it is named after, and the registry
// offers each to the street types it is made for.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "foundation/events/tovo_event.h"
#include "engine/resources/resources.h"
#include "run/pickups/bonus_state_spring.h"
#include "run/pickups/collectable.h"
#include "run/pickups/spring.h"
#include "run/register_types.h"
#include "run/runner/balance_start.h"
#include "run/runner/character_balance_input.h"
#include "support/log_capture.h"
#include "track/bonus/skate_park_bonus_setting.h"
#include "track/obstacles/bola_controller.h"
#include "track/obstacles/carnivorous_plant_controller.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/cruiser_vehicle_controller.h"
#include "track/obstacles/custom_jump_obstacle.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/skate_ramp_jump.h"
#include "track/obstacles/stone_fall_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/obstacles/tovo_controller_path.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/bonus_spawn_list.h"
#include "track/registry_fixture.h"

namespace test {
namespace {

// Shares the world and the rules object of the registry fixture. The tests reach prefabs through
// Load, so a line logged while a template loads fails the test that asked for it, with no log
// check in the test itself.
class StreetModulesContent : public RegistryTest {
protected:
    // Runs before the test body, so the gameplay component types are registered by the time a
    // template that names them is read.
    StreetModulesContent() { RegisterGameplayTypes(); }

    // The capture is alive during the load, and what it collected is reported before the pointer
    // goes back. The result can be null, so callers that read from it assert on it first.
    engine::GameObject* Load(const std::string& path) {
        const LogCapture log;
        engine::GameObject* loaded = world.resources().LoadTemplate(path);
        // ADD_FAILURE does not end the test: a template that logs three lines gives three
        // failures, each with its path, and the caller still gets the loaded object.
        for (const LogCapture::Line& line : log.lines()) ADD_FAILURE() << path << ": " << line.text;
        return loaded;
    }
    // T cannot be deduced from the path, so callers spell it out. A module that fails to load
    // gives false instead of a null dereference, and a component anywhere below the module's root
    // is enough.
    template <class T>
    bool Holds(const std::string& path) {
        const engine::GameObject* module = Load(path);
        return module && module->GetComponentInChildren<T>(true) != nullptr;
    }
};

// The checks are EXPECTs, so one broken module does not hide the state of those listed after it.
TEST_F(StreetModulesContent, EveryModuleHoldsWhatItIsNamedAfter) {
    EXPECT_TRUE(Holds<TovoController>("Prefabs/Track/Modules/ModuleCityTovo"));
    EXPECT_TRUE(Holds<CruiserVehicleController>("Prefabs/Track/Modules/ModuleCityCruiser"));
    EXPECT_TRUE(Holds<TovoControllerPath>("Prefabs/Track/Modules/ModuleCityPathTruck"));
    EXPECT_TRUE(Holds<CarnivorousPlantController>("Prefabs/Track/Modules/ModuleCityPlant"));
    EXPECT_TRUE(Holds<CustomJumpObstacle>("Prefabs/Track/Modules/ModuleCityJumpFence"));
    EXPECT_TRUE(Holds<CocoController>("Prefabs/Track/Modules/ModuleBeachCoco"));
    EXPECT_TRUE(Holds<BolaController>("Prefabs/Track/Modules/ModuleBeachBola"));
    EXPECT_TRUE(Holds<StoneFallController>("Prefabs/Track/Modules/ModuleBeachStoneFall"));
    EXPECT_TRUE(Holds<SkateRampJump>("Prefabs/Track/Bonus/Modules/SkateRampJumps"));
    EXPECT_TRUE(Holds<BalanceStart>("Prefabs/Track/Modules/ModuleCityBalance"));
}

// Two modules are read in turn: the plain spring, then the one that carries a bonus setting. Each
// pointer is asserted before the next lookup goes through it.
TEST_F(StreetModulesContent, TheSpringsAreCollectedAsSpringsAndTheBonusSpringLeadsIntoTheSkatePark) {
    const engine::GameObject* module = Load("Prefabs/Track/Modules/ModuleSpring");
    ASSERT_NE(module, nullptr);
    const Spring* spring = module->GetComponentInChildren<Spring>(true);
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->springType, Spring::SpringType::normal) << "what the springs objective counts";
    // The lookup starts from the spring's own object, not from the module root, so a Collectable
    // elsewhere in the module would not satisfy it.
    const Collectable* pickup = spring->gameObject().GetComponent<Collectable>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->collectableEventId(), TovoEvent::CollectableEvents::Spring);

    const engine::GameObject* bonusModule = Load("Prefabs/Track/Modules/ModuleCityBonusSpring");
    ASSERT_NE(bonusModule, nullptr);
    const auto* bonus = bonusModule->GetComponentInChildren<BonusStateSpring>(true);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->springType, Spring::SpringType::bonus);
    EXPECT_NE(bonus->gameObject().GetComponent<Collectable>(), nullptr) << "the spring launches the runner as well";
    EXPECT_TRUE(bonus->gameObject().GetComponent<ObstacleController>()->indestructible()) << "a revive leaves it";
    // bonusSetting() is cast down to the skate park's kind. A spring that leads to another kind of
    // bonus gives null here and stops the test at the next line.
    const auto* setting = dynamic_cast<const SkateParkBonusSetting*>(bonus->bonusSetting());
    ASSERT_NE(setting, nullptr);
    // Compares addresses, not contents: the spring has to refer to the very component that loading
    // the setting prefab returns. An equal copy of the setting inside the module would fail.
    EXPECT_EQ(setting, Load("Prefabs/Track/Bonus/SkateParkSetting")->GetComponent<SkateParkBonusSetting>());
}

TEST_F(StreetModulesContent, TheBalanceSectionGivesTheAuthoredBalanceInput) {
    const engine::GameObject* module = Load("Prefabs/Track/Modules/ModuleCityBalance");
    ASSERT_NE(module, nullptr);
    const BalanceStart* section = module->GetComponentInChildren<BalanceStart>(true);
    ASSERT_NE(section, nullptr);
    // The collider has to sit on the same object as the BalanceStart, and it must be a trigger
    // rather than a solid shape.
    const engine::Collider* trigger = section->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_TRUE(section->gameObject().GetComponent<ObstacleController>()->indestructible())
        << "a revive inside the section must not take the trigger the runner has to leave";
    // The section refers to a template for its input. The template must be set before its
    // component can be asked for, hence the ASSERT ahead of the EXPECT.
    ASSERT_NE(section->balanceInputTemplate(), nullptr);
    EXPECT_NE(section->balanceInputTemplate()->GetComponent<CharacterBalanceInput>(), nullptr);
}

// The registry's modules by the street type they go on: city streets get the vehicles, the
// plant, the jump fence, the balance section and the bonus spring; beach streets the eating
// car, the ball and the stone; springs and oncoming cars go on both.
TEST_F(StreetModulesContent, TheRegistryOffersEachModuleToItsStreetTypes) {
    engine::GameObject* source = Load("Prefabs/Track/TrackRegistry");
    ASSERT_NE(source, nullptr);
    // The loaded template stays as it is. The registry that gets read is the component on a copy
    // placed under the rules object.
    const auto* registry = world.Instantiate(*source, &rules->transform())->GetComponent<PrefabManager>();
    const EnviromentType city = Generic(EnviromentStyleGeneric::City);
    const EnviromentType beach = Generic(EnviromentStyleGeneric::Beach);
    // Module ids by street kind. A module whose type contains both kinds lands in both sets, as
    // ModuleSpring must. Sets drop repeats, so a count of 1 below means that the id is present,
    // not that the registry lists it once.
    std::map<std::string, std::set<std::string>> onto;
    for (const auto& module : registry->obstacleList()) {
        // An empty entry ends the test here, before the lines below dereference it.
        ASSERT_NE(module.Get(), nullptr);
        if (module->enviromentType().Contains(city)) onto["city"].insert(module->obstacleModuleId());
        if (module->enviromentType().Contains(beach)) onto["beach"].insert(module->obstacleModuleId());
    }
    // The id lists are minimums: a further module on city streets does not fail the test, a
    // missing one does, and its id is printed.
    for (const char* id : {"ModuleSpring", "ModuleCityBonusSpring", "ModuleCityBalance", "ModuleCityTovo",
                           "ModuleCityCruiser", "ModuleCityPathTruck", "ModuleCityPlant", "ModuleCityJumpFence"}) {
        EXPECT_EQ(onto["city"].count(id), 1u) << id;
    }
    // ModuleCityTovo is expected here too, although its id names the city: what counts is the type
    // the module carries, not its name.
    for (const char* id :
         {"ModuleSpring", "ModuleCityTovo", "ModuleBeachCoco", "ModuleBeachBola", "ModuleBeachStoneFall"}) {
        EXPECT_EQ(onto["beach"].count(id), 1u) << id;
    }
    // The one exclusion that is checked. Another city module that also accepted beach streets
    // would go unnoticed by this test.
    EXPECT_EQ(onto["beach"].count("ModuleCityBonusSpring"), 0u);
}

// Reads the list straight from the template, without making a copy. The ids go through a set, so
// the jumps may be listed more than once and still count as 1.
TEST_F(StreetModulesContent, TheSkateParkDrawsItsRampJumpsAmongItsModules) {
    const engine::GameObject* list = Load("Prefabs/Track/Bonus/SkateParkList");
    ASSERT_NE(list, nullptr);
    std::set<std::string> ids;
    for (const auto& module : list->GetComponent<BonusSpawnList>()->obstacles()) ids.insert(module->obstacleModuleId());
    EXPECT_EQ(ids.count("SkateRampJumps"), 1u);
}

}  // namespace
}  // namespace test
