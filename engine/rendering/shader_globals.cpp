/*
 * Keeps global vectors as an unsorted list of id and value pairs, searched from the front. Names
 * become ids by hashing, and the static Shader calls forward to the current world's table.
 */
#include "engine/rendering/shader_globals.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace engine {

std::int32_t ShaderGlobals::PropertyToID(const std::string_view name) {
    // 32-bit FNV-1a: stable across runs and worlds, no table to keep.
    std::uint32_t hash = 2166136261u;
    // The cast makes bytes above 127 hash the same whether char is signed or not; the unsigned
    // product wraps by design.
    for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

// Overwriting in place keeps one entry per id, which the lookup relies on.
void ShaderGlobals::SetVector(const std::int32_t id, const glm::vec4& value) {
    const auto found = std::find_if(m_vectors.begin(), m_vectors.end(), [id](const auto& entry) { return entry.first == id; });
    if (found != m_vectors.end()) {
        found->second = value;
    } else {
        m_vectors.emplace_back(id, value);
    }
}

glm::vec4 ShaderGlobals::GetVector(const std::int32_t id) const {
    const auto found = std::find_if(m_vectors.begin(), m_vectors.end(), [id](const auto& entry) { return entry.first == id; });
    return found != m_vectors.end() ? found->second : glm::vec4(0.0f);
}

void Shader::SetGlobalVector(const std::int32_t id, const glm::vec4& value) {
    World::Current().rendering().shaderGlobals().SetVector(id, value);
}

// Reading also works with no current world and then gives zero.
glm::vec4 Shader::GetGlobalVector(const std::int32_t id) {
    const World* const world = World::CurrentOrNull();
    return world ? world->rendering().shaderGlobals().GetVector(id) : glm::vec4(0.0f);
}

}  // namespace engine
