/*
 * Instantiates the runner template of each character and checks that it keeps its own identity,
 * saved outfit and body colours. The registry hands out a template by character type, a copy of it
 * starts during the next world step, and that start stores the default outfit under a key made
 * from the character's name. The colours are read from the templates directly, without a copy.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>

#include "character/customization/character_customization.h"
#include "character/support/sets_world.h"
#include "engine/rendering/mesh_renderer.h"
#include "foundation/keys/character_type.h"

namespace {

// Drives the loops below, and its size is the number of distinct looks expected. A character left
// out of it is not covered by those tests.
constexpr std::array kCharacters{CharacterType::Ruv,  CharacterType::Daruru, CharacterType::Verir,
                                 CharacterType::Dori, CharacterType::Zudi,   CharacterType::Vuv};

// The game's character database and runner templates: every character runs as itself.
class RunnerTemplatesByCharacter : public test::SetsWorld {
protected:
    RunnerTemplatesByCharacter() { Start(); }

    // The colour a body piece of the runner is drawn with, as r, g, b.
    static std::tuple<float, float, float> Drawn(const ZorvikCharacter& runner, const std::string& piece) {
        // The path is followed by child names from the runner's root, so renaming or moving a bone
        // in a template breaks the lookup.
        const engine::Transform* const found = runner.transform().Find("Rig/Armature/Hips/" + piece);
        EXPECT_NE(found, nullptr) << piece;
        // EXPECT_NE records a failure but goes on, so a missing piece has to be guarded against
        // here as well.
        const engine::MeshRenderer* const renderer = found ? found->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
        // Without a renderer the colour counts as 0, 0, 0.
        if (!renderer) return {};
        const engine::Color color = renderer->drawnColor();
        return {color.r, color.g, color.b};
    }
};

TEST_F(RunnerTemplatesByCharacter, EachCharacterIsItsOwnRunnerWithItsOwnSavedOutfit) {
    for (const CharacterType character : kCharacters) {
        const std::string name(CharacterTypeName(character));
        SCOPED_TRACE(name);
        const ZorvikCharacter* const source = registry->GetCharacter(character);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->characterType(), character) << "the template";
        ZorvikCharacter* const runner = world.Instantiate(source->gameObject())->GetComponent<ZorvikCharacter>();
        // The copy has to start before its outfit can be checked, since the start is what reads or
        // stores the saved string.
        world.Step();
        EXPECT_EQ(runner->characterType(), character);
        ASSERT_NE(runner->customization(), nullptr);
        EXPECT_EQ(runner->customization()->characterType(), character);
        // The key is built from the name, for example "RuvCustomization" for Ruv, which is what
        // keeps the outfits apart.
        EXPECT_EQ(runner->customization()->customizationId(), name + "Customization");
        EXPECT_EQ(FilePlayerPrefs::GetString(name + "Customization", "<none>"), "H000C000L000B000");
        EXPECT_EQ(runner->customization()->currentPlayerCustomizationSettings(), "H000C000L000B000");
    }
}

// A part saved on one character stays that character's: the others keep their own strings.
TEST_F(RunnerTemplatesByCharacter, APartSavedOnOneCharacterLeavesTheOthersOutfits) {
    ZorvikCharacter* const verir = world.Instantiate(registry->GetCharacter(CharacterType::Verir)->gameObject())
                                       ->GetComponent<ZorvikCharacter>();
    world.Instantiate(registry->GetCharacter(CharacterType::Ruv)->gameObject());
    // Both runners have stored their default string after this step, so the SetPart below has a
    // whole string to edit and Ruv's key has a value that could be spoilt.
    world.Step();
    verir->customization()->SetPart("H016");
    EXPECT_EQ(FilePlayerPrefs::GetString("VerirCustomization", "<none>"), "H016C000L000B000");
    EXPECT_EQ(FilePlayerPrefs::GetString("RuvCustomization", "<none>"), "H000C000L000B000");
    // SetPart wears nothing, so the saved H016 can only be seen on a runner made afterwards.
    const ZorvikCharacter* const again = world.Instantiate(registry->GetCharacter(CharacterType::Verir)->gameObject())
                                             ->GetComponent<ZorvikCharacter>();
    world.Step();
    EXPECT_EQ(again->customization()->currentPlayerCustomizationSettings(), "H016C000L000B000");
}

// Skin, sleeves and legs together tell every character from the others.
TEST_F(RunnerTemplatesByCharacter, NoTwoCharactersLookAlike) {
    // A set drops equal entries, so two characters with the same three colours would leave it
    // smaller than the list. Sharing one or two of the colours is allowed.
    std::set<std::tuple<std::tuple<float, float, float>, std::tuple<float, float, float>, std::tuple<float, float, float>>>
        looks;
    for (const CharacterType character : kCharacters) {
        const ZorvikCharacter* const source = registry->GetCharacter(character);
        ASSERT_NE(source, nullptr);
        looks.insert({Drawn(*source, "Spine/Chest/Neck/Head/HeadMesh"), Drawn(*source, "Spine/LeftUpperArm/LeftUpperArmMesh"),
                      Drawn(*source, "LeftUpperLeg/LeftUpperLegMesh")});
    }
    EXPECT_EQ(looks.size(), kCharacters.size());
}

}  // namespace
