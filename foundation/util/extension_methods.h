#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "foundation/events/callback.h"

namespace engine {
class TextMesh;
}

// Helpers on objects, transforms, timed callbacks and flag values. Where a helper speaks of
// active descendants, switched-off objects and everything below them are skipped.
namespace ExtensionMethods {

// Local position zero, local rotation identity, local scale one.
void ResetTransformation(engine::Transform& trans);
// The active object of that name, else a new empty one.
engine::GameObject* FindOrCreateGameObject(std::string_view name);
// Null for an empty name; else the child of that name, else a new reset child of that name.
engine::Transform* FindOrCreateChild(engine::Transform& t, std::string_view name);
// "a/b/c": the first segment found or created at the top, each further one under the previous;
// returns the last. Null for an empty path or an empty segment.
engine::Transform* FindOrCreateHierarchy(std::string_view path);

template <class T>
T* GetOrAddComponent(engine::GameObject& child) {
    if (T* existing = child.GetComponent<T>()) return existing;
    return child.AddComponent<T>();
}

// position - origin's position on origin's right, up and forward axes (each normalised; an
// axis shorter than 1e-5 counts as zero).
engine::Vector3 GetRelativePosition(const engine::Transform& origin, const engine::Vector3& position);
engine::Vector3 GetRelativePosition(const engine::Vector3& originPoint, const engine::Vector3& right,
                                    const engine::Vector3& up, const engine::Vector3& forward,
                                    const engine::Vector3& position);

// Sets the layer (by number or by name) on `go` and its active descendants; an unknown name
// changes nothing.
void SetLayerRecursive(engine::GameObject& go, int layer);
void SetLayerRecursive(engine::GameObject& go, std::string_view layerName);

// The object or one of its parents is being destroyed (their hooks run while the tree goes).
bool BeingDestroyed(const engine::GameObject& go);

// The union of the world bounds of the colliders of `go` and its active descendants; empty
// bounds at the origin when there are none.
engine::Bounds GetAllColliderBounds(const engine::GameObject& go);

// Finds or creates the child `name` of `t` with a centred 3D text; null for an empty name.
engine::TextMesh* SetDebugText(engine::Transform& t, const engine::Vector3& localPosition,
                               const engine::Vector3& localEulerAngles, std::string_view name,
                               std::string_view message, const engine::Color& color, int size);

// Calls `callback` after `time` seconds of game time (standing still at time scale 0), or
// with `unscaledTime` after that many seconds of unscaled frame time; an unscaled time of 0
// or less calls back before returning. The routine belongs to `owner`: it ends without
// calling back when `owner` is destroyed or its routines are stopped.
engine::Coroutine WaitAndCall(engine::Component& owner, std::optional<Callback<>> callback, float time,
                              bool unscaledTime = false);
// The same routine, not started.
engine::Routine WaitAndCallRoutine(std::optional<Callback<>> callback, float time, bool unscaledTime = false);
// Stops the routine in `handle`, if any, starts `routine` on `owner` and keeps its handle.
void StartCoroutineSafe(engine::Component& owner, engine::Coroutine& handle, engine::Routine routine);
// Stops the routine in `handle`, if any, and clears it.
void StopCoroutineSafe(engine::Component& owner, engine::Coroutine& handle);

// Replace one coordinate of the world or local position.
void SetPositionX(engine::Transform& trans, float value);
void SetPositionY(engine::Transform& trans, float value);
void SetPositionZ(engine::Transform& trans, float value);
void SetLocalPositionX(engine::Transform& trans, float value);
void SetLocalPositionY(engine::Transform& trans, float value);
void SetLocalPositionZ(engine::Transform& trans, float value);
// Replace one Euler angle (degrees) of the world or local rotation, the others read in 0..360.
void SetRotationX(engine::Transform& trans, float value);
void SetRotationY(engine::Transform& trans, float value);
void SetRotationZ(engine::Transform& trans, float value);
void SetLocalRotationX(engine::Transform& trans, float value);
void SetLocalRotationY(engine::Transform& trans, float value);
void SetLocalRotationZ(engine::Transform& trans, float value);

// The number of set bits.
inline int CountFlags(std::uint32_t v) { return std::popcount(v); }

// True when the two values share at least one bit (not: all bits of `value`).
template <class E>
bool HasFlag(E flags, E value) {
    return (static_cast<std::uint32_t>(flags) & static_cast<std::uint32_t>(value)) != 0;
}

// The single-bit values among `members` (an enumeration's values) that `flags` contains,
// ordered by value.
template <class E>
std::vector<E> GetUniqueFlags(E flags, std::span<const E> members) {
    std::vector<E> sorted(members.begin(), members.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](E a, E b) {
        return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
    });
    std::vector<E> unique;
    for (const E member : sorted) {
        if (CountFlags(static_cast<std::uint32_t>(member)) == 1 && HasFlag(flags, member)) unique.push_back(member);
    }
    return unique;
}

}  // namespace ExtensionMethods
