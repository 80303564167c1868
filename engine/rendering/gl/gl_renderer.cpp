/*
 * Draws a world into an offscreen framebuffer, which Present then copies to the window and
 * ReadPixels copies to memory. Render builds the scene and UI lists first, uploads their data,
 * then runs each camera pass into the frame or a render texture, with world-space UI after the
 * pass's meshes and screen-space UI last. DrawPass and DrawUi share GL state such as scissor,
 * depth mask and blending, so each puts back what the next one relies on. Textures are looked up
 * by id at draw time, which lets UI show what an earlier pass rendered.
 */
#include "engine/rendering/gl/gl_renderer.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/world.h"
#include "engine/rendering/camera_render_system.h"
#include "engine/rendering/gl/gl_shaders.h"
#include "engine/rendering/render_settings.h"
#include "engine/rendering/shader_globals.h"
#include "engine/rendering/texture_2d.h"

namespace engine {

namespace {

// The global shader vector the curved world sets: x bends sideways, y downwards.
const std::int32_t kCurveAxisId = ShaderGlobals::PropertyToID("_curveAxis");

void SetVec3(const GLint location, const Color& color) { glUniform3f(location, color.r, color.g, color.b); }

// Points attributes 3 to 7 of the bound vertex array at the instance data: a matrix fills four
// locations, 3 to 6, one column each, and the colour takes 7. The first instance is chosen by byte
// offset because the draw call used here has no parameter for it; firstInstance 10 starts ten
// DrawInstance strides in.
void BindInstances(const GLuint buffer, const int firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
    const std::size_t base = static_cast<std::size_t>(firstInstance) * sizeof(DrawInstance);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(DrawInstance, model) + column * sizeof(glm::vec4)));
        // Divisor 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(DrawInstance, color)));
    glVertexAttribDivisor(7, 1);
}

// Replaces the whole contents of a buffer and leaves it bound. For the index target the bind is
// recorded in the current vertex array, so the right one must be bound first.
template <class T>
void Stream(const GLenum target, const GLuint buffer, std::span<const T> data) {
    glBindBuffer(target, buffer);
    // Orphan the old storage so the driver need not wait for last frame's draws.
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), nullptr, GL_STREAM_DRAW);
    if (!data.empty()) glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size_bytes()), data.data());
}

}  // namespace

GlRenderer::GlRenderer()
    : m_scene("scene", gl_shaders::kSceneVertex, gl_shaders::kSceneFragment),
      m_ui("ui", gl_shaders::kUiVertex, gl_shaders::kUiFragment) {
    glGenBuffers(1, &m_instanceBuffer);
    glGenVertexArrays(1, &m_dynamicVao);
    glBindVertexArray(m_dynamicVao);
    glGenBuffers(1, &m_dynamicVertexBuffer);
    glGenBuffers(1, &m_dynamicColorBuffer);
    glGenBuffers(1, &m_dynamicIndexBuffer);
    // An attribute pointer keeps the array buffer bound at the time of the call, so the vertex
    // buffer is bound for attributes 0 to 2 and the colour buffer for 7.
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_dynamicIndexBuffer);
    GlAssets::BindMeshVertexLayout();
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicColorBuffer);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(Color)), nullptr);
    glVertexAttribDivisor(7, 0);
    glBindVertexArray(0);
    glGenVertexArrays(1, &m_uiVao);
    glBindVertexArray(m_uiVao);
    glGenBuffers(1, &m_uiVertexBuffer);
    glGenBuffers(1, &m_uiIndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_uiVertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_uiIndexBuffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // UI vertices use their own meaning for the locations: 1 is the uv and 2 the colour, unlike
    // the mesh layout.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // Holds no defined texels yet; the font atlas starts dirty, so the first UploadUi fills it.
    m_fontTexture = GlAssets::CreateAlphaTexture(FontAtlas::kSize, FontAtlas::kSize);
    CheckGlErrors("setup");
}

GlRenderer::~GlRenderer() {
    // These three are still 0 if no frame was ever drawn, which GL ignores. The context must be
    // current here, and also afterwards while the members free their own GL objects.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_colorBuffer);
    glDeleteRenderbuffers(1, &m_depthBuffer);
    glDeleteTextures(1, &m_fontTexture);
    glDeleteBuffers(1, &m_uiIndexBuffer);
    glDeleteBuffers(1, &m_uiVertexBuffer);
    glDeleteVertexArrays(1, &m_uiVao);
    glDeleteBuffers(1, &m_dynamicIndexBuffer);
    glDeleteBuffers(1, &m_dynamicColorBuffer);
    glDeleteBuffers(1, &m_dynamicVertexBuffer);
    glDeleteVertexArrays(1, &m_dynamicVao);
    glDeleteBuffers(1, &m_instanceBuffer);
}

