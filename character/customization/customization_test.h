#pragma once

#include <array>
#include <string>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/customization_part.h"

namespace ZK {

// The part browser of a test scene: a row of runners, buttons that step each clothing part of
// the current runner through the inventory's parts for its type, and buttons that save the part
// shown. The camera follows the current runner along x.
class CustomizationTest : public engine::Component {
    ENGINE_COMPONENT(CustomizationTest)
public:
    static void Describe(engine::TypeBuilder<CustomizationTest>& type);

    void Start() override;

    // The next runner of the row (wrapping); the part indexes are kept.
    void ChangeCharacter();
    void ChangeHeadLeft() { StepPart(CustomizationPart::H, -1); }
    void ChangeHeadRight() { StepPart(CustomizationPart::H, 1); }
    void ChangeChestLeft() { StepPart(CustomizationPart::C, -1); }
    void ChangeChestRight() { StepPart(CustomizationPart::C, 1); }
    void ChangeLegsLeft() { StepPart(CustomizationPart::L, -1); }
    void ChangeLegsRight() { StepPart(CustomizationPart::L, 1); }
    void ChangeBootsLeft() { StepPart(CustomizationPart::B, -1); }
    void ChangeBootsRight() { StepPart(CustomizationPart::B, 1); }
    void SetHead() { SavePart(CustomizationPart::H); }
    void SetChest() { SavePart(CustomizationPart::C); }
    void SetLegs() { SavePart(CustomizationPart::L); }
    void SetBoots() { SavePart(CustomizationPart::B); }
    void GoBackToGame();

    int characterIndex() const { return m_characterIndex; }
    CharacterCustomization* characterCustomization() const { return m_characterCustomization.Get(); }

private:
    static constexpr std::size_t kParts = 4;
    // Moves the part's index by delta (wrapping) and wears that entry.
    void StepPart(CustomizationPart part, int delta);
    // Saves the last token shown for the part.
    void SavePart(CustomizationPart part) const;

    engine::Ref<CharacterArmature> m_characterArmature;
    engine::Ref<CharacterCustomization> m_characterCustomization;
    engine::Ref<engine::GameObject> m_Camera;
    std::vector<engine::Ref<engine::GameObject>> m_characters;
    // Per part, in CustomizationPart order: the index shown, the last token shown and the list.
    std::array<int, kParts> m_partIndexes{};
    std::array<std::string, kParts> m_partActuals;
    std::array<Store::TovoInventory::PartList, kParts> m_partLists;
    CharacterType m_characterType{};
    int m_characterIndex = -1;
};

}  // namespace ZK
