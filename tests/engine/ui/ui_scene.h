#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"

namespace uitest {

// A headless world with scripted input and one overlay canvas on a 720 x 1280 screen.
class UiScene {
public:
    UiScene() {
        engine::ui::RegisterUiTypes();
        engine::GameObject* object = world.CreateGameObject("Canvas");
        canvas = object->AddComponent<engine::ui::Canvas>();
        object->AddComponent<engine::ui::CanvasScaler>();
    }

    engine::ui::RectTransform& root() const { return *canvas->GetComponent<engine::ui::RectTransform>(); }

    // A UI element under `parent` with the given rectangle.
    engine::ui::RectTransform& Element(std::string_view name, engine::ui::RectTransform& parent,
                                       glm::vec2 anchoredPosition = glm::vec2(0.0f), glm::vec2 size = glm::vec2(100.0f),
                                       glm::vec2 anchor = glm::vec2(0.5f)) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetParent(&parent.transform(), false);
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(anchoredPosition);
        return *rect;
    }
    engine::ui::RectTransform& Element(std::string_view name, glm::vec2 anchoredPosition = glm::vec2(0.0f),
                                       glm::vec2 size = glm::vec2(100.0f)) {
        return Element(name, root(), anchoredPosition, size);
    }

    engine::World world;
    engine::ScriptedInput input{world};
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
