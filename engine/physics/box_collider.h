/*
 * Holds a box's size for the physics shape; SetSize also calls MarkChanged so that an existing
 * proxy is flagged for update.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& size) {
        m_size = size;
        MarkChanged();
    }

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<BoxCollider>& type);

private:
    Vector3 m_size{1.0f};
};

}  // namespace engine
