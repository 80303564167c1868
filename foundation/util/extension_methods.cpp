/*
 * Builds small scene operations from engine calls: file-local workers take an axis index or an
 * already checked root, and the public functions pick the axis or do the checking.
 * FindOrCreateHierarchy takes its root from FindOrCreateGameObject and further levels from
 * FindOrCreateChild, which SetDebugText also uses. No state is kept here between calls: a running
 * wait belongs to its owner component, and the caller's handle is what StartCoroutineSafe and
 * StopCoroutineSafe work from.
 */
#include "foundation/util/extension_methods.h"

#include "engine/core/object_api.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/rendering/text_mesh.h"

namespace ExtensionMethods {

namespace {

constexpr float kAxisThreshold = 1e-5f;
constexpr float kDebugCharacterSize = 0.1f;

// A near-zero axis becomes the zero vector instead of being divided by its tiny length, so the dot
// product taken with it gives 0 rather than a huge or NaN coordinate.
engine::Vector3 NormalizedAxis(const engine::Vector3& axis) {
    const float length = engine::Magnitude(axis);
    return length < kAxisThreshold ? engine::Vector3(0.0f) : axis / length;
}

// Sets the layer on `object` without testing it, so the caller must have checked the root. An
// inactive child ends the descent there, and active objects below it keep their layer.
void SetLayerInActiveTree(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) SetLayerInActiveTree(child->gameObject(), layer);
    }
}

// `axis` indexes the vector: 0 is x, 1 is y, 2 is z. The whole position is read and written back,
// so the other two coordinates keep their values.
void SetWorldPositionAxis(engine::Transform& trans, int axis, float value) {
    engine::Vector3 position = trans.position();
    position[axis] = value;
    trans.SetPosition(position);
}

void SetLocalPositionAxis(engine::Transform& trans, int axis, float value) {
    engine::Vector3 position = trans.localPosition();
    position[axis] = value;
    trans.SetLocalPosition(position);
}

// Goes through Euler angles and back. One rotation has several Euler triples, so the two angles
// read here may differ from those last set, though they describe the same rotation.
void SetWorldRotationAxis(engine::Transform& trans, int axis, float degrees) {
    engine::Vector3 angles = engine::Quat::EulerAngles(trans.rotation());
    angles[axis] = degrees;
    trans.SetRotation(engine::Quat::Euler(angles));
}

void SetLocalRotationAxis(engine::Transform& trans, int axis, float degrees) {
    engine::Vector3 angles = engine::Quat::EulerAngles(trans.localRotation());
    angles[axis] = degrees;
    trans.SetLocalRotation(engine::Quat::Euler(angles));
}

}  // namespace

void ResetTransformation(engine::Transform& trans) {
    trans.SetLocalPosition(engine::Vec3::zero);
    trans.SetLocalRotation(engine::Quat::identity);
    trans.SetLocalScale(engine::Vec3::one);
}

engine::GameObject* FindOrCreateGameObject(std::string_view name) {
    if (engine::GameObject* found = engine::Find(name)) return found;
    return engine::GameObject::Create(name);
}

engine::Transform* FindOrCreateChild(engine::Transform& t, std::string_view name) {
    if (name.empty()) return nullptr;
    if (engine::Transform* found = t.Find(name)) return found;
    engine::Transform& child = engine::GameObject::Create(name)->transform();
    child.SetParent(&t);
    // Reset after parenting, because the values are local: the new child then sits exactly on its
    // parent.
    ResetTransformation(child);
    return &child;
}

engine::Transform* FindOrCreateHierarchy(std::string_view path) {
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    // Without a slash the position is npos, and substr then takes the whole path as the only
    // segment.
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    engine::Transform* current = &FindOrCreateGameObject(first)->transform();
    // For "a/b" the first pass drops "a/", finds no further slash and takes "b" as the last
    // segment. For "a/" the rest is empty, so FindOrCreateChild returns null and ends the loop;
    // the object "a" stays in the scene.
    while (current && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        current = FindOrCreateChild(*current, path.substr(0, slash));
    }
    return current;
}

engine::Vector3 GetRelativePosition(const engine::Transform& origin, const engine::Vector3& position) {
    return GetRelativePosition(origin.position(), origin.right(), origin.up(), origin.forward(), position);
}

engine::Vector3 GetRelativePosition(const engine::Vector3& originPoint, const engine::Vector3& right,
                                    const engine::Vector3& up, const engine::Vector3& forward,
                                    const engine::Vector3& position) {
    // Axis length does not affect the result: with offset (3, 4, 0) and right (2, 0, 0), the axis
    // becomes (1, 0, 0) and x is 3, not 6.
    const engine::Vector3 offset = position - originPoint;
    return {engine::Dot(offset, NormalizedAxis(right)), engine::Dot(offset, NormalizedAxis(up)),
            engine::Dot(offset, NormalizedAxis(forward))};
}

void SetLayerRecursive(engine::GameObject& go, int layer) {
    // An object in a scene must be active together with its parents; one without a scene is judged
    // by its own flag alone. When the test fails, not even `go` itself changes.
    if (go.scene() ? !go.activeInHierarchy() : !go.activeSelf()) return;
    SetLayerInActiveTree(go, layer);
}

