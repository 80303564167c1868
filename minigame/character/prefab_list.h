#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"

namespace Zorvik::MiniGame {

class CharacterController;

using TemplateList = std::vector<engine::Ref<engine::GameObject>>;

// A character of the minigame and the part numbers a random one of its kind may wear.
struct CharacterObj {
    engine::Ref<CharacterController> character;
    std::vector<std::int32_t> customIndex;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("character", &CharacterObj::character).Field("customIndex", &CharacterObj::customIndex);
    }
};

// A named list of object templates.
struct SerializablePrefabList {
    TemplateList objectList;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("objectList", &SerializablePrefabList::objectList);
    }
};

// The minigame scene's registry of object templates: characters, obstacles, the ticket and the
// flying coin, collectables, consumable items and effects. It creates the snake's head in the
// player's selected character and saved outfit, and other characters in random outfits.
class PrefabList : public engine::Component {
    ENGINE_COMPONENT_NAMED(PrefabList, "Zorvik.MiniGame.PrefabList")
public:
    static constexpr float kMatchingOutfitChance = 60.0f;

    static void Describe(engine::TypeBuilder<PrefabList>& type);

    // Found by type on first use and whenever the cached one is gone.
    static PrefabList* instance();

    std::vector<CharacterObj>& characters() { return m_characters; }
    // The first entry of that character type; null when none.
    CharacterObj* GetCharacter(CharacterType type);
    // The head: the selected character (Ruv without an inventory) in its saved outfit. A type
    // without a template falls back to the list's first character (logged). Null without any.
    engine::GameObject* GetCharacterUsableDefault();
    // A random character in a random outfit; lastFoodName is not consulted.
    engine::GameObject* GetRandomUsableCharacter(std::string_view lastFoodName);
    // 60 %: one random number for all four parts; otherwise one per part ("H%03dC%03dL%03dB%03d").
    static std::string GetCustomRandom(const CharacterObj& characterObj);

    SerializablePrefabList& obstacleList() { return m_obstacleList; }
    void SetObstacleList(SerializablePrefabList list) { m_obstacleList = std::move(list); }
    TemplateList& obstacles() { return m_obstacleList.objectList; }
    TemplateList& GetObstacleList() { return obstacles(); }
    // index clamped to [0, count]; null at count.
    engine::GameObject* GetObstacle(int index) const;
    engine::GameObject* GetRandomObstacle() const;
    TemplateList& coins() { return m_coins; }
    TemplateList& collectables() { return m_collectable; }
    engine::GameObject* GetCoin(int index) const;
    engine::GameObject* GetCollectableRandom() const;
    SerializablePrefabList& consumableList() { return m_consumableList; }
    void SetConsumableList(SerializablePrefabList list) { m_consumableList = std::move(list); }
    TemplateList& consumable() { return m_consumableList.objectList; }
    int consumableCount() const { return static_cast<int>(m_consumableList.objectList.size()); }
    engine::GameObject* GetConsumable(int index) const;
    SerializablePrefabList& effectList() { return m_effectList; }
    void SetEffectList(SerializablePrefabList list) { m_effectList = std::move(list); }
    engine::GameObject* GetEffect(int index) const;

    void OnDestroy() override;

private:
    // A live copy of the entry's template dressed in the given string.
    engine::GameObject* CreateDressed(const CharacterObj& entry, std::string_view customization);

    std::vector<CharacterObj> m_characters;
    SerializablePrefabList m_obstacleList;
    TemplateList m_coins;
    TemplateList m_collectable;
    SerializablePrefabList m_consumableList;
    SerializablePrefabList m_effectList;
};

}  // namespace Zorvik::MiniGame
