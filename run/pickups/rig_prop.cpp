/*
 * Copies a prop template into the world and hands back the copy's attachment component, or null.
 */
#include "run/pickups/rig_prop.h"

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "run/pickups/pickups_texts.h"

ZK::Attachment::CharacterAttachment* InstantiateProp(engine::World& world, const engine::GameObject& source) {
    engine::GameObject* const copy = world.Instantiate(source);
    // A failed copy also gives null, but without a warning.
    if (!copy) return nullptr;
    auto* const attachment = copy->GetComponent<ZK::Attachment::CharacterAttachment>();
    if (!attachment) {
        engine::Log::Warning(engine::FormatText(PickupsTexts::kPropWithoutAttachment, {source.name()}));
        // The caller gets no pointer to this copy, so it would otherwise stay in the world.
        world.Destroy(copy);
    }
    return attachment;
}
