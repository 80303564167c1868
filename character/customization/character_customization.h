#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "character/armature/character_armature.h"
#include "character/customization/customization_texts.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/keys/character_type.h"
#include "foundation/keys/customization_part.h"
#include "services/util/callback_event.h"

class ZorvikCharacter;

namespace ZK {

// Dresses a runner in the four clothing parts (head, chest, legs, boots) named by a
// customisation string and keeps the player's chosen string of each runner in the preference
// store under "<CharacterType name>Customization". Parts are object templates under
// "Customization/<Head|Chest|Legs|Boots>/<token>" whose root is a cloth attachment; a part
// whose template does not load is ignored. Every worn part is instantiated under this object
// and attached to the runner's rig.
class CharacterCustomization : public engine::Component {
    ENGINE_COMPONENT(CharacterCustomization)
public:
    static void Describe(engine::TypeBuilder<CharacterCustomization>& type);

    // Takes the runner's type and rig, forms the key and stores the template under it when the
    // store has no such key.
    void Awake() override;
    // Builds the runner unless someone dressed it since it was created.
    void Start() override;

    // Dresses the runner from the forced string, else the saved one (default the template).
    void BuildCharacter();
    // Wears the string's tokens in head, chest, legs, boots order (all looked up first), then
    // rebinds the rig keeping its animator state. A part whose token is missing or cut short is
    // logged and skipped.
    void ChangeByCustomizationString(std::string_view customization);
    // Wears one part: instantiates and attaches it, writes the token over its letter's token in
    // the current string, raises onPartChanged and, when enabled, the ChangePart event.
    void ChangePart(std::string_view attachmentId);
    // Saves one 4-character token into the saved string when its part exists (the string stays
    // as it is when it lacks the letter) and broadcasts SavedCustomizationChanged; does not
    // change what the runner wears.
    void SetPart(std::string_view attachmentId);
    // Saves the current string when it differs from the saved one.
    void SaveCurrentCustomization();
    // The token of that part in the saved string; none when absent.
    std::optional<std::string> GetCustomization(CustomizationPart partID) const;
    static std::optional<std::string> GetPartID(std::string_view customization, CustomizationPart partID);

    CharacterType characterType() const { return m_characterType; }
    ZorvikCharacter* character() const { return m_character.Get(); }
    const std::string& customizationId() const { return m_customizationId; }
    const std::string& currentPlayerCustomizationSettings() const { return m_currentPlayerCustomizationSettings; }
    // Stores the string as the current one, then wears it.
    void SetCurrentPlayerCustomizationSettings(std::string_view customization);
    const std::string& customizationTemplate() const { return m_customizationTemplate; }
    void SetCustomizationTemplate(std::string_view customization) { m_customizationTemplate = customization; }
    const std::string& customizationForce() const { return m_customizationForce; }
    void SetCustomizationForce(std::string_view customization) { m_customizationForce = customization; }
    void SetCustomizationForceSendEvents(bool send) { m_customizationForceSendEvents = send; }
    bool characterInitialized() const { return m_characterInitialized; }
    void SetCharacterInitialized(bool initialized) { m_characterInitialized = initialized; }
    // The saved string of this runner's key; the template when the key is missing.
    std::string savedPlayerCustomizationSettings() const;
    std::optional<std::string> headDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::H); }
    std::optional<std::string> chestDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::C); }
    std::optional<std::string> legsDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::L); }
    std::optional<std::string> bootsDefault() const { return GetPartID(m_customizationTemplate, CustomizationPart::B); }
    // Called with the whole current string after every part change.
    CallbackEvent<std::string>& onPartChanged() { return m_onPartChanged; }

private:
    // The part's template root; null (logged by the resources) when it does not load.
    engine::GameObject* LoadPart(std::string_view token) const;
    void StoreSaved(std::string_view customization) const;

    CharacterType m_characterType{};
    engine::Ref<CharacterArmature> m_characterArmature;
    engine::Ref<ZorvikCharacter> m_character;
    std::string m_customizationId;
    std::string m_currentPlayerCustomizationSettings;
    std::string m_customizationTemplate{CustomizationTexts::kDefaultTemplate};
    std::string m_customizationForce;
    bool m_customizationForceSendEvents = true;
    bool m_characterInitialized = false;
    CallbackEvent<std::string> m_onPartChanged;
};

}  // namespace ZK
