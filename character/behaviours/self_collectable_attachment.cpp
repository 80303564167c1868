/*
 * Turns a trigger touch into a worn prop: the collider leads to the runner, the provider chooses a
 * template for that runner, and the new instance is attached to the runner's armature.
 */
#include "character/behaviours/self_collectable_attachment.h"

#include "character/attachment/character_attachment.h"
#include "character/character_texts.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

namespace {
constexpr std::string_view kNoProp = "SelfCollectableAttachment {0}: no attachment template for the runner";
}  // namespace

void SelfCollectableAttachment::Describe(engine::TypeBuilder<SelfCollectableAttachment>& type) {
    type.Field("m_attachmentPrefabProvider", &SelfCollectableAttachment::m_attachmentPrefabProvider);
}

void SelfCollectableAttachment::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(CharacterTexts::kPlayerTag)) return;
    // The collider may sit on a child of the runner, hence the search upwards; a tagged object
    // without a runner leaves the pickup in place.
    const ZorvikCharacter* const character = other.gameObject().GetComponentInParent<ZorvikCharacter>();
    if (!character) return;
    const Attachment::AttachmentPrefabProviderAbstract* const provider = m_attachmentPrefabProvider.Get();
    const engine::GameObject* const prefab = provider ? provider->SolvePrefab(character) : nullptr;
    engine::World& world = gameObject().world();
    // A missing provider, a missing template and an instance without a CharacterAttachment all end
    // as null here and share the warning below.
    auto* const attachment = prefab ? world.Instantiate(*prefab)->GetComponent<Attachment::CharacterAttachment>() : nullptr;
    if (attachment) {
        attachment->Attach(character->armature());
    } else {
        engine::Log::Warning(engine::FormatText(kNoProp, {gameObject().name()}));
    }
    // Reached after success and failure alike, so one touch by a runner uses up the pickup.
    world.Destroy(&gameObject());
}

}  // namespace ZK
