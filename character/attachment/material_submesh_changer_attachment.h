#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_renderer.h"
#include "foundation/keys/character_type.h"

class IZorvikCharacterType;

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

// Swaps one material slot of the renderer on its object for the character wearing it.
class MaterialSubmeshChangerAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(MaterialSubmeshChangerAttachment, "ZK.Attachment.MaterialSubmeshChangerAttachment")
public:
    struct Definition {
        CharacterType characterType{};
        engine::Ref<engine::Material> material;

        template <class B>
        static void DescribeRecord(B& record) {
            record.Field("characterType", &Definition::characterType).Field("material", &Definition::material);
        }
    };

    static void Describe(engine::TypeBuilder<MaterialSubmeshChangerAttachment>& type);

    // Finds the character above the armature and the renderer; applies when asked to.
    void OnCharacterAttachmentAttached(CharacterArmature* armature);
    // With the character and renderer found: applies for the character's type.
    void Apply();
    // Every definition for exactly that type, in order, puts its material in the slot (the last
    // one wins); a slot the renderer lacks is logged and left.
    void Apply(CharacterType characterType, engine::MeshRenderer& renderer) const;

    void SetDefinitions(std::vector<Definition> definitions) { m_definitions = std::move(definitions); }
    void SetSubmeshIndex(int index) { m_submeshIndex = index; }

private:
    const IZorvikCharacterType* character() const;

    bool m_applyOnAttach = true;
    int m_submeshIndex = 0;
    std::vector<Definition> m_definitions;
    engine::Ref<engine::Component> m_character;  // an IZorvikCharacterType
    engine::Ref<engine::MeshRenderer> m_renderer;
};

}  // namespace ZK::Attachment
