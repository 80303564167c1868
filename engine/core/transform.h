#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent, and the hierarchy
// itself (parent and ordered children). Left-handed, y up, z forward.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_gameObject; }

    const glm::vec3& localPosition() const { return m_localPosition; }
    const glm::quat& localRotation() const { return m_localRotation; }
    const glm::vec3& localScale() const { return m_localScale; }
    void SetLocalPosition(const glm::vec3& position) {
        m_localPosition = position;
        Moved();
    }
    void SetLocalRotation(const glm::quat& rotation) {
        m_localRotation = glm::normalize(rotation);
        Moved();
    }
    void SetLocalScale(const glm::vec3& scale) {
        m_localScale = scale;
        Moved();
    }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const { return rotation() * direction; }
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    glm::vec3 eulerAngles() const;
    glm::vec3 localEulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    void Translate(const glm::vec3& offset) {
        m_localPosition += offset;
        Moved();
    }
    // Turns by Euler angles in the object's own frame.
    void Rotate(const glm::vec3& eulerDegrees);
    // Turns about a world axis through a world point.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return m_parent; }
    Transform& root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    // Keeps the world pose when asked (the default), else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a descendant by "a/b/c"; inactive ones included.
    Transform* Find(std::string_view path) const;

    // From now on the components of this object and of its descendants hear of every change of
    // their pose (Component::OnTransformMoved). The mark stays on the object and its ancestors,
    // so a move of an unwatched subtree costs one test.
    void Watch();

private:
    friend class World;
    friend class GameObject;

    void Moved() {
        PosesChanged();
        if (m_watched) NotifyMoved();
    }
    void NotifyMoved() const;
    // Every change of a local pose or of the hierarchy outdates every cached world matrix: one
    // counter, so that a change costs nothing more and queries between changes reuse the matrices.
    static void PosesChanged() { ++s_poseVersion; }
    glm::mat4 LocalMatrix() const;

    static inline std::uint64_t s_poseVersion = 1;

    GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    bool m_watched = false;  // this object or a descendant is watched
    mutable glm::mat4 m_worldMatrix{1.0f};
    mutable std::uint64_t m_worldMatrixVersion = 0;  // the pose version m_worldMatrix was made at
};

}  // namespace engine
