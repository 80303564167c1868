/*
 * Gives the counter tests a small inventory and helpers to build a component, read its text, add
 * animation clips and step frames. Make and Clips are meant to be used together: the setup passed
 * to Make runs while the object is inactive, so it can add clips and set private fields before the
 * component wakes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/inventory/inventory_world.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/text.h"
#include "gui/register_types.h"
#include "screens/register_types.h"
#include "support/component_fields.h"

namespace test {

// Frames of 1/8 s and an inventory of coins, premium coins and 2.5 boards.
class CountersTest : public InventoryWorld {
protected:
    using CurrencyDefinition = ZK::Store::CurrencyDefinition;

    // The types are registered before an object is built from them, and both product lists are set
    // before the first Step, so the inventory has them when its first frame runs.
    CountersTest() {
        RegisterGuiTypes();
        RegisterScreensTypes();
        world->SetFrameDelta(0.125);
        inventory = &CreateInventory();
        SetField(*inventory, "m_currency",
                 std::vector<CurrencyDefinition>{{CurrencyType::virtualCoin, "coins", 0.0F, "Coins"},
                                                 {CurrencyType::premiumCoin, "premium", 0.0F, "Premium"}});
        SetField(*inventory, "m_consumables",
                 Definitions{Product("csmBoard", static_cast<int>(ConsumableType::Board), 2.5F)});
        world->Step();
    }

    // A component on an object of its own with a text, fields set before it wakes.
    template <class T, class Setup>
    T* Make(const std::string& name, Setup setup) {
        engine::GameObject* const object = world->CreateGameObject(name);
        // Inactive objects do not wake their components, which leaves time for the text to be
        // added and for setup to run.
        object->SetActive(false);
        object->AddComponent<engine::ui::Text>();
        T* const component = object->AddComponent<T>();
        setup(*component);
        object->SetActive(true);
        return component;
    }
    static std::string TextOf(const engine::Component& component) {
        return component.GetComponent<engine::ui::Text>()->text;
    }

    // An animation on the object with 0.25 s clips of these names, none playing.
    engine::Animation* Clips(engine::GameObject& object, const std::vector<std::string>& names) {
        auto* const animation = object.AddComponent<engine::Animation>();
        // Without this the animation could start a clip by itself, and tests that expect nothing
        // to play would fail.
        animation->playAutomatically = false;
        for (const std::string& name : names) {
            // The fixture owns the clips and the animation gets plain pointers. Each clip is
            // allocated separately, so growth of the vector does not move it.
            clips.push_back(std::make_unique<engine::AnimationClip>(
                name, 0.25F,
                std::vector<engine::ClipCurve>{{"", "localScale.x", engine::AnimationCurve::Linear(0.0F, 0.0F, 0.25F, 1.0F)}},
                engine::AnimationWrapMode::Once));
            animation->AddClip(clips.back().get());
        }
        return animation;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step();
    }

    TovoInventory* inventory = nullptr;
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
};

}  // namespace test
