#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/events/id.h"
#include "run/rules/revive_type.h"
#include "run/sound/action_hook.h"
#include "run/sound/sound_anim_alternative.h"

class Collectable;

namespace ZK2::Sound {

// The sound component of a runner: it hears the character, collision, collectable and game-state
// events and plays the runner's jump, side-move, crouch, collision, footstep, revive and
// power-punch sounds on its own sources, by sound id from its own working copy of a sound
// database. Boards and boots play their own sounds instead through the public hooks. It lives on
// the rig's object, where the run animations' footstep events call PlayStep. Without a sound
// manager it removes itself.
class SoundCharacter : public engine::Component {
    ENGINE_COMPONENT_NAMED(SoundCharacter, "ZK2.Sound.SoundCharacter")
public:
    static void Describe(engine::TypeBuilder<SoundCharacter>& type);

    // While a hook holds a handler, its event calls the hook instead of the runner's sound.
    ActionHook onStep;
    ActionHook onSideCollision;
    ActionHook onFrontCollision;
    ActionHook onJump;
    ActionHook onCrouch;
    ActionHook onMoveSide;

    Tovo::DAO::SoundDataBase* soundDatabase() const { return m_soundDatabase.get(); }
    // Every record of `db` replaces the clip path of the working record with its id (appended
    // when missing). Nothing for null.
    void ReplaceSoundDataBase(const Tovo::DAO::SoundDataBase* db);
    static void ReplaceAudioClip(Tovo::DAO::SoundDataBase& target, const Tovo::DAO::SoundData& record);
    // A fresh copy of the default database, then ReplaceSoundDataBase(db).
    void ReplaceDefaultSoundDataBase(const Tovo::DAO::SoundDataBase* db);

    // A footstep of a clip on animator layer `layer`; steps of a layer under a full one are
    // ignored.
    void PlayStep(int layer);
    // Marks the runner as airborne (a handler offered for a spring pickup).
    void JumpSpring(Collectable* collectable);
    // Plays `audioclip` once on `toDisable` (looping off), waits until it has finished, then
    // loops `audioToActive` on `toActive` when one is given. The caller starts the routine.
    engine::Routine ActiveAudioToFinish(engine::AudioSource* toDisable, engine::AudioClip* audioclip,
                                        engine::AudioSource* toActive, engine::AudioClip* audioToActive);

    void OnGamePausedEvent();
    void OnGameResumedEvent();
    void FrontCollisionEvent(const engine::Collision& collision);
    void SideCollisionEvent(const engine::Collision& collision);
    void MoveLeftEvent();
    void MoveRightEvent();
    void CrouchEvent();
    void JumpEvent();
    void Grounded(engine::GameObject* floor);
    void OnPlatformChanged(engine::GameObject* floor);
    void Revive(ReviveType reviveType);
    void BoomerangCollected(Collectable* collectable);

    void Awake() override;
    void OnDestroy() override;

private:
    // Subscribes (true) or unsubscribes every handler of the event table.
    void Listen(bool subscribe);
    void PlaySoundCrouch();
    void PlayMoveSide();
    // One shot of the working copy's clip of that id; nothing without a source or a clip.
    void PlayOn(engine::AudioSource* source, ID soundId) const;
    // The volume of the sources that pause silences (not the jump and power-punch ones).
    void SetPausableVolume(float volume) const;
    bool IsLayerFull(int layer) const;

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<Tovo::DAO::SoundDataBase> m_defaultSoundDatabase;
    std::unique_ptr<Tovo::DAO::SoundDataBase> m_soundDatabase;
    engine::Ref<engine::AudioSource> m_asMoveSide;
    engine::Ref<engine::AudioSource> m_asJump;
    engine::Ref<engine::AudioSource> m_asCrouch;
    SoundAnimAlternative m_alternativeCrouch;
    engine::Ref<engine::AudioSource> m_asCollision;
    engine::Ref<engine::AudioSource> m_asSteps;
    engine::Ref<engine::AudioSource> m_asBoomerang;
    engine::Ref<engine::AudioSource> m_asRevive;
    bool m_isCrouch = false;
    bool m_isGrounded = true;
    engine::Ref<engine::GameObject> m_actualFloor;
    int m_currentStep = 0;
    int m_currentSewerStep = 0;
    bool m_subscribed = false;
};

}  // namespace ZK2::Sound
