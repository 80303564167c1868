/*
 * Fills a caller's world with a fixed scene for measuring a typical frame. The camera and the
 * meshes come first, then a canvas with its widgets, and one world step at the end, so the caller
 * receives the scene after its first frame. Positions come from constants and loop counters alone,
 * so two fresh worlds get the same layout.
 */
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace bench {

// What a run shows at once: a camera behind the runner, 300 meshes (street slabs, buildings,
// obstacles, coins, the runner) and a screen canvas of 50 widgets (25 images, 25 texts).
inline void BuildRunLikeScene(engine::World& world) {
    engine::GameObject* cameraObject = world.CreateGameObject("Camera");
    cameraObject->transform().SetPosition({0.0f, 4.0f, -7.0f});
    cameraObject->AddComponent<engine::Camera>();
    // The calls below add 30 + 60 + 89 + 120 + 1 = 300 meshes, so a changed loop bound changes the
    // load that is measured.
    const auto mesh = [&world](engine::PrimitiveType type, glm::vec3 position, glm::vec3 scale, engine::Color color) {
        engine::GameObject* object = world.CreateGameObject("Mesh");
        object->transform().SetPosition(position);
        object->transform().SetLocalScale(scale);
        object->AddComponent<engine::MeshFilter>()->primitive = type;
        object->AddComponent<engine::MeshRenderer>()->color = color;
    };
    // The slabs are 10 long and 10 apart, so unit boxes meet edge to edge; centre -0.1 and height
    // 0.2 put their top at y = 0.
    for (int i = 0; i < 30; ++i) mesh(engine::PrimitiveType::Box, {0, -0.1f, i * 10.0f}, {9, 0.2f, 10}, {0.3f, 0.3f, 0.35f, 1});
    for (int i = 0; i < 60; ++i) {
        mesh(engine::PrimitiveType::Box, {(i % 2 == 0 ? -9.0f : 9.0f), 4.0f, i * 5.0f}, {5, 8, 4}, {0.8f, 0.6f, 0.4f, 1});
    }
    for (int i = 0; i < 89; ++i) {
        // i % 3 - 1 runs through -1, 0 and 1, which gives the lanes x = -3, 0 and 3: i = 4 lands
        // at x = 0, z = 32.
        mesh(engine::PrimitiveType::Box, {static_cast<float>(i % 3 - 1) * 3.0f, 0.6f, 20.0f + i * 3.0f}, {2.2f, 1.2f, 0.6f},
             {0.85f, 0.15f, 0.1f, 1});
    }
    for (int i = 0; i < 120; ++i) {
        mesh(engine::PrimitiveType::Cylinder, {static_cast<float>(i % 3 - 1) * 3.0f, 1.0f, 10.0f + i * 2.0f},
             {0.6f, 0.04f, 0.6f}, {1, 0.8f, 0.1f, 1});
    }
    mesh(engine::PrimitiveType::Capsule, {0, 1, 0}, {0.8f, 1, 0.8f}, {0.2f, 0.45f, 0.95f, 1});

    engine::GameObject* canvasObject = world.CreateGameObject("Canvas");
    canvasObject->AddComponent<engine::ui::RectTransform>();
    canvasObject->AddComponent<engine::ui::Canvas>();
    canvasObject->AddComponent<engine::ui::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
    for (int i = 0; i < 25; ++i) {
        for (int kind = 0; kind < 2; ++kind) {
            engine::GameObject* object = world.CreateGameObject("Widget");
            object->transform().SetParent(&canvasObject->transform(), false);
            auto* rect = object->AddComponent<engine::ui::RectTransform>();
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({0.0f, 0.0f});
            rect->SetSizeDelta({220.0f, 40.0f});
            // Five columns by five rows; i / 5 is an integer division, so i = 7 is column 2, row
            // 1, at (610, 100). Both kinds of one i share this position, which pairs each text
            // with an image.
            rect->SetAnchoredPosition({130.0f + static_cast<float>(i % 5) * 240.0f, 40.0f + static_cast<float>(i / 5) * 60.0f});
            if (kind == 0) {
                object->AddComponent<engine::ui::Image>()->color = {0, 0, 0, 0.5f};
            } else {
                auto* text = object->AddComponent<engine::ui::Text>();
                // The labels run from 1000 to 1888 in steps of 37, so no two texts hold the same
                // string.
                text->text = "Coins " + std::to_string(1000 + i * 37);
                text->fontSize = 24;
            }
        }
    }
    world.Step();
}

}  // namespace bench
