#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "character/armature/character_armature.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/customization_part.h"
#include "minigame/minigame_texts.h"

namespace Zorvik::MiniGame {

class CharacterController;

// Dresses a minigame character in a four-part customisation string ("H000C000L000B000"),
// taking each part's template from its part database and attaching it to the character's rig.
// Reads and writes the player's saved string under "<CharacterType>Customization".
class CharacterCustomizationLite : public engine::Component {
    ENGINE_COMPONENT_NAMED(CharacterCustomizationLite, "Zorvik.MiniGame.CharacterCustomizationLite")
public:
    static constexpr std::size_t kPartLength = 4;

    static void Describe(engine::TypeBuilder<CharacterCustomizationLite>& type);

    void Awake() override;
    // Dresses the character in the template unless someone dressed it already.
    void Start() override;

    // Attaches the head, chest, legs and boots parts the string names, then rebinds the rig.
    void ChangeByCustomizationString(std::string_view customization);
    void BuildCharacter();
    // Attaches one part; a code naming no record attaches nothing.
    void ChangePart(std::string_view attachmentId);
    // The part's template: the record of its letter's database with the code's number; null
    // for another letter, a number that does not parse or a missing record.
    static engine::GameObject* GetClothCharacterAttachmentByAttachmentId(std::string_view attachmentId);
    static engine::GameObject* LoadPart(std::string_view attachmentId) { return GetClothCharacterAttachmentByAttachmentId(attachmentId); }

    const std::string& currentPlayerCustomizationSettings() const { return m_currentPlayerCustomizationSettings; }
    void SetCurrentPlayerCustomizationSettings(std::string_view customization);
    std::string savedPlayerCustomizationSettings() const;
    const std::string& customizationTemplate() const { return m_customizationTemplate; }
    void SetCustomizationTemplate(std::string_view customization) { m_customizationTemplate = customization; }
    std::optional<std::string> headDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::H); }
    std::optional<std::string> chestDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::C); }
    std::optional<std::string> legsDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::L); }
    std::optional<std::string> bootsDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::B); }
    CharacterType characterType() const;
    const std::string& customizationId() const { return m_customizationId; }
    bool characterInitialized() const { return m_characterInitialized; }
    void SetCharacterInitialized(bool value) { m_characterInitialized = value; }

    // The part's code in the saved string.
    std::optional<std::string> GetCustomization(CustomizationPart part) const;
    // The four characters from the first occurrence of flag; none when absent or cut short.
    static std::optional<std::string> GetCustomizationString(std::string_view customization, char flag);
    static std::optional<std::string> GetPartID(std::string_view customization, CustomizationPart part);
    // The string saved under "<type>Customization", else valueDefault.
    static std::string GetCustomSetting(CharacterType type, std::string_view valueDefault);

    // Saves the worn string when it differs from the saved one.
    void SaveCurrentCustomization();
    // Writes one part code into the saved string (default empty) and saves it.
    void SavePartCustomization(std::string_view value);
    // False for a value that is not four characters long; otherwise writes it over its
    // letter's code when the letter occurs, and is true.
    static bool ReplaceCustomizationString(std::string& customization, std::string_view value);
    // Saves the part when its record exists.
    void SetPart(std::string_view attachmentId);

private:
    static std::string KeyOf(CharacterType type);
    void StoreSaved(std::string_view customization) const;

    engine::Ref<ZK::CharacterArmature> m_characterArmature;
    engine::Ref<CharacterController> m_characterController;
    std::string m_customizationId;
    std::string m_currentPlayerCustomizationSettings;
    std::string m_customizationTemplate{MiniGameTexts::kDefaultCustomization};
    bool m_characterInitialized = false;
};

}  // namespace Zorvik::MiniGame
