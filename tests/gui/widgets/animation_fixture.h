#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/world.h"
#include "engine/math/animation_curve.h"

namespace animtest {

// A world of 1/8 s frames paused by a time scale of 0, and an object whose Animation holds a
// 0.5 s clip "Slide" (local x from 0 to 1) and a looping clip "Spin".
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        world.SetFrameDelta(0.125);
        world.time().timeScale = 0.0;
        slide = Clip("Slide", engine::AnimationWrapMode::Once);
        spin = Clip("Spin", engine::AnimationWrapMode::Loop);
        object = world.CreateGameObject("Panel");
        animation = object->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(slide.get());
        animation->AddClip(spin.get());
    }

    static std::unique_ptr<engine::AnimationClip> Clip(const std::string& name, engine::AnimationWrapMode wrap) {
        auto clip = std::make_unique<engine::AnimationClip>(
            name, 0.5f, std::vector<engine::ClipCurve>{{"", "localPosition.x", engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f)}},
            wrap);
        clip->SetName(name);
        return clip;
    }
    float X() const { return object->transform().localPosition().x; }
    long long Frame() const { return world.time().frameCount; }

    engine::World world;
    std::unique_ptr<engine::AnimationClip> slide;
    std::unique_ptr<engine::AnimationClip> spin;
    engine::GameObject* object = nullptr;
    engine::Animation* animation = nullptr;
};

}  // namespace animtest
