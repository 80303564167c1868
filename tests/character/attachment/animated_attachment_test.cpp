/*
 * Checks that wearing an attachment drives the animator of the body that wears it, through a layer
 * weight or an integer parameter. Each test puts one companion component on a fresh attachment,
 * attaches it to the armature and reads the animator back, then in most tests detaches and reads
 * again. Blended weights go through a temporary changer component on the body, so the tests also
 * count changers to show that none is left behind.
 */
#include <gtest/gtest.h>

#include "character/attachment/animated_layer_attachment.h"
#include "character/attachment/animated_param_attachment.h"
#include "character/attachment/animator_layer_weight_changer.h"
#include "character/support/attachment_rig.h"

namespace {

using ZK::Attachment::AnimatedLayerAttachment;
using ZK::Attachment::AnimatorLayerWeightChanger;

class AnimatedAttachments : public test::AttachmentRig {
protected:
    // Lifts the cap on frame time far above the steps of 0.5 and 0.25 used below, so a long step
    // advances a blend by its full length.
    AnimatedAttachments() { world.time().maximumDeltaTime = 10.0; }

    int Changers() const {
        std::vector<AnimatorLayerWeightChanger*> found;
        body->GetComponents(found);
        return static_cast<int>(found.size());
    }
    float BoardWeight() const { return animator->GetLayerWeight(animator->GetLayerIndex("boardBase")); }
};

TEST_F(AnimatedAttachments, NoDurationSetsTheWeightAtOnceAndLeavesNoChanger) {
    auto* const board = MakeAttachment("Board");
    board->gameObject().AddComponent<AnimatedLayerAttachment>()->SetAnimatorLayerName("boardBase");
    ASSERT_TRUE(board->Attach(armature));
    EXPECT_FLOAT_EQ(BoardWeight(), 1.0f);
    // The weight must be right before this step, while the changer count is read after it, so a
    // removal that only completes within a frame still counts.
    world.Step();
    EXPECT_EQ(Changers(), 0);
    ASSERT_TRUE(board->Dettach(armature));
    EXPECT_FLOAT_EQ(BoardWeight(), 0.0f);
}

TEST_F(AnimatedAttachments, ABlendRunsOverGameTimeThenRemovesItsChanger) {
    auto* const board = MakeAttachment("Board");
    auto* const layer = board->gameObject().AddComponent<AnimatedLayerAttachment>();
    layer->SetAnimatorLayerName("boardBase");
    // The target weight comes first and the duration in seconds second.
    layer->SetAttachBlend(0.8f, 1.0f);
    ASSERT_TRUE(board->Attach(armature));
    EXPECT_FLOAT_EQ(BoardWeight(), 0.0f) << "the first frame writes the start weight";
    ASSERT_EQ(Changers(), 1);
    world.Step(0.5);
    // Half of the one second duration gives 0.8 * 0.5 = 0.4, and the next quarter brings it to 0.8
    // * 0.75 = 0.6.
    EXPECT_NEAR(BoardWeight(), 0.4f, 1e-5f);
    world.Step(0.25);
    EXPECT_NEAR(BoardWeight(), 0.6f, 1e-5f);
    EXPECT_EQ(Changers(), 1);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(BoardWeight(), 0.8f) << "the target exactly at the end";
    EXPECT_EQ(Changers(), 0);
}

TEST_F(AnimatedAttachments, AMissingOrEmptyLayerNameChangesNothing) {
    for (const char* name : {"", "noSuchLayer"}) {
        SCOPED_TRACE(name);
        auto* const board = MakeAttachment("Board");
        board->gameObject().AddComponent<AnimatedLayerAttachment>()->SetAnimatorLayerName(name);
        ASSERT_TRUE(board->Attach(armature));
        ASSERT_TRUE(board->Dettach(armature));
        EXPECT_EQ(Changers(), 0);
        EXPECT_FLOAT_EQ(BoardWeight(), 0.0f);
        // Layer 0 is read as well, so a failed name lookup that fell back to the first layer would
        // show up here.
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    }
}

TEST_F(AnimatedAttachments, AParameterIsSetWhileWornAndZeroedAfter) {
    struct Case {
        int hash;
        int value;
        int worn;
        int after;
    };
    const int pose = engine::Animator::StringToHash("pose");
    // The first row goes from 7 to 4 and then to 0, so detaching zeroes the parameter instead of
    // restoring the earlier 7. In the second row hash 0 selects no parameter, and the 7 survives
    // both calls.
    const Case cases[] = {{pose, 4, 4, 0}, {0, 4, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hash);
        // Starting from 7, unlike both the worn value and zero, lets an untouched parameter be
        // told from a written or a cleared one.
        animator->SetInteger("pose", 7);
        auto* const prop = MakeAttachment("Prop");
        prop->gameObject().AddComponent<ZK::Attachment::AnimatedParamAttachment>()->SetAnimatorParameter(c.hash, c.value);
        ASSERT_TRUE(prop->Attach(armature));
        EXPECT_EQ(animator->GetInteger("pose"), c.worn);
        ASSERT_TRUE(prop->Dettach(armature));
        EXPECT_EQ(animator->GetInteger("pose"), c.after);
    }
}

}  // namespace
