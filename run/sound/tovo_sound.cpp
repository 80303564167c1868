#include "run/sound/tovo_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

void TovoSound::Describe(engine::TypeBuilder<TovoSound>& type) {
    type.Field("m_audioHorn", &TovoSound::m_audioHorn)
        .Field("m_audioSource", &TovoSound::m_audioSource)
        .Method("PlayHorn", &TovoSound::PlayHorn)
        .Method("StopHorn", &TovoSound::StopHorn);
}

void TovoSound::PlayHorn() {
    engine::AudioSource* const source = m_audioSource.Get();
    if (!source || source->isPlaying() || m_audioHorn.empty()) return;
    const int count = static_cast<int>(m_audioHorn.size());
    const int drawn = gameObject().world().random().Range(0, count);
    source->SetClip(m_audioHorn[static_cast<std::size_t>(drawn)].Get());
    source->Play();
}

void TovoSound::StopHorn() {
    engine::AudioSource* const source = m_audioSource.Get();
    if (source && source->isPlaying()) source->Stop();
}
