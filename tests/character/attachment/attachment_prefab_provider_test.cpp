/*
 * Checks how prefab providers pick the template object to attach for a given runner. The fixture
 * builds one runner with a character type and a worn set, plus a separate object that carries the
 * provider under test. Each test then changes the runner, its set or the provider between calls to
 * SolvePrefab, so the answer has to follow the present state and not an earlier result.
 */
#include <gtest/gtest.h>

#include <any>

#include "character/attachment/character_specific_attachment_provider.h"
#include "character/attachment/magnet_attachment_prefab_provider.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "run/runner/zorvik_character.h"
#include "character/support/worn_set.h"

namespace {

using ZK::Attachment::CharacterSpecificAttachmentProvider;

// Shares one world, which owns the objects; the raw pointers here are only valid as long as it
// lives.
class PrefabProviders : public ::testing::Test {
protected:
    PrefabProviders() {
        // Types are registered before the first component is added or a field is set by name.
        RegisterCharacterTypes();
        engine::RegisterComponent<ZorvikCharacter>();
        engine::GameObject* const object = world.CreateGameObject("Runner");
        runner = object->AddComponent<ZorvikCharacter>();
        runner->SetCharacterType(CharacterType::Verir);
        // The runner wears a set, with or without a magnet of its own.
        set = test::WearBareSet(*runner, *object);
        providers = world.CreateGameObject("Providers");
    }
    engine::GameObject* Template(std::string_view name) { return world.CreateTemplateObject(name); }

    engine::World world;
    ZorvikCharacter* runner = nullptr;
    ZK::SetController* set = nullptr;
    engine::GameObject* providers = nullptr;
};

TEST_F(PrefabProviders, CharacterSpecificTakesTheFirstExactMatchElseTheDefault) {
    engine::GameObject* const first = Template("First");
    engine::GameObject* const second = Template("Second");
    engine::GameObject* const fallback = Template("Default");
    auto* const provider = providers->AddComponent<CharacterSpecificAttachmentProvider>();
    const auto combined = static_cast<CharacterType>(static_cast<int>(CharacterType::Verir) | static_cast<int>(CharacterType::Ruv));
    // The combined entry stands first and contains the Verir bit, yet it is passed over because
    // the type must be equal, not merely overlap. Of the two equal entries the earlier one wins.
    provider->SetCharacterSpecificPrefabs({{combined, fallback}, {CharacterType::Verir, first}, {CharacterType::Verir, second}});
    EXPECT_EQ(provider->SolvePrefab(runner), first);

    runner->SetCharacterType(CharacterType::Dori);
    EXPECT_EQ(provider->SolvePrefab(runner), nullptr) << "no entry and no default";
    provider->SetDefaultPrefab(fallback);
    EXPECT_EQ(provider->SolvePrefab(runner), fallback);
    // Without a runner there is no type to match, so the default is the answer rather than null.
    EXPECT_EQ(provider->SolvePrefab(nullptr), fallback);
}

TEST_F(PrefabProviders, MagnetTakesTheWornSetsMagnetElseItsOwn) {
    engine::GameObject* const own = Template("Magnet");
    engine::GameObject* const setMagnet = Template("SetMagnet");
    auto* const provider = providers->AddComponent<ZK::Attachment::MagnetAttachmentPrefabProvider>();
    provider->SetPrefab(own);
    EXPECT_EQ(provider->SolvePrefab(runner), own) << "the set has no magnet";
    // The set's field refers to an attachment component, whereas the provider returns the game
    // object that carries it, which is why setMagnet is expected below.
    test::SetField(*set, "magnetAttachment",
                         engine::Ref<ZK::Attachment::CharacterAttachment>(
                             setMagnet->AddComponent<ZK::Attachment::CharacterAttachment>()));
    EXPECT_EQ(provider->SolvePrefab(runner), setMagnet);
    // The set keeps its magnet, but it is no longer the current one, so the provider must go back
    // to its own prefab.
    runner->setCustomization()->SetCurrentSetObj(nullptr);
    EXPECT_EQ(provider->SolvePrefab(runner), own) << "no set worn";
    EXPECT_EQ(provider->SolvePrefab(nullptr), own);
}

}  // namespace
