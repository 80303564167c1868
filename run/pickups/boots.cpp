#include "run/pickups/boots.h"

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
