#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/rendering/render_texture.h"
#include "foundation/keys/character_type.h"

namespace engine {
class Component;
class GameObject;
namespace ui {
class RawImage;
}
}  // namespace engine
class ZorvikCharacter;

// The run's character posed on a results screen's stand: made far from the track, still (motor
// off, body kinematic), and one frame later animated and moved onto the stand. A stand that is a
// raw image with a camera below it shows the character through that camera while it is posed; the
// image is clear otherwise.
class ResultsCharacter {
public:
    enum class Pose { None, Sad, Record };

    // The runner of the run's trial set with that set's parts when the rules tried one, else the
    // runner of `character`; the routine runs on `owner`. Nothing (logged) without a template.
    void Create(engine::Component& owner, engine::GameObject* stand, CharacterType character, Pose pose);
    void Destroy();
    ZorvikCharacter* character() const { return m_character.Get(); }

private:
    void ShowThroughStandCamera(engine::GameObject* stand);

    static engine::Routine PoseNextFrame(engine::Ref<ZorvikCharacter> runner, engine::Ref<engine::GameObject> stand,
                                         Pose pose);

    engine::Ref<ZorvikCharacter> m_character;
    engine::Ref<engine::GameObject> m_standCamera;
    engine::Ref<engine::ui::RawImage> m_standImage;
    std::unique_ptr<engine::RenderTexture> m_standView;
};
