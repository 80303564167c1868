#pragma once

#include <vector>

#include "character/attachment/character_attachment.h"
#include "character/effects/fx.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/keys/character_customization_set.h"

namespace ZK {

// The root of an outfit set's template ("Customization/Sets/<set>"): what a runner wearing all
// four parts of the set gets. Everything but the two instance arrays is authored.
class SetController : public engine::Component {
    ENGINE_COMPONENT(SetController)
public:
    static void Describe(engine::TypeBuilder<SetController>& type);

    CharacterCustomizationSet setType() const { return m_setType; }
    engine::AnimatorController* animator() const { return m_animator.Get(); }
    const std::vector<engine::Ref<Attachment::CharacterAttachment>>& items() const { return m_items; }
    const std::vector<engine::Ref<Attachment::CharacterAttachment>>& itemMenus() const { return m_itemMenus; }
    // The visible object of each attached item, filled while the set is applied.
    std::vector<engine::Ref<engine::GameObject>>& itemInstances() { return m_itemInstances; }
    std::vector<engine::Ref<engine::GameObject>>& itemMenuInstances() { return m_itemMenuInstances; }
    // The jetpack's visible model is switched off while the set is worn.
    bool hideJetPack() const { return m_hideJetPack; }
    // The magnet prop worn instead of the default one; none for the default.
    Attachment::CharacterAttachment* magnetAttachment() const { return m_magnetAttachment.Get(); }
    const Tovo::DAO::SoundDataBase* characterSoundDatabase() const { return m_characterSoundDatabase.Get(); }
    const Tovo::DAO::SoundDataBase* musicDatabase() const { return m_musicDatabase.Get(); }
    // The working form: looking a clip up loads it.
    Tovo::DAO::SoundDataBase* musicDatabase() { return m_musicDatabase.Get(); }
    const std::vector<FX>& effects() const { return m_effects; }

    // Destroys (at the end of the frame) every recorded item instance that still exists, items
    // first, then menu items;
    // the arrays keep their entries.
    void DestroyItemInstances();

private:
    CharacterCustomizationSet m_setType = CharacterCustomizationSet::None;
    engine::Ref<engine::AnimatorController> m_animator;
    std::vector<engine::Ref<Attachment::CharacterAttachment>> m_items;
    std::vector<engine::Ref<engine::GameObject>> m_itemInstances;
    std::vector<engine::Ref<Attachment::CharacterAttachment>> m_itemMenus;
    std::vector<engine::Ref<engine::GameObject>> m_itemMenuInstances;
    bool m_hideJetPack = false;
    engine::Ref<Attachment::CharacterAttachment> m_magnetAttachment;
    engine::Ref<Tovo::DAO::SoundDataBase> m_characterSoundDatabase;
    engine::Ref<Tovo::DAO::SoundDataBase> m_musicDatabase;
    std::vector<FX> m_effects;
};

}  // namespace ZK