// Leaves the finished frame in m_framebuffer; nothing reaches the window until Present. With a
// zero or negative size the previous frame stays as it was.
void GlRenderer::Render(const World& world, const int width, const int height) {
    m_drawCalls = 0;
    m_bend = glm::vec2(world.rendering().shaderGlobals().GetVector(kCurveAxisId));
    if (width <= 0 || height <= 0) return;  // minimised
    EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    m_sceneList.Build(world, width, height);
    // Handed the font, so it runs before UploadUi, which sends newly rasterised glyphs to the GPU.
    m_uiList.Build(world, &m_font);
    Stream(GL_ARRAY_BUFFER, m_instanceBuffer, m_sceneList.instances());
    UploadUi();

    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    m_targets.Prune();
    const auto passes = m_sceneList.passes();
    // When no camera draws to the frame itself, no pass would clear it and the last frame would
    // show behind the screen-space UI. An empty pass list counts as such a case.
    if (std::none_of(passes.begin(), passes.end(), [](const CameraPass& pass) { return pass.target == nullptr; })) {
        glViewport(0, 0, width, height);
        glScissor(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraPass& pass : passes) {
        if (pass.target) m_targets.Bind(*pass.target, pass.targetTexture);
        else glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        DrawPass(pass);
        CheckGlErrors("scene");
        // Drawn while the pass's depth buffer is still bound, so scene geometry can hide it.
        DrawUi(pass.projection * pass.view, true);
        CheckGlErrors("world-space UI");
        // The read-back takes whichever framebuffer is bound, so it must come before the next pass
        // binds another, and after the UI so that the UI is included.
        if (pass.target && pass.target->pixelsRequested()) AnswerReadBacks(*pass.target);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, width, height);
    // Maps one unit to one pixel with the origin at the bottom left, matching the scissor
    // rectangles. At width 800, x = 400 falls in the middle.
    DrawUi(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1000.0f, 1000.0f), false);
    // A blit obeys the scissor test, so Present would otherwise copy only the last clip rectangle.
    glDisable(GL_SCISSOR_TEST);
    CheckGlErrors("screen-space UI");
}

