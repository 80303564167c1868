/*
 * Lets track tests build a registry in code instead of loading it from assets. RegistryTest holds
 * a world with a GameRules component, and its helpers make street and module templates in that
 * world. MakeRegistry writes a RegistryContent into the registered fields of a template
 * PrefabManager, instantiates it and gives the instance to the rules. Whatever takes its registry
 * from the rules when it is created, such as a spawn script, has to be made after that call.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "run/rules/game_rules.h"
#include "track/environment/enviroment_type.h"
#include "track/environment/street_transition.h"
#include "track/obstacles/obstacle_module.h"
#include "track/register_types.h"
#include "track/registry/prefab_manager.h"
#include "track/street/street_controller.h"

namespace test {

inline EnviromentType Generic(EnviromentStyleGeneric styles, EnviromentLaneWidth lanes = EnviromentLaneWidth::Three) {
    EnviromentType type;
    type.Add(EnviromentCity::Generic, styles, lanes);
    return type;
}

// Writes a registered field by name; the value must have the field's exact type.
template <class T>
void SetField(engine::Component& component, std::string_view field, T value) {
    // Missing type info and an unknown field name both end as null, so one assertion covers them.
    // A failed ASSERT leaves only this function: the calling test runs on with the field unset.
    const engine::FieldInfo* info = component.typeInfo() ? component.typeInfo()->FindField(field) : nullptr;
    ASSERT_NE(info, nullptr) << field;
    // std::any keeps the exact type and converts nothing, so a raw pointer does not stand in for
    // an engine::Ref.
    ASSERT_TRUE(info->set(component, std::any(std::move(value)))) << field;
}

// The component needs type info that has this field; any_cast throws std::bad_any_cast if T is not
// the stored type.
template <class T>
T GetField(const engine::Component& component, std::string_view field) {
    return std::any_cast<T>(component.typeInfo()->FindField(field)->get(component));
}

// What a track registry is built from.
struct RegistryContent {
    // Tests fill this with designated initializers, which must follow this order of members. A
    // list left out stays empty.
    std::vector<engine::Ref<StreetController>> streets{};
    std::vector<StreetTransition> transitions{};
    std::vector<engine::Ref<ObstacleModule>> obstacles{};
    std::vector<engine::Ref<ObstacleModule>> landing{};
};

// A world with game rules, street and module templates made in the test, and a track registry
// instantiated from them that the rules hold.
class RegistryTest : public ::testing::Test {
protected:
    RegistryTest() {
        RegisterTrackTypes();
        rules = world.CreateGameObject("Rules")->AddComponent<GameRules>();
    }

    StreetController* StreetTemplate(const std::string& name, const EnviromentType& type, const EnviromentType& allowedNext,
                                     JetpackInteraction jetpack = JetpackInteraction::Normal) {
        auto* street = world.CreateTemplateObject(name)->AddComponent<StreetController>();
        // The id starts out as the template name; a test that needs equal ids sets them again.
        street->SetStreetId(name);
        street->SetEnviromentType(type);
        street->SetAllowedNextEnviromentTypes(allowedNext);
        street->SetJetpackInteraction(jetpack);
        return street;
    }

    ObstacleModule* ModuleTemplate(const std::string& name, const EnviromentType& type) {
        auto* module = world.CreateTemplateObject(name)->AddComponent<ObstacleModule>();
        module->SetEnviromentType(type);
        return module;
    }

    static StreetTransition Transition(const EnviromentType& in, const EnviromentType& out, StreetController* street,
                                       bool bothWays = false) {
        StreetTransition transition;
        transition.typesInEnv = in;
        transition.typesOutEnv = out;
        transition.streetController = street;
        transition.bothWays = bothWays;
        return transition;
    }

    // Instantiates a registry of that content under the rules and hands it to them.
    PrefabManager* MakeRegistry(const RegistryContent& content) {
        // Each call makes a new template and instance, so one test can build several registries in
        // turn.
        engine::GameObject* source = world.CreateTemplateObject("Registry");
        auto* authored = source->AddComponent<PrefabManager>();
        SetField(*authored, "m_serializedStreets", content.streets);
        SetField(*authored, "m_serializedTransitions", content.transitions);
        SetField(*authored, "m_serializedObstacles", content.obstacles);
        SetField(*authored, "m_serializedLandingObstacles", content.landing);
        // The fields are filled before this point because the instance gets its content from the
        // template.
        auto* registry = world.Instantiate(*source, &rules->transform())->GetComponent<PrefabManager>();
        rules->SetPrefabList(registry);
        return registry;
    }

    engine::World world;
    // Points to a component inside the world above and does not own it.
    GameRules* rules = nullptr;
};

}  // namespace test
