/*
 * Checks that a material changer on a worn part swaps one slot of the part's renderer according to
 * the character type found above the armature. The fixture puts a typed runner over the rig's
 * body. Attaching the part sets off the swap, so the slot index and the definitions are given
 * before Attach.
 */
#include <gtest/gtest.h>

#include "character/attachment/material_submesh_changer_attachment.h"
#include "engine/rendering/material.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "run/runner/i_zorvik_character_type.h"
#include "character/support/attachment_rig.h"
#include "support/log_capture.h"

namespace {

using Changer = ZK::Attachment::MaterialSubmeshChangerAttachment;

// Tells the character type of the rig above it.
class Wearer : public engine::Component, public IZorvikCharacterType {
    ENGINE_COMPONENT_NAMED(Wearer, "test.Wearer")
public:
    CharacterType characterType() const override { return type; }
    CharacterType type = CharacterType::Daruru;
};

class MaterialChanger : public test::AttachmentRig {
protected:
    MaterialChanger() {
        engine::GameObject* const runner = world.CreateGameObject("Runner");
        runner->AddComponent<Wearer>();
        // The body goes under the runner so that a search upwards from the armature meets the
        // Wearer.
        body->transform().SetParent(&runner->transform(), false);
    }

    engine::Material base{engine::Color::white()};
    engine::Material red{engine::Color{1, 0, 0, 1}};
    engine::Material blue{engine::Color{0, 0, 1, 1}};
};

TEST_F(MaterialChanger, ExactTypeMatchesOnlyAndTheLastDefinitionWins) {
    auto* const part = MakeAttachment("Part");
    auto* const renderer = part->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMaterials = {&base, &base};
    auto* const changer = part->gameObject().AddComponent<Changer>();
    changer->SetSubmeshIndex(1);
    const auto combined = static_cast<CharacterType>(static_cast<int>(CharacterType::Daruru) | static_cast<int>(CharacterType::Ruv));
    // The wearer is Daruru, so the first and third entries match and the later one leaves blue in
    // slot 1. The combined value contains Daruru but does not equal it, and the closing Ruv entry
    // shows that the last match counts, not the last entry.
    changer->SetDefinitions({{CharacterType::Daruru, &red}, {combined, &base}, {CharacterType::Daruru, &blue}, {CharacterType::Ruv, &red}});

    ASSERT_TRUE(part->Attach(armature));
    EXPECT_EQ(renderer->sharedMaterials[0].Get(), &base);
    EXPECT_EQ(renderer->sharedMaterials[1].Get(), &blue);
    EXPECT_EQ(renderer->drawnColor(), engine::Color::white());
}

TEST_F(MaterialChanger, ASlotTheRendererLacksIsLoggedAndLeft) {
    const test::LogCapture log;
    auto* const part = MakeAttachment("Part");
    auto* const renderer = part->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    renderer->sharedMaterials = {&base};
    auto* const changer = part->gameObject().AddComponent<Changer>();
    changer->SetSubmeshIndex(2);
    // With one material the sole valid index is 0, so the matching red has nowhere to go: the list
    // must neither grow to reach slot 2 nor lose its base.
    changer->SetDefinitions({{CharacterType::Daruru, &red}});
    ASSERT_TRUE(part->Attach(armature));
    EXPECT_EQ(renderer->sharedMaterials.size(), 1u);
    EXPECT_EQ(renderer->sharedMaterials[0].Get(), &base);
    EXPECT_TRUE(log.Contains("no material slot 2"));
}

}  // namespace