void SetLayerRecursive(engine::GameObject& go, std::string_view layerName) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer >= 0) SetLayerRecursive(go, layer);
}

bool BeingDestroyed(const engine::GameObject& go) {
    // Starts at the object itself and climbs until a parent is null, so a mark on a distant
    // ancestor counts too.
    for (const engine::Transform* node = &go.transform(); node; node = node->parent()) {
        if (node->gameObject().isBeingDestroyed()) return true;
    }
    return false;
}

engine::Bounds GetAllColliderBounds(const engine::GameObject& go) {
    std::vector<engine::Collider*> colliders;
    go.GetComponentsInChildren(colliders);
    if (colliders.empty()) return {};
    // Starts from a real collider's bounds, since growing the default bounds would pull the origin
    // into the result. Encapsulating the first collider again in the loop changes nothing.
    engine::Bounds all = colliders.front()->bounds();
    for (const engine::Collider* collider : colliders) all.Encapsulate(collider->bounds());
    return all;
}

engine::TextMesh* SetDebugText(engine::Transform& t, const engine::Vector3& localPosition,
                               const engine::Vector3& localEulerAngles, std::string_view name,
                               std::string_view message, const engine::Color& color, int size) {
    // Calling again with the same name reuses the child and its text component, so a label is
    // updated rather than duplicated.
    engine::Transform* child = FindOrCreateChild(t, name);
    if (!child) return nullptr;
    auto* text = GetOrAddComponent<engine::TextMesh>(child->gameObject());
    text->text = message;
    text->fontSize = size;
    text->characterSize = kDebugCharacterSize;
    text->alignment = engine::TextMesh::Alignment::Center;
    text->anchor = engine::TextMesh::Anchor::MiddleCenter;
    text->color = color;
    // Set on each call, since an existing child is not reset by the lookup. Its scale is left as
    // it was.
    child->SetLocalPosition(localPosition);
    child->SetLocalEulerAngles(localEulerAngles);
    return text;
}

engine::Coroutine WaitAndCall(engine::Component& owner, std::optional<Callback<>> callback, float time,
                              bool unscaledTime) {
    return owner.StartCoroutine(WaitAndCallRoutine(std::move(callback), time, unscaledTime));
}

// The callback is taken by value so that it lives in the suspended routine after the caller has
// returned.
engine::Routine WaitAndCallRoutine(std::optional<Callback<>> callback, float time, bool unscaledTime) {
    if (unscaledTime) {
        float elapsed = 0.0f;
        while (elapsed < time) {
            // Waits before adding, so the starting frame's delta is not counted. With a time of
            // 0.05 and frames of 0.02 the sum goes 0.02, 0.04, 0.06 and the call comes in the
            // third frame.
            co_await engine::WaitForNextFrame();
            elapsed += engine::Time::unscaledDeltaTime();
        }
    } else {
        co_await engine::WaitForSeconds(time);
    }
    if (callback) (*callback)();
}

void StartCoroutineSafe(engine::Component& owner, engine::Coroutine& handle, engine::Routine routine) {
    // The old routine is stopped before its handle is overwritten; afterwards nothing here could
    // reach it, and both would run.
    if (handle) owner.StopCoroutine(handle);
    handle = owner.StartCoroutine(std::move(routine));
}

void StopCoroutineSafe(engine::Component& owner, engine::Coroutine& handle) {
    if (!handle) return;
    owner.StopCoroutine(handle);
    // Clearing the handle makes a second stop do nothing.
    handle = {};
}

void SetPositionX(engine::Transform& trans, float value) { SetWorldPositionAxis(trans, 0, value); }
void SetPositionY(engine::Transform& trans, float value) { SetWorldPositionAxis(trans, 1, value); }
void SetPositionZ(engine::Transform& trans, float value) { SetWorldPositionAxis(trans, 2, value); }
void SetLocalPositionX(engine::Transform& trans, float value) { SetLocalPositionAxis(trans, 0, value); }
void SetLocalPositionY(engine::Transform& trans, float value) { SetLocalPositionAxis(trans, 1, value); }
void SetLocalPositionZ(engine::Transform& trans, float value) { SetLocalPositionAxis(trans, 2, value); }
void SetRotationX(engine::Transform& trans, float value) { SetWorldRotationAxis(trans, 0, value); }
void SetRotationY(engine::Transform& trans, float value) { SetWorldRotationAxis(trans, 1, value); }
void SetRotationZ(engine::Transform& trans, float value) { SetWorldRotationAxis(trans, 2, value); }
void SetLocalRotationX(engine::Transform& trans, float value) { SetLocalRotationAxis(trans, 0, value); }
void SetLocalRotationY(engine::Transform& trans, float value) { SetLocalRotationAxis(trans, 1, value); }
void SetLocalRotationZ(engine::Transform& trans, float value) { SetLocalRotationAxis(trans, 2, value); }

}  // namespace ExtensionMethods
