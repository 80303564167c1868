#pragma once

#include <string>
#include <string_view>

#include "character/sets/sets_texts.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_customization_set.h"
#include "foundation/keys/character_type.h"
#include "foundation/util/singleton.h"

class ZorvikCharacter;

namespace KxLib::Store {
class Product;
}

namespace ZK {

// The scene's one set manager (find or create): follows the set worn by the selected character
// (its music and the ChangeEquippedSet event), opens the set screen on page 1 when a purchase
// completes a set, and keeps the trial-set offer and the trial of the next run
// ("NextTrySet"/"NextTryCharacter").
class SetManager : public Singleton<SetManager> {
    ENGINE_COMPONENT(SetManager)
public:
    static void Describe(engine::TypeBuilder<SetManager>&) {}

    // Subscribes to the saved-string, purchase and selection events.
    void Awake() override;
    // Reads the remote offer values, then examines the selected character's saved string.
    void Start() override;
    void OnDestroy() override;

    CharacterCustomizationSet equippedSetType() const { return m_equippedSetType; }

    // More than 3 parts of the set bought.
    bool IsSetComplete(CharacterCustomizationSet set) const;
    // The product ids of the set's parts in the inventory's order.
    std::string GetCharacterCustomizationString(CharacterCustomizationSet set) const;
    // The runner mask of the set's first head part.
    CharacterType GetCharacterTypeOfSet(CharacterCustomizationSet set) const;
    // A set still missing a part, each with equal chance (the world's random stream); None when
    // every set is complete.
    CharacterCustomizationSet GetRandomNotPurchasedSet() const;
    // The trial offer for the main menu (guiID 1, the endless run count) or the level screen
    // (29, the level number); a progress that gets it is recorded as offered.
    bool IsTrySetAvailable(int guiID, int progress);
    // Instantiates and builds the runner of the next run: the trial's runner in the trial set
    // (consuming the trial), else the selected one. Null (logged) without a runner template.
    ZorvikCharacter* GetCurrentCharacter();

    CharacterCustomizationSet GetNextTrySet() const;
    void SetNextTrySet(CharacterCustomizationSet set) const;
    CharacterType GetNextTryCharacter() const;
    void SetNextTryCharacter(CharacterType character) const;
    // Reads "NextTryCharacter", then writes the selected character into it.
    CharacterType GetCleanNextTryCharacter() const;
    // Reads "NextTrySet", then writes None into it.
    CharacterCustomizationSet GetCleanNextTrySet() const;
    void ResetMusic() const;

private:
    void Subscribe(bool add);
    void ReadRemoteValues();
    // Follows the set the string wears: music and ChangeEquippedSet when it changed.
    void InitializeSet(std::string_view customization);
    void OnSavedCustomizationChanged(const std::string& customization);
    void OnSelectedCharacterChanged(CharacterType character);
    void OnProductPurchased(KxLib::Store::Product* product) const;

    CharacterCustomizationSet m_equippedSetType = CharacterCustomizationSet::None;
    std::string m_setsTryPopupLevels{SetsTexts::kDefaultTryLevels};
    int m_setsTryPopupLevelsProbability = SetsTexts::kDefaultTryProbability;
    std::string m_setsTryPopupEndless{SetsTexts::kDefaultTryEndless};
    int m_setsTryPopupEndlessProbability = SetsTexts::kDefaultTryProbability;
};

}  // namespace ZK
