/*
 * Checks that a cloth part hides the head pieces it covers while worn and shows them again when
 * taken off. The value given to SetRemoveOnAttach selects the pieces, and their names depend on
 * whether the body has male or female parts. Results are read from the active flags of the body's
 * children. Attaching also rebinds the animator, which clears its parameters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/attachment/cloth_character_attachment.h"
#include "character/support/attachment_rig.h"

namespace {

using ZK::Attachment::ClothCharacterAttachment;

class ClothParts : public test::AttachmentRig {
protected:
    // The head pieces directly under the body that are switched off.
    std::vector<std::string> Hidden() const {
        // Names come out in child order, so the expected lists must follow the order of the pieces
        // under the body.
        std::vector<std::string> hidden;
        for (const engine::Transform* child : body->transform().children()) {
            if (!child->gameObject().activeSelf()) hidden.push_back(child->gameObject().name());
        }
        return hidden;
    }
};

TEST_F(ClothParts, EachValueHidesItsPiecesWhileWornOnAMaleBody) {
    struct Case {
        int removeOnAttach;
        std::vector<std::string> hidden;
    };
    // Each value is matched as a whole: 1, 2 and 4 hide one piece each and -1 hides all three.
    // Both 3 and 5 hide nothing, although as bits they would combine two pieces.
    const Case cases[] = {
        {0, {}},
        {1, {"M_eyelids"}},
        {2, {"M_eyes"}},
        {3, {}},  // not a bit set
        {4, {"M_head_base"}},
        {-1, {"M_head_base", "M_eyes", "M_eyelids"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removeOnAttach);
        auto* const part = MakeAttachment<ClothCharacterAttachment>("Part");
        part->SetRemoveOnAttach(c.removeOnAttach);
        ASSERT_TRUE(part->Attach(armature));
        EXPECT_EQ(Hidden(), c.hidden);
        ASSERT_TRUE(part->Dettach(armature));
        EXPECT_TRUE(Hidden().empty()) << "taking it off shows the pieces again";
        world.DestroyImmediate(&part->gameObject());
    }
}

TEST_F(ClothParts, AFemaleBodyHidesItsOwnPiecesAndMissingOnesAreSkipped) {
    // The male pieces are destroyed at once, so only the F_ names can be found when the part
    // attaches.
    for (const std::string_view piece : {"M_head_base", "M_eyes", "M_eyelids"}) world.DestroyImmediate(&body->transform().Find(piece)->gameObject());
    Child(*body, "F_head_base");
    Child(*body, "F_eyes");  // no eyelids on this body
    auto* const part = MakeAttachment<ClothCharacterAttachment>("Mask");
    // Asks for all three pieces although one is absent, so the missing eyelids must not stop the
    // other two from being hidden.
    part->SetRemoveOnAttach(-1);

    ASSERT_TRUE(part->Attach(armature));
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"F_head_base", "F_eyes"}));
    ASSERT_TRUE(part->Dettach(armature));
    EXPECT_TRUE(Hidden().empty());
}

TEST_F(ClothParts, AttachingRebindsTheAnimatorAndAFailedAttachChangesNothing) {
    auto* const part = MakeAttachment<ClothCharacterAttachment>("Part");
    part->SetRemoveOnAttach(2);
    animator->SetInteger("pose", 3);
    ASSERT_TRUE(part->Attach(armature));
    EXPECT_EQ(animator->GetInteger("pose"), 0) << "a plain rebind starts the parameters afresh";

    auto* const lost = MakeAttachment<ClothCharacterAttachment>("Lost");
    lost->SetRemoveOnAttach(-1);
    // Brings the eyes back first, so that any piece still hidden at the end could only come from
    // the failed attach.
    ASSERT_TRUE(part->Dettach(armature));
    // With -1 a successful attach would hide every piece, so an empty list shows that the failure
    // left the body alone.
    EXPECT_FALSE(lost->Attach(nullptr));
    EXPECT_TRUE(Hidden().empty());
}

}  // namespace
