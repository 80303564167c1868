#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class GameObject;
}

// The in-game video-ad board of an outside vendor: shown only while the remote switch
// "sayollo_enable" is on, and its video kept from showing mirrored under a mirrored parent.
class SayolloConfig : public engine::Component {
    ENGINE_COMPONENT(SayolloConfig)

public:
    void SetVideoPlayer(engine::GameObject* videoPlayer) { m_videoPlayer = videoPlayer; }
    void SetPivotRotate(bool pivotRotate) { m_pivot_rotate = pivotRotate; }

    void Start() override;

    static void Describe(engine::TypeBuilder<SayolloConfig>& type);

private:
    // Flips the video along x when the parent is mirrored and the video is not flipped yet.
    void UnmirrorVideo() const;

    engine::Ref<engine::GameObject> m_videoPlayer;
    bool m_pivot_rotate = true;
};
