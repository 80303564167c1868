/*
 * Provides the scene that the UI tests run in and short helpers for putting elements, images and
 * buttons into it. The constructor sets up event handling and a first canvas; the helpers then
 * create objects in the same world and return references or pointers to their components. Tests
 * act through the scripted input or by stepping the world, then read the components back.
 */
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/standalone_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"

namespace uitest {

// A headless world with scripted input, an event system with the default input module and one
// overlay canvas with a raycaster on a 720 x 1280 screen.
class UiScene {
public:
    // The UI types are registered before any UI component is added.
    UiScene() {
        engine::ui::RegisterUiTypes();
        engine::GameObject* system = world.CreateGameObject("EventSystem");
        eventSystem = system->AddComponent<engine::ui::EventSystem>();
        module = system->AddComponent<engine::ui::StandaloneInputModule>();
        canvas = MakeCanvas("Canvas");
    }

    engine::ui::Canvas* MakeCanvas(std::string_view name) {
        engine::GameObject* object = world.CreateGameObject(name);
        auto* made = object->AddComponent<engine::ui::Canvas>();
        object->AddComponent<engine::ui::CanvasScaler>();
        object->AddComponent<engine::ui::GraphicRaycaster>();
        return made;
    }

    // MakeCanvas never adds a RectTransform itself, so this relies on the canvas object having one
    // by virtue of its other components.
    engine::ui::RectTransform& root() const { return *canvas->GetComponent<engine::ui::RectTransform>(); }

    // A UI element under `parent` with the given rectangle.
    engine::ui::RectTransform& Element(std::string_view name, engine::ui::RectTransform& parent,
                                       glm::vec2 anchoredPosition = glm::vec2(0.0f), glm::vec2 size = glm::vec2(100.0f),
                                       glm::vec2 anchor = glm::vec2(0.5f)) {
        engine::GameObject* object = world.CreateGameObject(name);
        // Attached before the RectTransform is added, and without keeping the world pose, so the
        // values set below place the element relative to its parent.
        object->transform().SetParent(&parent.transform(), false);
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        // Both anchors share one point, so the size delta is the element's full size whatever the
        // parent measures. A test that wants stretching changes the anchors afterwards. The pivot
        // is left as it comes.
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

    // An element with an image that catches the pointer.
    engine::ui::Image& ImageElement(std::string_view name, engine::ui::RectTransform& parent, glm::vec2 anchoredPosition,
                                    glm::vec2 size) {
        return *Element(name, parent, anchoredPosition, size).gameObject().AddComponent<engine::ui::Image>();
    }

    // A button with an image, counting its clicks.
    engine::ui::Button& MakeButton(std::string_view name, glm::vec2 anchoredPosition = glm::vec2(0.0f),
                                   glm::vec2 size = glm::vec2(200.0f, 80.0f)) {
        engine::ui::Image& image = ImageElement(name, root(), anchoredPosition, size);
        auto* button = image.gameObject().AddComponent<engine::ui::Button>();
        // The listener holds a pointer to this scene, so the scene must stay at its address while
        // the button can be clicked. All buttons made here add to the same counter.
        button->onClick.AddListener([this] { ++clicks; });
        return *button;
    }

    // Gives a screen point that can be passed straight to the scripted input. The element's object
    // must have a RectTransform, since the result of the lookup is dereferenced.
    static glm::vec2 CenterOf(const engine::Component& element) {
        return engine::ui::RectTransformUtility::ScreenCenter(*element.GetComponent<engine::ui::RectTransform>());
    }

    // Declared before the input, which is constructed from it and is destroyed first.
    engine::World world;
    engine::ScriptedInput input{world};
    engine::ui::EventSystem* eventSystem = nullptr;
    engine::ui::StandaloneInputModule* module = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    int clicks = 0;
};

}  // namespace uitest
