/*
 * Describes the authored fields of an outfit set and removes the objects made from its items.
 * SetCustomization fills the instance arrays while applying a set and has them cleared through
 * here.
 */
#include "character/sets/set_controller.h"

#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

namespace ZK {

// The instance arrays are left out, as they are filled at run time.
void SetController::Describe(engine::TypeBuilder<SetController>& type) {
    type.Field("setType", &SetController::m_setType)
        .Field("animator", &SetController::m_animator)
        .Field("items", &SetController::m_items)
        .Field("itemMenus", &SetController::m_itemMenus)
        .Field("hideJetPack", &SetController::m_hideJetPack)
        .Field("magnetAttachment", &SetController::m_magnetAttachment)
        .Field("characterSoundDatabase", &SetController::m_characterSoundDatabase)
        .Field("musicDatabase", &SetController::m_musicDatabase)
        .Field("effects", &SetController::m_effects);
}

void SetController::DestroyItemInstances() {
    for (auto* const instances : {&m_itemInstances, &m_itemMenuInstances}) {
        for (const engine::Ref<engine::GameObject>& instance : *instances) {
            // Entries that are empty or whose object is already gone are skipped, so repeated
            // calls do no harm.
            if (engine::GameObject* const object = instance.Get()) gameObject().world().Destroy(object);
        }
    }
}

}  // namespace ZK
