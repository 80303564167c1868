/*
 * Stores a line's points and keeps the component listed with its world's rendering system between
 * OnEnable and OnDisable. Indexed reads and writes are bounds-checked, and WorldPosition builds on
 * GetPosition, so it accepts any index too.
 */
#include "engine/rendering/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/gradient_codec.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::m_positions)
        .Field("colorGradient", &LineRenderer::m_colorGradient)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::OnEnable() { gameObject().world().rendering().AddLineRenderer(*this); }

void LineRenderer::OnDisable() { gameObject().world().rendering().RemoveLineRenderer(*this); }

void LineRenderer::SetPositionCount(const int count) {
    // Clamping has to happen before the cast, since a negative count would turn into an enormous
    // size. Growing keeps the existing points, and shrinking drops them from the end.
    m_positions.resize(static_cast<std::size_t>(std::max(0, count)), Vector3(0.0f));
}

void LineRenderer::SetPosition(const int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer on '" + gameObject().name() + "' has no point " + std::to_string(index));
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(const int index) const {
    return index >= 0 && index < positionCount() ? m_positions[static_cast<std::size_t>(index)] : Vector3(0.0f);
}

void LineRenderer::SetPositions(const std::span<const Vector3> positions) {
    m_positions.assign(positions.begin(), positions.end());
}

Vector3 LineRenderer::WorldPosition(const int index) const {
    const Vector3 point = GetPosition(index);
    // The w of 1 makes the matrix's translation apply. In local space an out-of-range index reads
    // as zero before the transform, so it yields the object's origin, not the world's.
    return useWorldSpace ? point : Vector3(transform().localToWorldMatrix() * glm::vec4(point, 1.0f));
}

}  // namespace engine
