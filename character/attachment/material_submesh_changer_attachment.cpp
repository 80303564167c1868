/*
 * Replaces one entry of a mesh renderer's material list according to the type of the character
 * above the armature. On attach, the code climbs from the armature to find that character, caches
 * it together with the renderer on its own object, and applies the matching definitions unless
 * m_applyOnAttach is off. Apply() without arguments reuses those cached references, so it does
 * nothing until an attach has found both.
 */
#include "character/attachment/material_submesh_changer_attachment.h"

#include <string>

#include "character/armature/character_armature.h"
#include "character/character_texts.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "run/runner/i_zorvik_character_type.h"

namespace ZK::Attachment {

namespace {
constexpr std::string_view kNoSlot = "MaterialSubmeshChangerAttachment {0}: the renderer has no material slot {1}";

// The first component on the object or its ancestors that tells a character type.
engine::Component* FindCharacterAbove(const engine::GameObject& object) {
    // Starts at the object itself, so the nearest object wins, and within one object the first
    // component in list order.
    for (const engine::Transform* node = &object.transform(); node; node = node->parent()) {
        for (const auto& component : node->gameObject().components()) {
            if (dynamic_cast<const IZorvikCharacterType*>(component.get())) return component.get();
        }
    }
    return nullptr;
}
}  // namespace

void MaterialSubmeshChangerAttachment::Describe(engine::TypeBuilder<MaterialSubmeshChangerAttachment>& type) {
    type.Field("m_applyOnAttach", &MaterialSubmeshChangerAttachment::m_applyOnAttach)
        .Field("m_submeshIndex", &MaterialSubmeshChangerAttachment::m_submeshIndex)
        .Field("m_definitions", &MaterialSubmeshChangerAttachment::m_definitions)
        .Method(std::string(CharacterTexts::kAttachmentAttached), &MaterialSubmeshChangerAttachment::OnCharacterAttachmentAttached);
}

void MaterialSubmeshChangerAttachment::OnCharacterAttachmentAttached(CharacterArmature* armature) {
    // A null armature clears the character left by an earlier attach, so Apply() does not go on
    // using the previous wearer.
    m_character = armature ? FindCharacterAbove(armature->gameObject()) : nullptr;
    m_renderer = GetComponent<engine::MeshRenderer>();
    if (m_applyOnAttach) Apply();
}

const IZorvikCharacterType* MaterialSubmeshChangerAttachment::character() const {
    // The reference holds a plain component, so the interface is recovered by a cast on each call;
    // a null pointer stays null.
    return dynamic_cast<const IZorvikCharacterType*>(m_character.Get());
}

void MaterialSubmeshChangerAttachment::Apply() {
    const IZorvikCharacterType* const wearer = character();
    engine::MeshRenderer* const renderer = m_renderer.Get();
    if (wearer && renderer) Apply(wearer->characterType(), *renderer);
}

void MaterialSubmeshChangerAttachment::Apply(const CharacterType characterType, engine::MeshRenderer& renderer) const {
    for (const Definition& definition : m_definitions) {
        if (definition.characterType != characterType) continue;
        // Edits a copy and writes the whole list back: with index 1, materials {A, B, C} and a
        // definition holding D, the renderer ends with {A, D, C}.
        std::vector<engine::Ref<engine::Material>> materials = renderer.sharedMaterials;
        // The negative test comes before the conversion to size_t, which would turn -1 into a huge
        // index.
        if (m_submeshIndex < 0 || m_submeshIndex >= static_cast<int>(materials.size())) {
            engine::Log::Warning(engine::FormatText(kNoSlot, {gameObject().name(), std::to_string(m_submeshIndex)}));
            // Later definitions use the same index and would fail too, so returning logs the
            // warning once.
            return;
        }
        materials[static_cast<std::size_t>(m_submeshIndex)] = definition.material;
        renderer.sharedMaterials = std::move(materials);
    }
}

}  // namespace ZK::Attachment
