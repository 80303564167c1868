/*
 * Lets buttons browse runners and their clothing. ChangeCharacter selects a runner and loads one
 * part list per slot, StepPart moves through a list and wears the entry, and SavePart passes the
 * last id shown to the runner's CharacterCustomization. The slot arrays share one index, the
 * numeric value of CustomizationPart, so StepPart and SavePart must be given the same part to work
 * on the same entry.
 */
#include "character/customization/customization_test.h"

#include "character/customization/customization_texts.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_manager.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

void CustomizationTest::Describe(engine::TypeBuilder<CustomizationTest>& type) {
    // Methods are registered under text names, so renaming one here also changes the name by which
    // it can be looked up.
    type.Field("m_Camera", &CustomizationTest::m_Camera)
        .Field("m_characters", &CustomizationTest::m_characters)
        .Method("ChangeCharacter", &CustomizationTest::ChangeCharacter)
        .Method("ChangeHeadLeft", &CustomizationTest::ChangeHeadLeft)
        .Method("ChangeHeadRight", &CustomizationTest::ChangeHeadRight)
        .Method("ChangeChestLeft", &CustomizationTest::ChangeChestLeft)
        .Method("ChangeChestRight", &CustomizationTest::ChangeChestRight)
        .Method("ChangeLegsLeft", &CustomizationTest::ChangeLegsLeft)
        .Method("ChangeLegsRight", &CustomizationTest::ChangeLegsRight)
        .Method("ChangeBootsLeft", &CustomizationTest::ChangeBootsLeft)
        .Method("ChangeBootsRight", &CustomizationTest::ChangeBootsRight)
        .Method("SetHead", &CustomizationTest::SetHead)
        .Method("SetChest", &CustomizationTest::SetChest)
        .Method("SetLegs", &CustomizationTest::SetLegs)
        .Method("SetBoots", &CustomizationTest::SetBoots)
        .Method("GoBackToGame", &CustomizationTest::GoBackToGame);
}

void CustomizationTest::Start() {
    // ChangeCharacter adds one before using the index, so -1 makes the first call select entry 0.
    m_characterIndex = -1;
    ChangeCharacter();
}

void CustomizationTest::ChangeCharacter() {
    if (m_characters.empty()) return;
    // Wraps at the end of the row: with 3 runners, index 2 becomes 3 % 3 = 0.
    m_characterIndex = (m_characterIndex + 1) % static_cast<int>(m_characters.size());
    const engine::GameObject* const object = m_characters[static_cast<std::size_t>(m_characterIndex)].Get();
    // The index has already moved on, so the next call goes past an empty entry.
    if (!object) return;
    const ZorvikCharacter* const runner = object->GetComponentInChildren<ZorvikCharacter>();
    m_characterCustomization = object->GetComponentInChildren<CharacterCustomization>();
    m_characterArmature = object->GetComponentInChildren<CharacterArmature>();
    m_characterType = runner ? runner->characterType() : CharacterType{};
    // Without an inventory the lists stay as they were; they begin empty, and StepPart ignores an
    // empty list.
    if (const Store::TovoInventory* const inventory = Store::TovoInventory::Instance()) {
        // The order here must match the CustomizationPart values, because StepPart picks a list by
        // casting the part to an index.
        m_partLists = {inventory->GetCharacterCustomizationHeadProduct(m_characterType),
                       inventory->GetCharacterCustomizationChestProduct(m_characterType),
                       inventory->GetCharacterCustomizationLegsProduct(m_characterType),
                       inventory->GetCharacterCustomizationBootsProduct(m_characterType)};
    }
    if (engine::GameObject* const camera = m_Camera.Get()) {
        const glm::vec3 at = camera->transform().position();
        // Only x comes from the runner; the camera keeps its own height and depth.
        camera->transform().SetPosition({object->transform().position().x, at.y, at.z});
    }
}

void CustomizationTest::StepPart(const CustomizationPart part, const int delta) {
    const auto slot = static_cast<std::size_t>(part);
    const Store::TovoInventory::PartList& list = m_partLists[slot];
    CharacterCustomization* const customization = m_characterCustomization.Get();
    if (list.empty() || !customization) return;
    const int count = static_cast<int>(list.size());
    int& index = m_partIndexes[slot];
    // The second modulo handles negative steps, since % keeps the sign in C++: with 5 entries, 0 -
    // 1 gives -1, then 4. It also brings an index kept from a longer list into range: 7 + 1 gives
    // 3.
    index = ((index + delta) % count + count) % count;
    const std::string& id = list[static_cast<std::size_t>(index)]->id();
    customization->ChangePart(id);
    // Remembers the id itself, so SavePart does not depend on the index or on the list still being
    // the same.
    m_partActuals[slot] = id;
}

void CustomizationTest::SavePart(const CustomizationPart part) const {
    if (CharacterCustomization* const customization = m_characterCustomization.Get()) {
        customization->SetPart(m_partActuals[static_cast<std::size_t>(part)]);
    }
}

void CustomizationTest::GoBackToGame() { engine::SceneManager::LoadScene(CustomizationTexts::kHomeScene); }

}  // namespace ZK
