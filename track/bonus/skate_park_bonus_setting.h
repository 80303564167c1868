#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/data/sound_data_base.h"
#include "track/bonus/a_bonus_setting.h"

// The setting of a skate park: besides the section's templates and speed, the runner's
// animations and sounds and the music while it rides the park.
class SkateParkBonusSetting : public ABonusSetting {
    ENGINE_COMPONENT(SkateParkBonusSetting)
public:
    static void Describe(engine::TypeBuilder<SkateParkBonusSetting>& type);

    engine::AnimatorController* playerAnimator() const { return m_PlayerAnimator.Get(); }
    void SetPlayerAnimator(engine::AnimatorController* controller) { m_PlayerAnimator = controller; }
    Tovo::DAO::SoundDataBase* playerSoundDataBase() const { return m_PlayerSoundDataBase.Get(); }
    void SetPlayerSoundDataBase(Tovo::DAO::SoundDataBase* database) { m_PlayerSoundDataBase = database; }
    Tovo::DAO::SoundDataBase* musicDataBase() const { return m_MusicDataBase.Get(); }
    void SetMusicDataBase(Tovo::DAO::SoundDataBase* database) { m_MusicDataBase = database; }

private:
    engine::Ref<engine::AnimatorController> m_PlayerAnimator;
    engine::Ref<Tovo::DAO::SoundDataBase> m_PlayerSoundDataBase;
    engine::Ref<Tovo::DAO::SoundDataBase> m_MusicDataBase;
};
