#include <gtest/gtest.h>

#include <any>

#include "character/attachment/character_specific_attachment_provider.h"
#include "character/attachment/magnet_attachment_prefab_provider.h"
#include "character/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "run/character_seams/i_set_customization.h"
#include "run/runner/zorvik_character.h"

namespace {

using ZK::Attachment::CharacterSpecificAttachmentProvider;

// The set a runner wears, with or without a magnet of its own.
class WornSet : public engine::Component, public ISetCustomization, public ISetController {
    ENGINE_COMPONENT_NAMED(WornSet, "test.WornSet")
public:
    const ISetController* currentSetObj() const override { return wearing ? this : nullptr; }
    const Tovo::DAO::SoundDataBase* musicDatabase() const override { return nullptr; }
    bool hideJetPack() const override { return false; }
    engine::GameObject* magnetAttachment() const override { return magnet; }
    bool wearing = true;
    engine::GameObject* magnet = nullptr;
};

class PrefabProviders : public ::testing::Test {
protected:
    PrefabProviders() {
        RegisterCharacterTypes();
        engine::RegisterComponent<ZorvikCharacter>();
        engine::GameObject* const object = world.CreateGameObject("Runner");
        sets = object->AddComponent<WornSet>();
        runner = object->AddComponent<ZorvikCharacter>();
        runner->SetCharacterType(CharacterType::Verir);
        for (const engine::FieldInfo& field : runner->typeInfo()->fields) {
            if (field.name == "m_customizationSet") field.set(*runner, std::any(engine::Ref<engine::Component>(sets)));
        }
        providers = world.CreateGameObject("Providers");
    }
    engine::GameObject* Template(std::string_view name) { return world.CreateTemplateObject(name); }

    engine::World world;
    ZorvikCharacter* runner = nullptr;
    WornSet* sets = nullptr;
    engine::GameObject* providers = nullptr;
};

TEST_F(PrefabProviders, CharacterSpecificTakesTheFirstExactMatchElseTheDefault) {
    engine::GameObject* const first = Template("First");
    engine::GameObject* const second = Template("Second");
    engine::GameObject* const fallback = Template("Default");
    auto* const provider = providers->AddComponent<CharacterSpecificAttachmentProvider>();
    const auto combined = static_cast<CharacterType>(static_cast<int>(CharacterType::Verir) | static_cast<int>(CharacterType::Ruv));
    provider->SetCharacterSpecificPrefabs({{combined, fallback}, {CharacterType::Verir, first}, {CharacterType::Verir, second}});
    EXPECT_EQ(provider->SolvePrefab(runner), first);

    runner->SetCharacterType(CharacterType::Dori);
    EXPECT_EQ(provider->SolvePrefab(runner), nullptr) << "no entry and no default";
    provider->SetDefaultPrefab(fallback);
    EXPECT_EQ(provider->SolvePrefab(runner), fallback);
    EXPECT_EQ(provider->SolvePrefab(nullptr), fallback);
}

TEST_F(PrefabProviders, MagnetTakesTheWornSetsMagnetElseItsOwn) {
    engine::GameObject* const own = Template("Magnet");
    engine::GameObject* const setMagnet = Template("SetMagnet");
    auto* const provider = providers->AddComponent<ZK::Attachment::MagnetAttachmentPrefabProvider>();
    provider->SetPrefab(own);
    EXPECT_EQ(provider->SolvePrefab(runner), own) << "the set has no magnet";
    sets->magnet = setMagnet;
    EXPECT_EQ(provider->SolvePrefab(runner), setMagnet);
    sets->wearing = false;
    EXPECT_EQ(provider->SolvePrefab(runner), own) << "no set worn";
    EXPECT_EQ(provider->SolvePrefab(nullptr), own);
}

}  // namespace
