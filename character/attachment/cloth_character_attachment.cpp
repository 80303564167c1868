/*
 * Adds hiding of head pieces to the base attach and detach. Attach lets the base class hang the
 * part, looks up the pieces under the resulting body root, adds them to m_removeParts and
 * deactivates that list; Dettach activates the same list again.
 */
#include "character/attachment/cloth_character_attachment.h"

#include <array>
#include <span>
#include <string_view>

#include "character/armature/character_armature.h"
#include "character/character_texts.h"
#include "engine/animation/animator.h"

namespace ZK::Attachment {

namespace {

enum class HeadPiece { Eyelids, Eyes, Head };

// PiecesOf cuts its spans out of this array by position, so changing the order changes what each
// value hides. Its static storage keeps the returned spans valid.
constexpr std::array kAll = {HeadPiece::Eyelids, HeadPiece::Eyes, HeadPiece::Head};

// The pieces a value hides, in order; the values are not a bit set.
std::span<const HeadPiece> PiecesOf(const int removeOnAttach) {
    const std::span<const HeadPiece> all(kAll);
    // For example 4 gives the one piece at index 2, the head, while 3 falls to the default and
    // gives nothing, not eyelids plus eyes.
    switch (removeOnAttach) {
        case 1: return all.subspan(0, 1);
        case 2: return all.subspan(1, 1);
        case 4: return all.subspan(2, 1);
        case -1: return all;
        default: return {};
    }
}

std::string_view NameOf(const HeadPiece piece, const bool male) {
    switch (piece) {
        case HeadPiece::Eyelids: return male ? CharacterTexts::kMaleEyelids : CharacterTexts::kFemaleEyelids;
        case HeadPiece::Eyes: return male ? CharacterTexts::kMaleEyes : CharacterTexts::kFemaleEyes;
        case HeadPiece::Head: break;
    }
    return male ? CharacterTexts::kMaleHeadBase : CharacterTexts::kFemaleHeadBase;
}

}  // namespace

void ClothCharacterAttachment::Describe(engine::TypeBuilder<ClothCharacterAttachment>& type) {
    type.Base<CharacterAttachment>().Field("m_removeOnAttach", &ClothCharacterAttachment::m_removeOnAttach);
}

bool ClothCharacterAttachment::Attach(CharacterArmature* armature) {
    // The base call must come first: it sets bodyRoot(), and it detaches replaced parts, which
    // show their hidden pieces again. Hiding before it would let an old part undo the hiding of a
    // shared piece.
    const bool result = CharacterAttachment::Attach(armature);
    // With 0 the rebind below is skipped as well.
    if (m_removeOnAttach == 0) return result;
    if (const engine::Transform* const body = bodyRoot()) HideHeadPieces(*body);
    for (const engine::Ref<engine::GameObject>& part : m_removeParts) {
        if (engine::GameObject* const object = part.Get()) object->SetActive(false);
    }
    if (engine::Animator* const animator = armature ? armature->animator() : nullptr) animator->Rebind();
    return result;
}

bool ClothCharacterAttachment::Dettach(CharacterArmature* armature) {
    const bool result = CharacterAttachment::Dettach(armature);
    if (m_removeOnAttach == 0) return result;
    for (const engine::Ref<engine::GameObject>& part : m_removeParts) {
        if (engine::GameObject* const object = part.Get()) object->SetActive(true);
    }
    return result;
}

void ClothCharacterAttachment::HideHeadPieces(const engine::Transform& body) {
    // The male head base decides which set of names is used; a body without it is searched by the
    // female names.
    const bool male = body.Find(CharacterTexts::kMaleHeadBase) != nullptr;
    for (const HeadPiece piece : PiecesOf(m_removeOnAttach)) {
        // A body without the piece skips it.
        if (engine::Transform* const found = body.Find(NameOf(piece, male))) m_removeParts.emplace_back(&found->gameObject());
    }
}

}  // namespace ZK::Attachment
