/*
 * Plays the boots' own sound on each step by adding PlayStep to the runner's step event, and
 * removes it again when the prop is destroyed.
 */
#include "run/pickups/boots.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "foundation/events/callback.h"

void Boots::Describe(engine::TypeBuilder<Boots>& type) {
    type.Field("m_AudioSource", &Boots::m_AudioSource)
        .Method("OnEnableObj", &Boots::OnEnableObj)
        .Method("OnDisableObj", &Boots::OnDisableObj);
}

void Boots::PlayStep() const {
    if (engine::AudioSource* const source = m_AudioSource.Get()) source->Play();
}

void Boots::OnEnableObj() {
    if (engine::AudioSource* const source = m_AudioSource.Get()) source->SetMute(false);
}

void Boots::OnDisableObj() {
    if (engine::AudioSource* const source = m_AudioSource.Get()) source->SetMute(true);
}

void Boots::Start() {
    // The search starts at the top of the hierarchy, so the prop must already hang on the runner
    // when Start runs.
    m_SoundCharacter = transform().root().gameObject().GetComponentInChildren<ZK2::Sound::SoundCharacter>();
    if (ZK2::Sound::SoundCharacter* const sound = m_SoundCharacter.Get()) sound->onStep.Add(Callback<>::Bind<&Boots::PlayStep>(this));
}

void Boots::OnDestroy() {
    // Removal needs the same method and object as in Start; a callback left behind would point at
    // destroyed boots.
    if (ZK2::Sound::SoundCharacter* const sound = m_SoundCharacter.Get()) sound->onStep.Remove(Callback<>::Bind<&Boots::PlayStep>(this));
}
