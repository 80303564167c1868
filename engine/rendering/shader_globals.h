#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

class World;

// The global shader properties of one world: named vectors every shader of the world can read
// (the window backend reads "_curveAxis" as its vertex bend). A name's id is a fixed hash of
// the name, the same in every world and every run.
class ShaderGlobals {
public:
    static std::int32_t PropertyToID(std::string_view name);

    void SetVector(std::int32_t id, const glm::vec4& value);
    // Unset vectors read as zero.
    glm::vec4 GetVector(std::int32_t id) const;

private:
    std::vector<std::pair<std::int32_t, glm::vec4>> m_vectors;
};

// The current world's global shader properties, in the form the game calls them.
class Shader {
public:
    static std::int32_t PropertyToID(std::string_view name) { return ShaderGlobals::PropertyToID(name); }
    static void SetGlobalVector(std::int32_t id, const glm::vec4& value);
    static void SetGlobalVector(std::string_view name, const glm::vec4& value) { SetGlobalVector(PropertyToID(name), value); }
    static glm::vec4 GetGlobalVector(std::int32_t id);
    static glm::vec4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
};

}  // namespace engine
