/*
 * Keeps one framebuffer for each render texture id and rebuilds it when the texture's shape
 * changes. Bind finds or adds the entry, compares its size and depth flag with the texture, and
 * runs Free and Allocate on a mismatch before binding. Texture hands out the colour attachment for
 * sampling, and Prune drops entries whose life token has expired.
 */
#include "engine/rendering/gl/gl_render_targets.h"

#include <algorithm>
#include <utility>

#include "engine/rendering/gl/gl_program.h"

namespace engine {

GlRenderTargets::~GlRenderTargets() {
    for (Target& target : m_targets) Free(target);
}

void GlRenderTargets::Bind(const RenderTexture& texture, const int textureId) {
    auto found = std::find_if(m_targets.begin(), m_targets.end(),
                              [textureId](const Target& target) { return target.textureId == textureId; });
    if (found == m_targets.end()) {
        Target made;
        made.textureId = textureId;
        made.life = texture.Liveness();
        m_targets.push_back(std::move(made));
        found = m_targets.end() - 1;
    }
    Target& target = *found;
    const bool depth = texture.depth() > 0;
    // A new entry has framebuffer 0 and so always allocates. Dropping depth at an unchanged size
    // also rebuilds, because the attachments differ.
    if (target.framebuffer == 0 || target.width != texture.width() || target.height != texture.height() ||
        target.depth != depth) {
        Free(target);
        // Stored before Allocate, which sizes both attachments from the entry.
        target.width = texture.width();
        target.height = texture.height();
        target.depth = depth;
        Allocate(target);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
}

// A rebuild deletes the old colour texture, so look the name up for each use instead of keeping
// it.
GLuint GlRenderTargets::Texture(const int textureId) const {
    for (const Target& target : m_targets) {
        if (target.textureId == textureId) return target.color;
    }
    return 0;
}

void GlRenderTargets::Prune() {
    for (auto it = m_targets.begin(); it != m_targets.end();) {
        if (!it->life.expired()) {
            ++it;
            continue;
        }
        Free(*it);
        // Target has no destructor that frees GL objects, hence the Free before the erase; erase
        // returns the next entry to visit.
        it = m_targets.erase(it);
    }
}

// Expects an entry whose GL names are 0, as Free leaves them; other names would be overwritten and
// lost. The new framebuffer is left bound.
void GlRenderTargets::Allocate(Target& target) {
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    if (target.depth) {
        glGenRenderbuffers(1, &target.depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthBuffer);
    }
    CheckGlErrors("render target");
}

void GlRenderTargets::Free(Target& target) {
    // GL ignores the name 0 in deletes, so an entry without a depth buffer needs no special case.
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.color);
    glDeleteRenderbuffers(1, &target.depthBuffer);
    target.framebuffer = target.color = target.depthBuffer = 0;
}

}  // namespace engine
