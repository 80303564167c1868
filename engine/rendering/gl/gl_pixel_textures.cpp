/*
 * Mirrors CPU pixel textures into GL textures, using a revision number to skip needless uploads.
 * Sync finds or adds the entry of an id and calls Upload only when the applied revision differs
 * from the one stored there. Texture then looks the GL name up by the same id. Each entry also
 * holds a life token, and Prune uses it to free entries whose source object has gone.
 */
#include "engine/rendering/gl/gl_pixel_textures.h"

#include <algorithm>
#include <utility>

namespace engine {

GlPixelTextures::~GlPixelTextures() {
    for (const Entry& entry : m_entries) {
        if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
    }
}

void GlPixelTextures::Sync(const Texture2D& texture, const int textureId) {
    // Revision 0 means never applied. A new entry also starts at 0, so past this check its first
    // Sync always uploads.
    if (texture.appliedRevision() == 0) return;
    auto found = std::find_if(m_entries.begin(), m_entries.end(),
                              [textureId](const Entry& entry) { return entry.textureId == textureId; });
    if (found == m_entries.end()) {
        Entry made;
        made.textureId = textureId;
        made.life = texture.Liveness();
        m_entries.push_back(std::move(made));
        found = m_entries.end() - 1;
    }
    if (found->revision != texture.appliedRevision()) Upload(texture, *found);
}

GLuint GlPixelTextures::Texture(const int textureId) const {
    for (const Entry& entry : m_entries) {
        if (entry.textureId == textureId) return entry.texture;
    }
    return 0;
}

void GlPixelTextures::Prune() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->life.expired()) {
            ++it;
            continue;
        }
        // An entry holds a bare GL name and frees nothing itself, so the name is deleted before
        // the erase.
        if (it->texture != 0) glDeleteTextures(1, &it->texture);
        it = m_entries.erase(it);
    }
}

// Converts the colours to four bytes per pixel, then refills or remakes the GL texture and records
// the revision.
void GlPixelTextures::Upload(const Texture2D& texture, Entry& entry) {
    const auto pixels = texture.GetPixels();
    m_rgba.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Color32 c = pixels[i].ToColor32();
        m_rgba[i * 4] = c.r;
        m_rgba[i * 4 + 1] = c.g;
        m_rgba[i * 4 + 2] = c.b;
        m_rgba[i * 4 + 3] = c.a;
    }
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    // Rows go up from the bottom in both the pixels and GL, so v = 0 is the bottom edge.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Refilling needs storage of the same size. Going from 64x64 to 128x64 takes the other branch,
    // which reallocates under the same GL name.
    if (entry.width == texture.width() && entry.height == texture.height()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    } else {
        entry.width = texture.width();
        entry.height = texture.height();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    }
    entry.revision = texture.appliedRevision();
}

}  // namespace engine
