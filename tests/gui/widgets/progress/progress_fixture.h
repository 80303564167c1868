/*
 * Builds the scene shared by the progress tests: an inactive bar object carrying the slider and
 * both controllers, with separate point and star objects that the controllers reference. The
 * constructor wires the private fields while the bar sleeps. A test may still change the setup,
 * then calls Activate to wake the controllers, and reads visibility through ShownOf.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/animation_curve.h"
#include "engine/ui/widgets/slider.h"
#include "gui/register_types.h"
#include "gui/widgets/progress/slider_controller.h"
#include "gui/widgets/progress/stars_controller.h"
#include "support/component_fields.h"

namespace test {

// Frames of 1/8 s; a bar from 0 to 3 filling in 1 s with three hidden points, and a row of
// three hidden stars, each point and star with a 0.25 s clip "Pop" as its default clip.
class ProgressTest : public ::testing::Test {
protected:
    // An eighth is exact in binary, so sums of frames and values such as 0.375 can be compared
    // without a tolerance.
    static constexpr double kFrame = 0.125;

    ProgressTest() {
        RegisterGuiTypes();
        world.SetFrameDelta(kFrame);
        // The fixture owns the one clip; all six animations are given the same raw pointer.
        pop = std::make_unique<engine::AnimationClip>(
            "Pop", 0.25f,
            std::vector<engine::ClipCurve>{{"", "localScale.x", engine::AnimationCurve::Linear(0.0f, 0.0f, 0.25f, 1.0f)}},
            engine::AnimationWrapMode::Once);
        for (int i = 0; i < 3; ++i) {
            points.push_back(Popping("Point" + std::to_string(i)));
            stars.push_back(Popping("Star" + std::to_string(i)));
        }
        bar = world.CreateGameObject("Bar");
        // Asleep until Activate, so the controllers do not wake before their fields are set.
        bar->SetActive(false);
        slider = bar->AddComponent<engine::ui::Slider>();
        slider->SetMaxValue(3.0f);
        controller = bar->AddComponent<SliderController>();
        SetField(*controller, "m_slider", engine::Ref<engine::ui::Slider>(slider));
        SetField(*controller, "m_pointsAnimated", Refs(points));
        starsController = bar->AddComponent<StarsController>();
        SetField(*starsController, "m_stars", Refs(stars));
    }

    // Wakes the bar and its row.
    void Activate() {
        bar->SetActive(true);
        world.Step();
    }

    // Makes a hidden object whose clip runs only when something plays it: automatic play is off,
    // so switching the object on does not start the pop by itself.
    engine::GameObject* Popping(const std::string& name) {
        engine::GameObject* const object = world.CreateGameObject(name);
        auto* const animation = object->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(pop.get());
        animation->SetClip("Pop");
        object->SetActive(false);
        return object;
    }
    static std::vector<engine::Ref<engine::GameObject>> Refs(const std::vector<engine::GameObject*>& objects) {
        return {objects.begin(), objects.end()};
    }
    // Reads each object's own flag, in the order of the list, so the result compares directly with
    // a row such as {true, false, false}.
    static std::vector<bool> ShownOf(const std::vector<engine::GameObject*>& objects) {
        std::vector<bool> shown;
        for (const engine::GameObject* const object : objects) shown.push_back(object->activeSelf());
        return shown;
    }

    engine::World world;
    std::unique_ptr<engine::AnimationClip> pop;
    std::vector<engine::GameObject*> points;
    std::vector<engine::GameObject*> stars;
    engine::GameObject* bar = nullptr;
    engine::ui::Slider* slider = nullptr;
    SliderController* controller = nullptr;
    StarsController* starsController = nullptr;
};

}  // namespace test