// The GL names are made once; a size change only gives the two renderbuffers new storage. Colour
// and depth are resized together so that they keep covering the same area.
void GlRenderer::EnsureTarget(const int width, const int height) {
    if (m_framebuffer != 0 && width == m_targetWidth && height == m_targetHeight) return;
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        glGenRenderbuffers(1, &m_colorBuffer);
        glGenRenderbuffers(1, &m_depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    m_targetWidth = width;
    m_targetHeight = height;
    CheckGlErrors("frame target");
}

// Tries render targets first, then pixel textures, then the file assets. The first two answer 0
// for an id they do not hold.
GLuint GlRenderer::TextureOf(const int id) {
    const GLuint target = m_targets.Texture(id);
    if (target != 0) return target;
    const GLuint pixels = m_pixelTextures.Texture(id);
    if (pixels != 0) return pixels;
    // A render texture no camera has drawn into yet, or a pixel texture never applied, shows
    // plain white, never a file.
    const std::string& path = m_ids.TexturePath(id);
    const bool generated = path.starts_with(RenderTexture::kKeyPrefix) || path.starts_with(Texture2D::kKeyPrefix);
    return m_assets.Texture(generated ? 0 : id);
}

// Copies pixel for pixel without scaling, so pass the size last given to Render. The window's
// framebuffer is left bound.
void GlRenderer::Present(const int width, const int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    CheckGlErrors("present");
}

void GlRenderer::DrawPass(const CameraPass& pass) {
    const Rect& v = pass.viewport;
    const auto x = static_cast<GLint>(v.x), y = static_cast<GLint>(v.y);
    const auto w = static_cast<GLsizei>(v.width), h = static_cast<GLsizei>(v.height);
    glViewport(x, y, w, h);
    // Clears ignore the viewport but obey the scissor, so this keeps a camera that covers part of
    // the target from wiping the rest.
    glScissor(x, y, w, h);
    // Depth clears have no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    if (pass.clearFlags == CameraClearFlags::SolidColor || pass.clearFlags == CameraClearFlags::Skybox) {
        // With fog on, a Skybox camera clears to the fog colour, so distant fogged meshes blend
        // into it; SolidColor keeps its own background. Other flags than the three handled here
        // clear nothing and draw over what is there.
        const Color& c = RenderSettings::fog() && pass.clearFlags == CameraClearFlags::Skybox ? RenderSettings::fogColor()
                                                                                               : pass.background;
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Placed after the clear, so a camera that sees nothing still wipes its area.
    if (!m_scene.valid() || pass.batchCount == 0) return;

    const GLuint program = m_scene.id();
    glUseProgram(program);
    glUniformMatrix4fv(m_scene.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(pass.view));
    glUniformMatrix4fv(m_scene.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(pass.projection));
    glUniform2f(m_scene.Uniform("uBend"), m_bend.x, m_bend.y);
    const glm::vec3 sun = glm::normalize(RenderSettings::sunDirection());
    glUniform3f(m_scene.Uniform("uSunDirection"), sun.x, sun.y, sun.z);
    SetVec3(m_scene.Uniform("uSunColor"), RenderSettings::sunColor());
    SetVec3(m_scene.Uniform("uAmbient"), RenderSettings::ambientLight());
    // Sends 0 whenever fog is off, whatever mode is set.
    glUniform1i(m_scene.Uniform("uFogMode"), RenderSettings::fog() ? static_cast<int>(RenderSettings::fogMode()) : 0);
    SetVec3(m_scene.Uniform("uFogColor"), RenderSettings::fogColor());
    glUniform3f(m_scene.Uniform("uFog"), RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                RenderSettings::fogDensity());
    glUniform1i(m_scene.Uniform("uTexture"), 0);
    const GLint placeholder = m_scene.Uniform("uPlaceholder");
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    const auto batches = m_sceneList.batches().subspan(static_cast<std::size_t>(pass.firstBatch),
                                                        static_cast<std::size_t>(pass.batchCount));
    for (const DrawBatch& batch : batches) {
        if (batch.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Transparent batches are still tested against depth but do not write it, so they
            // cannot hide what is drawn after them.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        // The lookup may upload and bind a new texture; it finishes before this bind, so the right
        // one ends up bound.
        glBindTexture(GL_TEXTURE_2D, m_assets.Texture(batch.texture));
        if (batch.dynamicMesh) {
            glUniform1i(placeholder, 0);
            DrawDynamic(batch);
            continue;
        }
        // The lookup may upload the mesh and unbind its vertex array, so it comes before the bind
        // below.
        const GlMesh& mesh = m_assets.Mesh(batch.mesh);
        glUniform1i(placeholder, mesh.placeholder ? 1 : 0);
        glBindVertexArray(mesh.vao);
        // Repeated for each batch, because the offset of the first instance is stored in the
        // mesh's own vertex array.
        BindInstances(m_instanceBuffer, batch.firstInstance);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.instanceCount);
        ++m_drawCalls;
    }
    glBindVertexArray(0);
    // The last batch may have been transparent; depth writes go back on for the next clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Rebuilds a CPU mesh's vertices on every draw, streams them and draws one instance. The program,
// texture and blend state come from DrawPass. The staging vectors are members, so their memory is
// reused between draws.
void GlRenderer::DrawDynamic(const DrawBatch& batch) {
    const Mesh& mesh = *batch.dynamicMesh;
    const Color tint = m_sceneList.instances()[static_cast<std::size_t>(batch.firstInstance)].color;
    const std::size_t count = mesh.vertices().size();
    m_dynamicVertices.resize(count);
    m_dynamicColors.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The uv and colour lists may be shorter than the vertex list; missing entries become (0,
        // 0) and white.
        const glm::vec2 uv = i < mesh.uv().size() ? mesh.uv()[i] : glm::vec2(0.0f);
        m_dynamicVertices[i] = {mesh.vertices()[i], {0.0f, 0.0f, -1.0f}, uv};
        const Color c = i < mesh.colors().size() ? mesh.colors()[i] : Color::white();
        // Attribute 7 carries vertex colours here and cannot also carry the instance colour, so
        // the two are multiplied on the CPU: 0.5 with a tint of 0.5 gives 0.25.
        m_dynamicColors[i] = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    // Bound before the streams so that the index buffer bind lands in this vertex array.
    glBindVertexArray(m_dynamicVao);
    Stream(GL_ARRAY_BUFFER, m_dynamicVertexBuffer, std::span<const MeshVertex>(m_dynamicVertices));
    Stream(GL_ARRAY_BUFFER, m_dynamicColorBuffer, std::span<const Color>(m_dynamicColors));
    Stream(GL_ELEMENT_ARRAY_BUFFER, m_dynamicIndexBuffer, std::span<const std::uint32_t>(mesh.triangles()));
    // Wanted for the model matrix in 3 to 6; it also redirects attribute 7, which is undone next.
    BindInstances(m_instanceBuffer, batch.firstInstance);
    // The colours come per vertex: attribute 7 back on the vertex colour buffer.
    glBindBuffer(GL_ARRAY_BUFFER, m_dynamicColorBuffer);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(sizeof(Color)), nullptr);
    glVertexAttribDivisor(7, 0);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles().size()), GL_UNSIGNED_INT, nullptr, 1);
    ++m_drawCalls;
}

