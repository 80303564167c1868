/*
 * Registers the setting's three references by name with the type registry, on top of what its base
 * ABonusSetting describes.
 */
#include "track/bonus/skate_park_bonus_setting.h"

void SkateParkBonusSetting::Describe(engine::TypeBuilder<SkateParkBonusSetting>& type) {
    type.Base<ABonusSetting>()
        .Field("m_PlayerAnimator", &SkateParkBonusSetting::m_PlayerAnimator)
        .Field("m_PlayerSoundDataBase", &SkateParkBonusSetting::m_PlayerSoundDataBase)
        .Field("m_MusicDataBase", &SkateParkBonusSetting::m_MusicDataBase);
}
