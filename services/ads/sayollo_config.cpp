/*
 * Switches the component's own object on or off from a remote flag at start and, when it stays on,
 * flips the video back if its parent is mirrored.
 */
#include "services/ads/sayollo_config.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "platform/remote_config/remote_config_reads.h"

namespace {
constexpr std::string_view kEnableKey = "sayollo_enable";
}  // namespace

void SayolloConfig::Describe(engine::TypeBuilder<SayolloConfig>& type) {
    type.Field("m_videoPlayer", &SayolloConfig::m_videoPlayer).Field("m_pivot_rotate", &SayolloConfig::m_pivot_rotate);
}

void SayolloConfig::Start() {
    const bool enabled = platform::RemoteConfigReads::GetValueBool(kEnableKey);
    gameObject().SetActive(enabled);
    if (enabled && m_pivot_rotate) UnmirrorVideo();
}

void SayolloConfig::UnmirrorVideo() const {
    const engine::Transform* const parent = gameObject().transform().parent();
    engine::GameObject* const video = m_videoPlayer.Get();
    if (!parent || !video) return;
    const glm::vec3 parentScale = parent->localScale();
    // An odd number of negative axes mirrors: (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1 and
    // counts as unmirrored.
    const bool mirrored = parentScale.x * parentScale.y * parentScale.z < 0.0f;
    glm::vec3 videoScale = video->transform().localScale();
    // A negative x means the video is flipped already, so a second call changes nothing.
    if (!mirrored || videoScale.x <= 0.0f) return;
    videoScale.x = -videoScale.x;
    video->transform().SetLocalScale(videoScale);
}
