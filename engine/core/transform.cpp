/*
 * Places objects in a tree: position, rotation and scale are stored relative to the parent, and
 * world values are derived by going up the chain. World setters convert into the parent's space,
 * store the local value and call Moved(). The world matrix is cached against a pose version, so
 * repeated reads are cheap while nothing moves. SetParent relinks through the World, and the
 * sibling methods reorder either the parent's children or the scene's roots. Watched flags limit
 * move notifications to the branches that want them.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace engine {

// Translation * rotation * scale, composed directly: the same values as the three matrix
// products, without the products.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 local = glm::mat4_cast(m_localRotation);
    // Scaling the rotation's columns applies scale before rotation. With no rotation and a scale
    // of 2 on x, the local point (1, 0, 0) lands 2 units from the position.
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = glm::vec4(m_localPosition, 1.0f);
    return local;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // The recursion below refreshes the ancestors too, so a deep chain is multiplied out once per
    // version.
    if (m_worldMatrixVersion == s_poseVersion) return m_worldMatrix;
    m_worldMatrix = m_parent ? m_parent->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
    m_worldMatrixVersion = s_poseVersion;
    return m_worldMatrix;
}

glm::vec3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

glm::quat Transform::rotation() const { return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation; }

// Scales are multiplied axis by axis and rotations are ignored, so under a rotated, unevenly
// scaled chain this is only an approximation.
glm::vec3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

void Transform::SetPosition(const glm::vec3& position) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(position) : position;
    Moved();
}

void Transform::SetRotation(const glm::quat& rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
    Moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Undoes rotation only, so the length is kept; InverseTransformVector undoes scale as well.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    // A w of 0 drops the translation that TransformPoint includes with its w of 1.
    return glm::vec3(localToWorldMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
glm::vec3 Transform::localEulerAngles() const { return Quat::EulerAngles(m_localRotation); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Quat::Euler(degrees)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

// Multiplying on the right turns about the object's own axes, not the parent's.
void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(m_localRotation * Quat::Euler(eulerDegrees)); }

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat turn = Quat::AngleAxis(degrees, axis);
    // The offset from the point is turned, then added back: 180 degrees about y around the origin
    // takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation stays as
    // it is.
    if (glm::dot(direction, direction) < 1e-10f) return;
    SetRotation(Quat::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* node = this;
    while (node->m_parent) node = node->m_parent;
    return *node;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<std::size_t>(index)];
}

// A transform counts as a child of itself, which makes SetParent refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->m_parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent '" + m_gameObject->name() + "' under its own descendant");
        return;
    }
    // The world pose and the scene must be read before the detach, which cuts the links they are
    // derived from.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    GameObject& object = *m_gameObject;
    World& world = object.world();
    Scene* const scene = object.scene();
    world.DetachFromParentOrScene(object);
    if (parent || scene) world.Link(object, parent, scene);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = m_parent ? m_parent->lossyScale() : glm::vec3(1.0f);
        // Dividing by the new parent's scale undoes lossyScale: a world scale of 6 under a parent
        // of 2 gives a local 3.
        m_localScale = worldScale / parentScale;
    }
    // Keeps the rule that every ancestor of a watched transform is watched too; without it
    // NotifyMoved would not reach this branch from above.
    if (m_watched && m_parent) m_parent->Watch();
    Moved();
    world.RefreshActivation(object);
}

void Transform::Watch() {
    // The climb can stop at the first watched node, since everything above it is already marked.
    for (Transform* node = this; node && !node->m_watched; node = node->m_parent) node->m_watched = true;
}

void Transform::NotifyMoved() const {
    for (const auto& component : m_gameObject->components()) component->OnTransformMoved();
    for (const Transform* child : m_children) {
        if (child->m_watched) child->NotifyMoved();
    }
}

int Transform::GetSiblingIndex() const {
    const GameObject* self = m_gameObject;
    if (m_parent) {
        const auto& siblings = m_parent->m_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    if (const Scene* scene = self->scene()) {
        const auto& roots = scene->GetRootGameObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), self) - roots.begin());
    }
    // An object with neither parent nor scene has no siblings.
    return 0;
}

namespace {
template <class T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Indices
    // out of range are clamped to the ends.
    std::erase(list, item);
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + clamped, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (m_parent) {
        MoveTo(m_parent->m_children, this, index);
    } else if (Scene* scene = m_gameObject->scene()) {
        MoveTo(scene->m_roots, m_gameObject, index);
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last index, and MoveTo clamps it to the end.
    const int count = m_parent ? m_parent->childCount() : (m_gameObject->scene() ? m_gameObject->scene()->rootCount() : 0);
    SetSiblingIndex(count);
}

// Descends one name per step and takes the first child that matches. It does not go back to try a
// later child of the same name when the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : node->m_children) {
            if (child->m_gameObject->name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        // "Arm/Hand" looks up "Arm" and continues with "Hand"; without a slash the path becomes
        // empty and the loop ends.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and answers null.
    return const_cast<Transform*>(node == this ? nullptr : node);
}

}  // namespace engine
