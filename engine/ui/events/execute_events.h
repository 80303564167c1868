#pragma once

#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/component_cast.h"

// Sends a UI event to the live handlers on an object, or to the nearest object up the parents
// that has one: ExecuteEvents::Execute(button, data, &IPointerClickHandler::OnPointerClick).
namespace engine::ui::ExecuteEvents {

// Whether an active and enabled component on the object implements the handler.
template <class Handler>
bool CanHandle(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (ComponentCast<Handler>(component.get()) && component->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or its nearest ancestor that can handle the event; null when none can.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
    for (Transform* node = root ? &root->transform() : nullptr; node; node = node->parent()) {
        if (CanHandle<Handler>(node->gameObject())) return &node->gameObject();
    }
    return nullptr;
}

// Calls the handler on every active and enabled component of the target that implements it,
// in component order; stops when a handler destroys the target at once. True when any did.
template <class Handler, class Data, class Arg>
bool Execute(GameObject* target, Arg& data, void (Handler::*method)(Data&)) {
    static_assert(std::is_base_of_v<Data, Arg>, "the event data does not fit the handler");
    if (!target) return false;
    const Ref<GameObject> alive(target);
    bool handled = false;
    for (std::size_t i = 0; alive && i < target->components().size(); ++i) {
        Component* component = target->components()[i].get();
        auto* handler = ComponentCast<Handler>(component);
        if (!handler || !component->isActiveAndEnabled()) continue;
        handled = true;
        (handler->*method)(data);
    }
    return handled;
}

// Execute on GetEventHandler(root); returns the object that handled it, or null.
template <class Handler, class Data, class Arg>
GameObject* ExecuteHierarchy(GameObject* root, Arg& data, void (Handler::*method)(Data&)) {
    GameObject* handler = GetEventHandler<Handler>(root);
    Execute(handler, data, method);
    return handler;
}

}  // namespace engine::ui::ExecuteEvents
