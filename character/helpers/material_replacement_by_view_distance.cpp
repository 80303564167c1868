/*
 * Watches each frame how far ahead of the main camera its object lies and, the first time that
 * depth is in range, overwrites the renderer's material slots. A flag then ends the watching, so
 * the materials are not restored when the object moves away.
 */
#include "character/helpers/material_replacement_by_view_distance.h"

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/rendering/camera.h"

namespace {
constexpr std::string_view kShortList = "MaterialReplacementByViewDistance on {0}: {1} replacements for {2} slots";
}

void MaterialReplacementByViewDistance::Describe(engine::TypeBuilder<MaterialReplacementByViewDistance>& type) {
    type.Field("m_replaceMaterials", &MaterialReplacementByViewDistance::m_replaceMaterials)
        .Field("m_replaceMaxDistance", &MaterialReplacementByViewDistance::m_replaceMaxDistance);
}

void MaterialReplacementByViewDistance::Start() {
    if (!engine::Camera::main()) {
        // Only this component goes, not its object, and a camera that appears later does not bring
        // it back.
        gameObject().world().Destroy(this);
        return;
    }
    m_renderer = GetComponent<engine::MeshRenderer>();
}

void MaterialReplacementByViewDistance::Update() {
    if (m_materialsReplaced) return;
    const engine::Camera* const camera = engine::Camera::main();
    engine::MeshRenderer* const renderer = m_renderer.Get();
    if (!camera || !renderer) return;
    // This is depth along the camera's forward axis, not straight-line distance: with an unscaled
    // camera, an object 10 ahead and 40 to the side has depth 10 and passes the default limit of
    // 30.
    const float depth = camera->transform().InverseTransformPoint(transform().position()).z;
    if (depth < 0.0f || depth > m_replaceMaxDistance) return;
    Replace(*renderer);
    m_materialsReplaced = true;
}

void MaterialReplacementByViewDistance::Replace(engine::MeshRenderer& renderer) {
    std::vector<engine::Ref<engine::Material>> slots = renderer.sharedMaterials;
    if (m_replaceMaterials.size() < slots.size()) {
        engine::Log::Warning(engine::FormatText(
            kShortList, {gameObject().name(), std::to_string(m_replaceMaterials.size()), std::to_string(slots.size())}));
    }
    // Both bounds matter: with 2 replacements for 3 slots, slots 0 and 1 change and slot 2 keeps
    // its material, while surplus replacements are ignored.
    for (std::size_t i = 0; i < slots.size() && i < m_replaceMaterials.size(); ++i) slots[i] = m_replaceMaterials[i];
    renderer.sharedMaterials = std::move(slots);
}
