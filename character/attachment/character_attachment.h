#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/attachment/attachment_bone_root_provider.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace ZK {
class CharacterArmature;
}

namespace ZK::Attachment {

class CharacterAttachment;

// The argument of "OnCharacterAttachmentWillReplace": the armature, then the attachment about
// to be replaced.
struct AttachmentReplacement {
    CharacterArmature* armature = nullptr;
    CharacterAttachment* replaced = nullptr;
};

// The root component of everything a runner wears or carries. Attaching hangs it under the
// armature's object or a provider's bone, replaces the attachments directly under the same root
// that share a replace bit, re-activates the inactive ones that share a re-enable bit, and
// tells its own companions and every worn attachment by name-addressed messages.
class CharacterAttachment : public engine::Component {
    ENGINE_COMPONENT_NAMED(CharacterAttachment, "ZK.Attachment.CharacterAttachment")
public:
    static void Describe(engine::TypeBuilder<CharacterAttachment>& type);

    // A routine that waits one frame, then attaches; the caller starts it on one of its
    // components.
    virtual engine::Routine AttachFix(CharacterArmature* armature);
    // False (logged) for a null armature; else true once hung and announced.
    virtual bool Attach(CharacterArmature* armature);
    // False when it has no parent; else detaches with its options and returns true. A null
    // armature only skips the notice to the other worn attachments.
    virtual bool Dettach(CharacterArmature* armature);

    // The first attachment of each direct child of `root` in child order, active or not.
    static std::vector<CharacterAttachment*> GetAttachment(const engine::Transform& root);
    // The attachments directly under the armature's body-part root of that key; none when the
    // key has no root.
    static std::optional<std::vector<CharacterAttachment*>> GetAttachment(const CharacterArmature& armature,
                                                                          std::string_view bodyPartKey);

    const std::string& attachmentCategoryId() const { return m_attachmentCategoryId; }
    void SetAttachmentCategoryId(std::string_view id) { m_attachmentCategoryId = id; }
    AttachmentBoneRootProvider* boneRootProvider() const { return m_boneRootProvider.Get(); }
    void SetBoneRootProvider(AttachmentBoneRootProvider* provider) { m_boneRootProvider = provider; }
    std::int32_t replaceBitmask() const { return m_replaceBitmask; }
    void SetReplaceBitmask(std::int32_t mask) { m_replaceBitmask = mask; }
    std::int32_t renableBitmask() const { return m_renableBitmask; }
    void SetRenableBitmask(std::int32_t mask) { m_renableBitmask = mask; }
    void SetDettachOptions(bool reparent, bool disable, bool destroy) {
        m_reparentOnDettach = reparent;
        m_disableOnDettach = disable;
        m_destroyOnDettach = destroy;
    }
    engine::Transform* bodyRoot() const;
    CharacterArmature* armature() const { return m_armature.Get(); }
    bool isAttached() const { return bodyRoot() != nullptr; }

private:
    // Sends `message` with this attachment to every active attachment under the armature.
    void TellWorn(const CharacterArmature& armature, std::string_view message);

    std::string m_attachmentCategoryId;
    engine::Ref<AttachmentBoneRootProvider> m_boneRootProvider;
    std::int32_t m_replaceBitmask = 0;
    std::int32_t m_renableBitmask = 0;
    bool m_reparentOnDettach = true;
    bool m_disableOnDettach = false;
    bool m_destroyOnDettach = false;
    engine::Ref<engine::GameObject> m_bodyRoot;
    engine::Ref<CharacterArmature> m_armature;
};

}  // namespace ZK::Attachment
