#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"

namespace engine {

// A line through a list of points (world space, or the object's local space without
// `useWorldSpace`), coloured along its length by a gradient and widened from startWidth to
// endWidth. While enabled it is listed by its world's rendering system; the window backend draws
// it as a blended ribbon facing the camera, headless it only holds its state.
class LineRenderer : public Component {
    ENGINE_COMPONENT(LineRenderer)
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void OnEnable() override;
    void OnDisable() override;

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (logged) / read as zero.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // The line becomes exactly these points.
    void SetPositions(std::span<const Vector3> positions);
    std::span<const Vector3> positions() const { return m_positions; }
    // The point in world space.
    Vector3 WorldPosition(int index) const;

    const Gradient& colorGradient() const { return m_colorGradient; }
    void SetColorGradient(const Gradient& gradient) { m_colorGradient = gradient; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    bool useWorldSpace = true;

private:
    std::vector<Vector3> m_positions;
    Gradient m_colorGradient;
};

}  // namespace engine
