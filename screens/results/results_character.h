#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/keys/character_type.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class ZorvikCharacter;

// The run's character posed on a results screen's stand: made far from the track, still (motor
// off, body kinematic), and one frame later animated and moved onto the stand.
class ResultsCharacter {
public:
    enum class Pose { None, Sad, Record };

    // The runner of the run's trial set with that set's parts when the rules tried one, else the
    // runner of `character`; the routine runs on `owner`. Nothing (logged) without a template.
    void Create(engine::Component& owner, engine::GameObject* stand, CharacterType character, Pose pose);
    void Destroy();
    ZorvikCharacter* character() const { return m_character.Get(); }

private:
    static engine::Routine PoseNextFrame(engine::Ref<ZorvikCharacter> runner, engine::Ref<engine::GameObject> stand,
                                         Pose pose);

    engine::Ref<ZorvikCharacter> m_character;
};
