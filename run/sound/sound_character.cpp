/*
 * Turns messenger events and animation callbacks into one-shot sounds of the runner. Awake copies
 * the default database and then subscribes through one table; from there a handler calls its hook
 * if one is set, and otherwise picks a sound id that PlayOn looks up in the copy. Handlers also
 * share state that shapes later sounds: the grounded and deferred-crouch flags, and the floor that
 * selects the footstep pair. ActiveAudioToFinish stands apart, as a routine that works on sources
 * and clips given by its caller.
 */
#include "run/sound/sound_character.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/sound/audio_id.h"
#include "foundation/sound/sound_manager.h"
#include "run/pickups/collectable.h"
#include "run/sound/sound_texts.h"
#include "track/obstacles/coco_controller.h"

namespace ZK2::Sound {

namespace {

using Tovo::DAO::SoundData;
using Tovo::DAO::SoundDataBase;
using CharacterSounds = ZK::AudioID::Sound::Character;

// A layer counts as full only at a weight of exactly 1.
constexpr float kFullWeight = 1.0f;

// Cloned so that replaced clips stay in this runner's copy and the default keeps its own. Without
// a default the copy is empty, not null, so later replacements still have a target.
std::unique_ptr<SoundDataBase> CopyOf(const SoundDataBase* database) {
    return database ? database->Clone() : std::make_unique<SoundDataBase>();
}

// The A or B id of a step pair: the two ids are consecutive.
ID StepOf(const ID first, const int index) { return ID{first.mID() + static_cast<std::uint32_t>(index)}; }

// Two-state counters advance before they are used.
int Advance(int& counter) {
    // A counter at 0 yields 1 first, so the B sound leads: four steps give B, A, B, A.
    counter = counter == 0 ? 1 : 0;
    return counter;
}

}  // namespace

void SoundCharacter::Describe(engine::TypeBuilder<SoundCharacter>& type) {
    type.Field("m_animator", &SoundCharacter::m_animator)
        .Field("m_defaultSoundDatabase", &SoundCharacter::m_defaultSoundDatabase)
        .Field("m_asMoveSide", &SoundCharacter::m_asMoveSide)
        .Field("m_asJump", &SoundCharacter::m_asJump)
        .Field("m_asCrouch", &SoundCharacter::m_asCrouch)
        .Field("m_alternativeCrouch", &SoundCharacter::m_alternativeCrouch)
        .Field("m_asCollision", &SoundCharacter::m_asCollision)
        .Field("m_asSteps", &SoundCharacter::m_asSteps)
        .Field("m_asBoomerang", &SoundCharacter::m_asBoomerang)
        .Field("m_asRevive", &SoundCharacter::m_asRevive)
        .Method("PlayStep", &SoundCharacter::PlayStep)
        .Method("JumpSpring", &SoundCharacter::JumpSpring);
}

// ---- Lifetime -------------------------------------------------------------------------------

void SoundCharacter::Awake() {
    // Leaving here keeps m_subscribed false, so OnDestroy does not remove listeners that were
    // never added.
    if (!ZK::SoundManager::Instance()) {
        gameObject().world().Destroy(this);
        return;
    }
    m_soundDatabase = CopyOf(m_defaultSoundDatabase.Get());
    Listen(true);
}

void SoundCharacter::OnDestroy() {
    if (m_subscribed) Listen(false);
}

// One table for both directions keeps them in step: a handler added here is also removed on
// destruction, before a broadcast could reach a destroyed component. Game over and abort share the
// pause handler, so both silence the same sources.
void SoundCharacter::Listen(const bool subscribe) {
    using GameState = TovoEvent::GameStateEvents;
    using Character = TovoEvent::CharacterEvents;
    using Collision = TovoEvent::CollisionEvents;
    Messenger::SetListening(subscribe, GameState::GamePaused, Callback<>::Bind<&SoundCharacter::OnGamePausedEvent>(this));
    Messenger::SetListening(subscribe, GameState::GameResumed, Callback<>::Bind<&SoundCharacter::OnGameResumedEvent>(this));
    Messenger::SetListening(subscribe, GameState::GameOver, Callback<>::Bind<&SoundCharacter::OnGamePausedEvent>(this));
    Messenger::SetListening(subscribe, GameState::GameAborted, Callback<>::Bind<&SoundCharacter::OnGamePausedEvent>(this));
    Messenger::SetListening(subscribe, Collision::Front, Callback<engine::Collision>::Bind<&SoundCharacter::FrontCollisionEvent>(this));
    Messenger::SetListening(subscribe, Collision::Side, Callback<engine::Collision>::Bind<&SoundCharacter::SideCollisionEvent>(this));
    Messenger::SetListening(subscribe, Character::MovedLeft, Callback<>::Bind<&SoundCharacter::MoveLeftEvent>(this));
    Messenger::SetListening(subscribe, Character::MovedRight, Callback<>::Bind<&SoundCharacter::MoveRightEvent>(this));
    Messenger::SetListening(subscribe, Character::Crouched, Callback<>::Bind<&SoundCharacter::CrouchEvent>(this));
    Messenger::SetListening(subscribe, Character::Jumped, Callback<>::Bind<&SoundCharacter::JumpEvent>(this));
    Messenger::SetListening(subscribe, Character::Grounded, Callback<engine::GameObject*>::Bind<&SoundCharacter::Grounded>(this));
    Messenger::SetListening(subscribe, Character::ChangedPlatform,
          Callback<engine::GameObject*>::Bind<&SoundCharacter::OnPlatformChanged>(this));
    Messenger::SetListening(subscribe, GameState::Revive, Callback<ReviveType>::Bind<&SoundCharacter::Revive>(this));
    Messenger::SetListening(subscribe, TovoEvent::CollectableEvents::PowerPunch,
          Callback<Collectable*>::Bind<&SoundCharacter::BoomerangCollected>(this));
    m_subscribed = subscribe;
}

// ---- Databases ------------------------------------------------------------------------------

void SoundCharacter::ReplaceSoundDataBase(const SoundDataBase* db) {
    if (!db || !m_soundDatabase) return;
    for (const SoundData& record : db->data()) ReplaceAudioClip(*m_soundDatabase, record);
}

void SoundCharacter::ReplaceAudioClip(SoundDataBase& target, const SoundData& record) {
    ZK::SoundManager::ReplaceAudioClip(target, record);
}

// Starts from the default again, so earlier replacements do not pile up: after a db that changes
// id 5, one that changes only id 7 leaves id 5 at its default clip. With null the plain default
// remains.
void SoundCharacter::ReplaceDefaultSoundDataBase(const SoundDataBase* db) {
    m_soundDatabase = CopyOf(m_defaultSoundDatabase.Get());
    ReplaceSoundDataBase(db);
}

// ---- Playing --------------------------------------------------------------------------------

void SoundCharacter::PlayOn(engine::AudioSource* const source, const ID soundId) const {
    if (!source || !m_soundDatabase) return;
    source->PlayOneShot(m_soundDatabase->GetAudioClipById(soundId.mID()));
}

// Silencing works by volume alone; the sources are not stopped. No earlier volume is kept, so
// resuming sets 1, and a second pause changes nothing.
void SoundCharacter::SetPausableVolume(const float volume) const {
    for (const auto* source : {&m_asMoveSide, &m_asCrouch, &m_asCollision, &m_asSteps, &m_asRevive}) {
        if (engine::AudioSource* const playing = source->Get()) playing->SetVolume(volume);
    }
}

void SoundCharacter::OnGamePausedEvent() { SetPausableVolume(0.0f); }

void SoundCharacter::OnGameResumedEvent() { SetPausableVolume(1.0f); }

void SoundCharacter::FrontCollisionEvent(const engine::Collision& collision) {
    if (onFrontCollision.IsSet()) {
        onFrontCollision.Invoke();
        return;
    }
    const engine::GameObject* const hit = collision.gameObject.Get();
    const bool crocodile = hit && hit->GetComponent<CocoController>();
    PlayOn(m_asCollision.Get(), crocodile ? CharacterSounds::Collision::CollisionCocodrilo
                                          : CharacterSounds::Collision::CollisionFront);
}

void SoundCharacter::SideCollisionEvent(const engine::Collision&) {
    if (onSideCollision.IsSet()) {
        onSideCollision.Invoke();
        return;
    }
    PlayOn(m_asCollision.Get(), CharacterSounds::Collision::CollisionSide);
}

void SoundCharacter::PlayMoveSide() {
    if (onMoveSide.IsSet()) {
        onMoveSide.Invoke();
        return;
    }
    PlayOn(m_asMoveSide.Get(), CharacterSounds::MoveSide);
}

void SoundCharacter::MoveLeftEvent() { PlayMoveSide(); }

void SoundCharacter::MoveRightEvent() { PlayMoveSide(); }

void SoundCharacter::CrouchEvent() {
    // In the air the crouch sound waits for the landing.
    if (!m_isGrounded) {
        // A flag, not a count: two crouches in one jump give a single sound at landing. The hook
        // is not asked for them.
        m_isCrouch = true;
        return;
    }
    if (onCrouch.IsSet()) {
        onCrouch.Invoke();
        return;
    }
    PlaySoundCrouch();
}

void SoundCharacter::JumpEvent() {
    // Cleared ahead of the hook check, so a hooked jump also defers crouches until landing.
    m_isGrounded = false;
    if (onJump.IsSet()) {
        onJump.Invoke();
        return;
    }
    PlayOn(m_asJump.Get(), CharacterSounds::Jump);
}

void SoundCharacter::Grounded(engine::GameObject*) {
    // A crouch deferred from the air plays the runner's own sound, hooks or not.
    if (m_isCrouch) {
        m_isCrouch = false;
        // The animation id is read now, at landing, so the deferred crouch sounds only if a listed
        // slide is current at this moment.
        PlaySoundCrouch();
    }
    m_isGrounded = true;
}

void SoundCharacter::OnPlatformChanged(engine::GameObject* const floor) { m_actualFloor = floor; }

void SoundCharacter::Revive(ReviveType) { PlayOn(m_asRevive.Get(), CharacterSounds::Revive); }

void SoundCharacter::BoomerangCollected(Collectable*) { PlayOn(m_asBoomerang.Get(), CharacterSounds::ThrowBoomerang); }

// Sets the airborne state and plays nothing; a crouch after the spring then waits for Grounded.
void SoundCharacter::JumpSpring(Collectable*) { m_isGrounded = false; }

void SoundCharacter::PlaySoundCrouch() {
    const engine::Animator* const animator = m_animator.Get();
    if (!animator) return;
    const int animationId = animator->GetInteger(RunSoundTexts::kAnimationId);
    const std::vector<int>& alternatives = m_alternativeCrouch.alternatives;
    if (std::find(alternatives.begin(), alternatives.end(), animationId) == alternatives.end()) return;
    // indexSfx goes straight into the table, so the configured value has to be 0, 1 or 2.
    PlayOn(m_asCrouch.Get(), CharacterSounds::CrouchSoundIds[m_alternativeCrouch.indexSfx]);
}

// ---- Footsteps ------------------------------------------------------------------------------

bool SoundCharacter::IsLayerFull(const int layer) const {
    // A layer the animator does not have counts as not full, so rigs with fewer layers need no
    // special case. The exact comparison means a layer blending in at 0.9 covers nothing yet.
    const engine::Animator* const animator = m_animator.Get();
    return animator && layer < animator->layerCount() && animator->GetLayerWeight(layer) == kFullWeight;
}

// With layer 1 at weight 1 and layer 2 at 0, a step of layer 0 is dropped and one of layer 1 is
// heard; steps of layer 2 pass whatever the weights. The filter runs before the hook, so the hook
// is not called for covered steps either.
void SoundCharacter::PlayStep(const int layer) {
    // A step of a layer that a full layer above it covers is not heard.
    if (layer == 0 && (IsLayerFull(1) || IsLayerFull(2))) return;
    if (layer == 1 && IsLayerFull(2)) return;
    if (onStep.IsSet()) {
        onStep.Invoke();
        return;
    }
    const engine::GameObject* const floor = m_actualFloor.Get();
    const bool sewer = floor && floor->name().find(RunSoundTexts::kSewerFloor) != std::string::npos;
    // Only the chosen branch advances its counter, so each pair resumes its own alternation after
    // a change of floor. With no known floor the ordinary pair plays.
    const ID step = sewer ? StepOf(CharacterSounds::CharacterStep::StepSewerA, Advance(m_currentSewerStep))
                          : StepOf(CharacterSounds::CharacterStep::StepA, Advance(m_currentStep));
    PlayOn(m_asSteps.Get(), step);
}

// ---- Routines -------------------------------------------------------------------------------

engine::Routine SoundCharacter::ActiveAudioToFinish(engine::AudioSource* toDisable, engine::AudioClip* audioclip,
                                                    engine::AudioSource* toActive, engine::AudioClip* audioToActive) {
    // Held as Refs because the routine lasts over frames in which these objects may be destroyed;
    // each later use asks Get again.
    const engine::Ref<engine::AudioSource> first = toDisable;
    const engine::Ref<engine::AudioClip> firstClip = audioclip;
    const engine::Ref<engine::AudioSource> second = toActive;
    const engine::Ref<engine::AudioClip> secondClip = audioToActive;
    if (engine::AudioSource* const source = first.Get()) {
        source->SetLoop(false);
        source->SetClip(firstClip.Get());
        source->Play();
    }
    while (first.Get() && first->isPlaying()) co_await engine::WaitForNextFrame();
    // Looked up only after the wait; if the first source has gone, the wait ends as well and the
    // second can still start.
    engine::AudioSource* const next = second.Get();
    if (!secondClip.Get() || !next) co_return;
    next->SetLoop(true);
    next->SetClip(secondClip.Get());
    next->Play();
}

}  // namespace ZK2::Sound