// Sends the frame's UI geometry, changed pixel textures and new glyphs to the GPU once, ahead of
// all the passes that draw from them.
void GlRenderer::UploadUi() {
    glBindVertexArray(m_uiVao);
    Stream(GL_ARRAY_BUFFER, m_uiVertexBuffer, m_uiList.vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, m_uiIndexBuffer, m_uiList.indices());
    glBindVertexArray(0);
    // Runs before the syncs so that entries of dead textures are gone when ids are matched.
    m_pixelTextures.Prune();
    for (const UiDrawList::PixelTexture& entry : m_uiList.pixelTextures()) {
        m_pixelTextures.Sync(*entry.texture, entry.textureId);
    }
    // Uploads the whole atlas even for a single new glyph; TakeDirty clears the flag, so a frame
    // without new glyphs skips it.
    if (m_font.TakeDirty()) GlAssets::UpdateAlphaTexture(m_fontTexture, FontAtlas::kSize, FontAtlas::kSize, m_font.pixels());
}

// Draws the batches of one kind, world-space or screen-space, in list order. Both kinds share one
// vertex and index buffer, so Render calls this once for every pass and once more for the screen.
void GlRenderer::DrawUi(const glm::mat4& matrix, const bool worldSpace) {
    if (!m_ui.valid()) return;
    const auto batches = m_uiList.batches();
    if (std::none_of(batches.begin(), batches.end(), [worldSpace](const UiBatch& b) { return b.worldSpace == worldSpace; })) {
        return;
    }
    GLint viewport[4] = {};
    // The caller's viewport serves as the scissor for unclipped batches; without resetting to it
    // they would inherit the clip of the batch before.
    glGetIntegerv(GL_VIEWPORT, viewport);
    glUseProgram(m_ui.id());
    glUniformMatrix4fv(m_ui.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(m_ui.Uniform("uTexture"), 0);
    const GLint coverage = m_ui.Uniform("uCoverage");
    const GLint grayscale = m_ui.Uniform("uGrayscale");
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Only world-space UI is tested against the scene's depth. Neither kind writes depth, so
    // batches layer by draw order.
    worldSpace ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glBindVertexArray(m_uiVao);
    for (const UiBatch& batch : batches) {
        if (batch.worldSpace != worldSpace || batch.indexCount == 0) continue;
        if (batch.clipped) {
            glScissor(static_cast<GLint>(batch.clip.x), static_cast<GLint>(batch.clip.y),
                      static_cast<GLsizei>(std::max(0.0f, batch.clip.width)),
                      static_cast<GLsizei>(std::max(0.0f, batch.clip.height)));
        } else {
            glScissor(viewport[0], viewport[1], viewport[2], viewport[3]);
        }
        const bool text = batch.texture == UiBatch::kGlyphAtlas;
        // The atlas has one channel, unlike the RGBA textures, so the shader is told which kind it
        // samples.
        glUniform1i(coverage, text ? 1 : 0);
        glUniform1f(grayscale, batch.grayscale);
        glBindTexture(GL_TEXTURE_2D, text ? m_fontTexture : TextureOf(batch.texture));
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++m_drawCalls;
    }
    glBindVertexArray(0);
    // Restored because the next pass or frame clears depth, which needs writes on.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The target's framebuffer must already be bound. glReadPixels waits until the GPU has finished
// drawing, so this runs only when pixels were requested.
void GlRenderer::AnswerReadBacks(const RenderTexture& target) const {
    const int width = target.width();
    const int height = target.height();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    CheckGlErrors("read back");
    std::vector<Color> pixels(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Bytes become fractions of 1: 255 gives 1.0 and 51 gives 0.2. Rows stay in GL's order,
        // bottom row first.
        pixels[i] = Color{rgba[i * 4] / 255.0f, rgba[i * 4 + 1] / 255.0f, rgba[i * 4 + 2] / 255.0f, rgba[i * 4 + 3] / 255.0f};
    }
    target.AnswerPixels(pixels);
}

// Reads the last rendered frame into rgba, resized to fit, with the top row first. The size should
// not exceed that of the last Render, since pixels outside the framebuffer are undefined.
void GlRenderer::ReadPixels(const int width, const int height, std::vector<std::uint8_t>& rgba) const {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y) {
        // GL delivers the bottom row first, so with height 3 row 0 is written to row 2 and row 2
        // to row 0.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
    }
    CheckGlErrors("read pixels");
}

}  // namespace engine
