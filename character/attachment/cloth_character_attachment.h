#pragma once

#include <vector>

#include "character/attachment/character_attachment.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace ZK::Attachment {

// A customisation part: an attachment that also hides some of the body's head pieces while it
// is worn (m_removeOnAttach: 0 none, 1 eyelids, 2 eyes, 4 head base, -1 all three; other values
// hide nothing) and rebinds the animator after attaching.
class ClothCharacterAttachment : public CharacterAttachment {
    ENGINE_COMPONENT_NAMED(ClothCharacterAttachment, "ZK.Attachment.ClothCharacterAttachment")
public:
    static void Describe(engine::TypeBuilder<ClothCharacterAttachment>& type);

    bool Attach(CharacterArmature* armature) override;
    bool Dettach(CharacterArmature* armature) override;

    int removeOnAttach() const { return m_removeOnAttach; }
    void SetRemoveOnAttach(int value) { m_removeOnAttach = value; }

private:
    void HideHeadPieces(const engine::Transform& body);

    int m_removeOnAttach = 0;
    std::vector<engine::Ref<engine::GameObject>> m_removeParts;  // only grows
};

}  // namespace ZK::Attachment
