#pragma once

#include <optional>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "platform/native/native_class.h"

namespace NativeBridges {

// The start of a persistent bridge that has become its world's one: makes its object a root
// object that survives scene loads, binds the Java class `className`, hands it the current
// activity through its static "Initialize"(activity) and reads the activity's launch intent.
// Returns the bound class. A failing call raises the bridge's error to the caller.
platform::NativeClass StartPersistentBridge(engine::GameObject& object, std::string_view className);

// First wins: when `bridge` is its world's first T it is started as above and its bound class
// returned; a later one destroys its object and gets none.
template <class T>
std::optional<platform::NativeClass> ClaimPersistentBridge(T& bridge, const std::string_view className) {
    if (!engine::SceneService<T>::Claim(bridge)) {
        bridge.gameObject().world().Destroy(&bridge.gameObject());
        return std::nullopt;
    }
    return StartPersistentBridge(bridge.gameObject(), className);
}

// The class a bridge has bound; a bridge that never started (a refused copy) raises the
// bridge's error, as a call on an unbound class does.
const platform::NativeClass& BoundClass(const std::optional<platform::NativeClass>& bound, std::string_view bridge);

}  // namespace NativeBridges
