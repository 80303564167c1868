/*
 * Hangs an attachment under a root on the armature, settles which attachments already there must
 * go or come back, and announces each step by message. Attach first warns its own companions of
 * each replacement and detaches the old part, then parents itself, and only then announces the
 * attachment. Dettach undoes this according to three option flags. m_bodyRoot and m_armature
 * record where it hangs and are set before the attached message goes out, so handlers can read
 * them.
 */
#include "character/attachment/character_attachment.h"

#include <any>

#include "character/armature/character_armature.h"
#include "character/character_texts.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "foundation/util/extension_methods.h"

namespace ZK::Attachment {

namespace {
constexpr std::string_view kNoArmature = "CharacterAttachment {0}: no armature to attach to";
}  // namespace

void CharacterAttachment::Describe(engine::TypeBuilder<CharacterAttachment>& type) {
    type.Field("m_attachmentCategoryId", &CharacterAttachment::m_attachmentCategoryId)
        .Field("m_boneRootProvider", &CharacterAttachment::m_boneRootProvider)
        .Field("m_replaceBitmask", &CharacterAttachment::m_replaceBitmask)
        .Field("m_renableBitmask", &CharacterAttachment::m_renableBitmask)
        .Field("m_reparentOnDettach", &CharacterAttachment::m_reparentOnDettach)
        .Field("m_disableOnDettach", &CharacterAttachment::m_disableOnDettach)
        .Field("m_destroyOnDettach", &CharacterAttachment::m_destroyOnDettach);
}

engine::Transform* CharacterAttachment::bodyRoot() const {
    engine::GameObject* const root = m_bodyRoot.Get();
    return root ? &root->transform() : nullptr;
}

engine::Routine CharacterAttachment::AttachFix(CharacterArmature* armature) {
    // Either may go before the frame passes.
    const engine::Ref<CharacterAttachment> self = this;
    const engine::Ref<CharacterArmature> target = armature;
    co_await engine::WaitForNextFrame();
    // Attach is virtual, so a derived attachment's own steps run here too. If the armature has
    // gone meanwhile, Attach gets null, logs a warning and returns false.
    if (CharacterAttachment* const attachment = self.Get()) attachment->Attach(target.Get());
}

bool CharacterAttachment::Attach(CharacterArmature* armature) {
    if (!armature) {
        engine::Log::Warning(engine::FormatText(kNoArmature, {gameObject().name()}));
        return false;
    }
    engine::Transform* root = &armature->transform();
    if (const AttachmentBoneRootProvider* const provider = m_boneRootProvider.Get()) {
        // A provider that finds no bone leaves the armature's own transform as the root, so the
        // attachment is still hung.
        if (engine::Transform* const bone = provider->GetRootBone(*armature)) root = bone;
    }
    m_armature = armature;
    // GetAttachment returns a separate list, so detaching a worn part, which can take it out from
    // under root, does not disturb this loop.
    for (CharacterAttachment* const worn : GetAttachment(*root)) {
        // Attaching again under the same root finds this attachment among the children; without
        // the check it would replace itself.
        if (worn == this) continue;
        // Sharing one bit is enough: masks 6 and 2 give 2, so the worn part is replaced, while 4
        // and 2 give 0 and it stays. A mask of 0 matches nothing. A replaced part is not
        // considered for re-enabling.
        if ((worn->m_replaceBitmask & m_replaceBitmask) != 0) {
            // Sent before the old part is detached, while its extra bones still exist:
            // ExtraBoneRetargetAttachment takes them over in this message, and the detach that
            // follows destroys those left in the old part's list.
            gameObject().SendMessage(CharacterTexts::kAttachmentWillReplace, std::any(AttachmentReplacement{armature, worn}));
            worn->Dettach(armature);
        } else if ((worn->m_renableBitmask & m_renableBitmask) != 0 && !worn->isActiveAndEnabled()) {
            worn->gameObject().SetActive(true);
        }
    }
    transform().SetParent(root, false);
    ExtensionMethods::ResetTransformation(transform());
    m_bodyRoot = &root->gameObject();
    gameObject().SendMessage(CharacterTexts::kAttachmentAttached, std::any(armature));
    TellWorn(*armature, CharacterTexts::kOtherAttachmentAttached);
    return true;
}

bool CharacterAttachment::Dettach(CharacterArmature* armature) {
    if (!transform().parent()) return false;
    // Without this option the attachment keeps its parent, m_armature and m_bodyRoot, so
    // isAttached() stays true after the detach.
    if (m_reparentOnDettach) {
        m_armature = nullptr;
        transform().SetParent(nullptr);
    }
    gameObject().SendMessage(CharacterTexts::kAttachmentDettached, std::any(armature));
    // Cleared only after the message, so handlers on this object can still read bodyRoot() while
    // they run.
    if (m_reparentOnDettach) m_bodyRoot = nullptr;
    // When it was unparented above, this attachment is no longer under the armature and does not
    // get its own notice.
    if (armature) TellWorn(*armature, CharacterTexts::kOtherAttachmentDettached);
    if (m_disableOnDettach) gameObject().SetActive(false);
    if (m_destroyOnDettach) gameObject().world().Destroy(&gameObject());
    return true;
}

void CharacterAttachment::TellWorn(const CharacterArmature& armature, const std::string_view message) {
    std::vector<CharacterAttachment*> worn;
    armature.gameObject().GetComponentsInChildren(worn);
    // Refs: a handler may destroy an attachment at once.
    std::vector<engine::Ref<CharacterAttachment>> targets(worn.begin(), worn.end());
    const std::any self(this);
    for (const engine::Ref<CharacterAttachment>& target : targets) {
        if (CharacterAttachment* const attachment = target.Get()) attachment->gameObject().SendMessage(message, self);
    }
}

std::vector<CharacterAttachment*> CharacterAttachment::GetAttachment(const engine::Transform& root) {
    std::vector<CharacterAttachment*> found;
    for (const engine::Transform* const child : root.children()) {
        if (auto* const attachment = child->gameObject().GetComponent<CharacterAttachment>()) found.push_back(attachment);
    }
    return found;
}

std::optional<std::vector<CharacterAttachment*>> CharacterAttachment::GetAttachment(const CharacterArmature& armature,
                                                                                    const std::string_view bodyPartKey) {
    const ArmatureKeyRoot* const key = armature.GetBodyPartRoot(bodyPartKey);
    const engine::GameObject* const root = key ? key->root.Get() : nullptr;
    // Distinguishes a missing root (nullopt) from a root with nothing attached (an empty list).
    if (!root) return std::nullopt;
    return GetAttachment(root->transform());
}

}  // namespace ZK::Attachment
