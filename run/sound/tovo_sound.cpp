/*
 * Sounds one random horn at a time: animation events or bindings call PlayHorn and StopHorn by
 * their registered names, and PlayHorn during a running horn changes nothing.
 */
#include "run/sound/tovo_sound.h"

#include "engine/core/game_object.h"

void TovoSound::Describe(engine::TypeBuilder<TovoSound>& type) {
    type.Field("m_audioHorn", &TovoSound::m_audioHorn)
        .Field("m_audioSource", &TovoSound::m_audioSource)
        .Method("PlayHorn", &TovoSound::PlayHorn)
        .Method("StopHorn", &TovoSound::StopHorn);
}

void TovoSound::Awake() { m_draw.InitState(GetInstanceID()); }

void TovoSound::PlayHorn() {
    engine::AudioSource* const source = m_audioSource.Get();
    if (!source || source->isPlaying() || m_audioHorn.empty()) return;
    const int count = static_cast<int>(m_audioHorn.size());
    // The upper bound is exclusive: three horns give 0, 1 or 2, each a valid index.
    const int drawn = m_draw.Range(0, count);
    source->SetClip(m_audioHorn[static_cast<std::size_t>(drawn)].Get());
    source->Play();
}

void TovoSound::StopHorn() {
    engine::AudioSource* const source = m_audioSource.Get();
    if (source && source->isPlaying()) source->Stop();
}
