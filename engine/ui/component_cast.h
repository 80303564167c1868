#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine::ui {

// dynamic_cast of a component to a UI type or interface, skipping the cast for concrete component
// types already known not to be one: the UI walks look at every component of every element each
// frame, and a dynamic_cast that fails compares type names all the way up.
template <class T, class C>
    requires std::is_base_of_v<Component, std::remove_const_t<C>>
auto* ComponentCast(C* component) {
    using Target = std::conditional_t<std::is_const_v<C>, const T, T>;
    static std::unordered_map<const std::type_info*, bool> isOne;
    if (!component) return static_cast<Target*>(nullptr);
    const auto [entry, added] = isOne.try_emplace(&typeid(*component), true);
    if (!entry->second) return static_cast<Target*>(nullptr);
    Target* cast = dynamic_cast<Target*>(component);
    if (added) entry->second = cast != nullptr;
    return cast;
}

// The first component of the object that is a T (GetComponent by ComponentCast).
template <class T>
T* FindComponent(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (T* found = ComponentCast<T>(component.get())) return found;
    }
    return nullptr;
}

}  // namespace engine::ui
