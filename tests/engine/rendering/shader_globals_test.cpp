/*
 * Sets global shader vectors by name and by id, and checks that each world keeps its own values
 * while the static calls reach the world that is current.
 */
#include "engine/rendering/shader_globals.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"

namespace {

using engine::Shader;

TEST(ShaderGlobals, VectorsAreKeptPerWorldByNameOrId) {
    engine::World first;
    EXPECT_EQ(Shader::GetGlobalVector("_curveAxis"), glm::vec4(0.0f)) << "unset";
    Shader::SetGlobalVector("_curveAxis", {0.1f, -0.2f, 0.0f, 0.0f});
    const std::int32_t id = Shader::PropertyToID("_curveAxis");
    EXPECT_EQ(id, Shader::PropertyToID("_curveAxis"));
    // Names are case-sensitive: a different letter case gives a different id.
    EXPECT_NE(id, Shader::PropertyToID("_curveaxis"));
    EXPECT_EQ(Shader::GetGlobalVector(id), glm::vec4(0.1f, -0.2f, 0.0f, 0.0f));
    Shader::SetGlobalVector(id, glm::vec4(1.0f));
    EXPECT_EQ(first.rendering().shaderGlobals().GetVector(id), glm::vec4(1.0f)) << "set again, not added";
    {
        engine::World second;
        // Makes the second world current until the block ends. The id stays valid there, but the
        // value set in the first world is not seen.
        const engine::World::Scope scope(second);
        EXPECT_EQ(Shader::GetGlobalVector(id), glm::vec4(0.0f)) << "another world has its own";
    }
    EXPECT_EQ(first.rendering().shaderGlobals().GetVector(id), glm::vec4(1.0f));
}

}  // namespace
