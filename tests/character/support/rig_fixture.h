#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "character/armature/character_armature.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"

namespace test {

// One name field of the armature and the parameter of the fake controller it names.
struct FakeParameter {
    std::string_view field;
    std::string_view type;
};

// Every one of the armature's 28 name fields, in declaration order, with its animator type.
inline constexpr std::array<FakeParameter, 28> kFakeParameters = {{
    {"forwardVelocityProperty", "float"}, {"strafeVelocityProperty", "float"},
    {"strafeVelocityNormalizedProperty", "float"}, {"verticalVelocityProperty", "float"},
    {"verticalPoseProperty", "float"}, {"groundedProperty", "float"}, {"crashProperty", "trigger"},
    {"introTypeProperty", "int"}, {"animationIdProperty", "int"}, {"laneSwitchProperty", "trigger"},
    {"gameOverProperty", "int"}, {"sideCrashProperty", "float"}, {"forwardCrashProperty", "float"},
    {"balanceTiltProperty", "float"}, {"balanceProperty", "bool"}, {"doubleRewardProperty", "trigger"},
    {"doubleRewardStartProperty", "bool"}, {"jetpackStateProperty", "int"}, {"stunnedProperty", "bool"},
    {"multiplayerPositionProperty", "int"}, {"jumpSkateProperty", "int"}, {"EnterRampProperty", "trigger"},
    {"CurrentLaneProperty", "int"}, {"LastLaneProperty", "int"}, {"skateFistProperty", "bool"},
    {"FistIdProperty", "int"}, {"CustomJumpProperty", "trigger"}, {"SkateIntroProperty", "trigger"},
}};

// The parameter a name field names in the fake controller: "<prefix><field>".
inline std::string FakeName(std::string_view field, std::string_view prefix = "fake.") {
    return std::string(prefix) + std::string(field);
}

// A data folder with a fake controller that defines every armature parameter twice (under the
// prefixes "fake." and "other."), an intro state that reports its end, and states on a second
// layer; and a rig template whose armature names the "fake." parameters.
class RigTest : public ::testing::Test {
protected:
    RigTest() {
        RegisterCharacterTypes();
        data.Write("Animators/Fake.json", Controller().dump());
        data.Write("Prefabs/Rig.json", RigTemplate("Rig", "fake.", "").dump());
    }

    static engine::Json Controller() {
        engine::Json parameters = engine::Json::array();
        for (const std::string_view prefix : {"fake.", "other."}) {
            for (const FakeParameter& parameter : kFakeParameters) {
                parameters.push_back({{"name", FakeName(parameter.field, prefix)}, {"type", parameter.type}});
            }
        }
        parameters.push_back({{"name", "look"}, {"type", "float"}});
        engine::Json controller = engine::Json::parse(R"({
          "layers": [
            {"name": "Base", "ikPass": true, "defaultState": "Intro",
             "states": [{"name": "Intro", "behaviours": [{"type": "IntroAnimationArmatureMsg"}]},
                        {"name": "Run", "length": 1}, {"name": "MultiplayerIdle"}, {"name": "MultiplayerIdle_PreRun"},
                        {"name": "mission-completed-A"}],
             "transitions": [{"from": "Intro", "to": "Run", "conditions": [{"parameter": "fake.introTypeProperty", "mode": "equals", "threshold": 0}]},
                             {"from": "Run", "to": "Intro", "conditions": [{"parameter": "fake.introTypeProperty", "mode": "equals", "threshold": 1}]}]},
            {"name": "Shop", "weight": 0.25, "states": [{"name": "Rest"}, {"name": "buy-boots", "length": 2},
                                                         {"name": "buy-chest"}, {"name": "buy-legs"}]}]})");
        controller["parameters"] = parameters;
        return controller;
    }

    // A rig object template: an animator with the fake controller and an armature naming the
    // parameters under `prefix`; `extra` is JSON text of more armature fields.
    static engine::Json RigTemplate(std::string_view name, std::string_view prefix, std::string_view extra) {
        engine::Json fields = extra.empty() ? engine::Json::object() : engine::Json::parse(extra);
        for (const FakeParameter& parameter : kFakeParameters) fields[std::string(parameter.field)] = FakeName(parameter.field, prefix);
        engine::Json rig = {{"name", name},
                            {"components",
                             {{{"type", "Animator"}, {"fields", {{"controller", {{"asset", "Animators/Fake"}}}}}},
                              {{"type", "CharacterArmature"}, {"fields", fields}}}}};
        return rig;
    }

    ZK::CharacterArmature* Spawn(std::string_view templatePath = "Prefabs/Rig") {
        const engine::GameObject* source = world.resources().LoadTemplate(templatePath);
        EXPECT_NE(source, nullptr);
        if (!source) return nullptr;
        return world.Instantiate(*source)->GetComponent<ZK::CharacterArmature>();
    }

    DataFolder data;
    engine::World world;
};

}  // namespace test
