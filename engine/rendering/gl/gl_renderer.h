#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/rendering/gl/font_atlas.h"
#include "engine/rendering/gl/gl_assets.h"
#include "engine/rendering/gl/gl_pixel_textures.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/gl/gl_render_targets.h"
#include "engine/rendering/mesh_data.h"
#include "engine/rendering/render_asset_ids.h"
#include "engine/rendering/scene_draw_list.h"
#include "engine/rendering/ui_draw_list.h"

namespace engine {

class World;

// Draws a world into its own frame target: its cameras' passes (clear, opaque batches,
// transparent batches, world-space canvases; cameras with a target texture into that texture's
// framebuffer, first), then the screen-space canvases on top. The
// target stays readable after the frame is shown (screenshots). Needs a current GL 3.3 core
// context for its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool valid() const { return m_scene.valid() && m_ui.valid(); }
    void Render(const World& world, int width, int height);
    // Copies the frame to the window's framebuffer and leaves that bound.
    void Present(int width, int height) const;
    // The frame last drawn, RGBA rows from the top.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;
    // Answers the target's pending read-backs with what its bound framebuffer holds now.
    void AnswerReadBacks(const RenderTexture& target) const;

    // Draw calls of the last frame.
    int drawCalls() const { return m_drawCalls; }
    const SceneDrawList& sceneList() const { return m_sceneList; }
    const UiDrawList& uiList() const { return m_uiList; }

private:
    void DrawPass(const CameraPass& pass);
    // A run-time mesh: streamed whole, its vertex colours times the instance's colour.
    void DrawDynamic(const DrawBatch& batch);
    void DrawUi(const glm::mat4& matrix, bool worldSpace);
    void UploadUi();
    void EnsureTarget(int width, int height);
    // A render target's colour texture, else a pixel texture's, else the asset texture of that id.
    GLuint TextureOf(int id);

    RenderAssetIds m_ids;
    SceneDrawList m_sceneList{m_ids};
    UiDrawList m_uiList{m_ids};
    GlAssets m_assets{m_ids};
    GlRenderTargets m_targets;
    GlPixelTextures m_pixelTextures;
    FontAtlas m_font{FontAtlas::kDefaultFont};
    GlProgram m_scene;
    GlProgram m_ui;
    GLuint m_instanceBuffer = 0;
    GLuint m_dynamicVao = 0;
    GLuint m_dynamicVertexBuffer = 0;
    GLuint m_dynamicColorBuffer = 0;
    GLuint m_dynamicIndexBuffer = 0;
    std::vector<MeshVertex> m_dynamicVertices;  // reused by every run-time mesh
    std::vector<Color> m_dynamicColors;
    GLuint m_uiVao = 0;
    GLuint m_uiVertexBuffer = 0;
    GLuint m_uiIndexBuffer = 0;
    GLuint m_fontTexture = 0;
    GLuint m_framebuffer = 0;
    GLuint m_colorBuffer = 0;
    GLuint m_depthBuffer = 0;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    int m_drawCalls = 0;
    glm::vec2 m_bend{0.0f};  // this frame's vertex bend
};

}  // namespace engine
