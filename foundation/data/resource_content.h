#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"

namespace DAO {

// What a record may reference by path: an engine asset (clip, text, database ...), an object
// template, or a component on a template's root object.
template <class T>
concept ResourceContent = std::is_base_of_v<engine::Asset, T> || std::is_same_v<T, engine::GameObject> ||
                          std::is_base_of_v<engine::Component, T>;

// Loads the resource at `path` in the form T is read from: the asset of type T, or the
// template. Null when there is no current world or the path names nothing.
template <ResourceContent T>
engine::Object* LoadResource(std::string_view path) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world || path.empty()) return nullptr;
    if constexpr (std::is_base_of_v<engine::Asset, T>) {
        return world->resources().Load<T>(path);
    } else {
        return world->resources().LoadTemplate(path);
    }
}

// Loaded content read as T: the asset itself, the template root, or the T component of the
// root. Null when the content is none of these.
template <ResourceContent T>
T* ContentAs(engine::Object* content) {
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        auto* root = dynamic_cast<engine::GameObject*>(content);
        return root ? root->GetComponent<T>() : nullptr;
    } else {
        return dynamic_cast<T*>(content);
    }
}

// The readable name of a type for log lines.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string ContentTypeName() {
    if constexpr (requires { T::StaticTypeName(); }) {
        return std::string(T::StaticTypeName());
    } else if constexpr (std::is_same_v<T, engine::GameObject>) {
        return "GameObject";
    } else {
        return DemangledName(typeid(T));
    }
}

}  // namespace DAO
