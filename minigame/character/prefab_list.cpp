/*
 * Looks up object templates for the minigame by type, by index or at random, and builds dressed
 * characters from them. The plain lookups return the template itself, which the caller must
 * instantiate, while the two character creators return a live copy. Both creators first choose an
 * entry of m_characters and an outfit string, then hand the pair to CreateDressed, which copies
 * the template and dresses the copy. A null result means that no usable template was found, so
 * callers have to check for it.
 */
#include "minigame/character/prefab_list.h"

#include <algorithm>
#include <cstdio>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/character_customization_lite.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

namespace {
using Service = engine::SceneService<PrefabList>;
// Upper end of the roll in GetCustomRandom; kMatchingOutfitChance is measured on the same 0 to 100
// scale.
constexpr float kChanceScale = 100.0f;

// The template at index, or null past the end.
engine::GameObject* At(const TemplateList& list, const int index) {
    // The size is cast to int so that a negative index is compared as signed. A slot within range
    // can still yield null when its reference is empty.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

engine::GameObject* RandomOf(const TemplateList& list) {
    // The drawn number is used directly as an index, so this relies on the integer Range leaving
    // out its upper bound.
    return list.empty() ? nullptr : list[engine::Random::Range(0, static_cast<int>(list.size()))].Get();
}

// An empty list gives part number 0, so a character without listed parts still gets a well-formed
// outfit string.
int RandomNumber(const std::vector<std::int32_t>& numbers) {
    return numbers.empty() ? 0 : numbers[engine::Random::Range(0, static_cast<int>(numbers.size()))];
}
}  // namespace

void PrefabList::Describe(engine::TypeBuilder<PrefabList>& type) {
    // The registered names are separate from the member names: m_coins is registered as "_coins",
    // while m_collectable keeps its own. Renaming a member does not change the name it is
    // registered under.
    type.Field("_characters", &PrefabList::m_characters)
        .Field("_obstacleList", &PrefabList::m_obstacleList)
        .Field("_coins", &PrefabList::m_coins)
        .Field("m_collectable", &PrefabList::m_collectable)
        .Field("_consumableList", &PrefabList::m_consumableList)
        .Field("_effectList", &PrefabList::m_effectList);
}

PrefabList* PrefabList::instance() { return Service::Find(); }

void PrefabList::OnDestroy() { Service::Unregister(*this); }

CharacterObj* PrefabList::GetCharacter(const CharacterType type) {
    const auto found = std::ranges::find_if(m_characters, [type](const CharacterObj& entry) {
        // Entries whose template reference is empty are skipped, so a non-null result has a
        // template. The pointer leads into m_characters and dangles once that vector reallocates.
        const CharacterController* const character = entry.character.Get();
        return character && character->characterType() == type;
    });
    return found == m_characters.end() ? nullptr : &*found;
}

engine::GameObject* PrefabList::GetCharacterUsableDefault() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const CharacterType type = inventory ? inventory->selectedCharacter() : CharacterType::Ruv;
    const CharacterObj* entry = GetCharacter(type);
    if (!entry) {
        // Only the first entry is tried as a substitute; if its template is missing, the result is
        // null even when later entries have one.
        if (m_characters.empty() || !m_characters.front().character) {
            engine::Log::Error(std::string(MiniGameTexts::kNoCharacters));
            return nullptr;
        }
        entry = &m_characters.front();
        engine::Log::Warning(engine::FormatText(MiniGameTexts::kUnlistedCharacter,
                                                {CharacterTypeName(type), CharacterTypeName(entry->character->characterType())}));
    }
    const CharacterController* const shown = entry->character.Get();
    const CharacterCustomizationLite* const dress =
        shown ? shown->gameObject().GetComponentInChildren<CharacterCustomizationLite>(true) : nullptr;
    // The fallback outfit is the template's own customization string, or the shared default when
    // it has no customization component.
    const std::string fallback = dress ? dress->customizationTemplate() : std::string(MiniGameTexts::kDefaultCustomization);
    return CreateDressed(*entry, CharacterCustomizationLite::GetCustomSetting(shown->characterType(), fallback));
}

engine::GameObject* PrefabList::GetRandomUsableCharacter(const std::string_view /*lastFoodName*/) {
    if (m_characters.empty()) return nullptr;
    const CharacterObj& entry = m_characters[engine::Random::Range(0, static_cast<int>(m_characters.size()))];
    // The temporary string lives until the call returns, so the string_view parameter stays valid
    // throughout CreateDressed.
    return CreateDressed(entry, GetCustomRandom(entry));
}

std::string PrefabList::GetCustomRandom(const CharacterObj& characterObj) {
    const std::vector<std::int32_t>& numbers = characterObj.customIndex;
    int parts[4];
    if (engine::Random::Range(0.0f, kChanceScale) < kMatchingOutfitChance) {
        // One draw fills all four parts: drawing 4 from {1, 4} gives "H004C004L004B004". The other
        // branch draws four times and may give "H001C004L004B001", or match by chance.
        std::fill(std::begin(parts), std::end(parts), RandomNumber(numbers));
    } else {
        for (int& part : parts) part = RandomNumber(numbers);
    }
    // Room for the worst case: four letters, four numbers of up to 11 characters and the
    // terminator take 49 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "H%03dC%03dL%03dB%03d", parts[0], parts[1], parts[2], parts[3]);
    return text;
}

engine::GameObject* PrefabList::CreateDressed(const CharacterObj& entry, const std::string_view customization) {
    const CharacterController* const character = entry.character.Get();
    if (!character) return nullptr;
    engine::GameObject* const created = gameObject().world().Instantiate(character->gameObject());
    auto* const controller = created->GetComponent<CharacterController>();
    // The outfit goes on the copy, so the shared template keeps its own. A copy without a
    // controller or customization component is returned undressed.
    if (CharacterCustomizationLite* const dress = controller ? controller->characterCustomization() : nullptr) {
        dress->ChangeByCustomizationString(customization);
    }
    return created;
}

engine::GameObject* PrefabList::GetObstacle(const int index) const {
    const TemplateList& list = m_obstacleList.objectList;
    return At(list, std::clamp(index, 0, static_cast<int>(list.size())));
}

engine::GameObject* PrefabList::GetRandomObstacle() const { return RandomOf(m_obstacleList.objectList); }

engine::GameObject* PrefabList::GetCoin(const int index) const { return At(m_coins, index); }

engine::GameObject* PrefabList::GetCollectableRandom() const { return RandomOf(m_collectable); }

engine::GameObject* PrefabList::GetConsumable(const int index) const { return At(m_consumableList.objectList, index); }

engine::GameObject* PrefabList::GetEffect(const int index) const { return At(m_effectList.objectList, index); }

}  // namespace Zorvik::MiniGame
