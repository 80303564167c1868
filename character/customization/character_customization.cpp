/*
 * Dresses a runner from a string of part tokens and keeps the chosen string in FilePlayerPrefs.
 * Awake must run first, since it finds the runner and armature and forms the preference key; Start
 * then builds the character through ChangeByCustomizationString, which calls ChangePart for each
 * token found. Two strings are kept apart: the current one follows part changes, while the saved
 * one, once Awake has seeded it, is written here only by StoreSaved.
 */
#include "character/customization/character_customization.h"

#include <array>

#include "character/attachment/cloth_character_attachment.h"
#include "character/customization/customization_token.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/extension_methods.h"
#include "run/runner/zorvik_character.h"

namespace ZK {

namespace {
using Events = TovoEvent::CustomizationEvents;
// Sets both the order of wearing and the size of the token array in ChangeByCustomizationString.
constexpr std::array kWearOrder{CustomizationPart::H, CustomizationPart::C, CustomizationPart::L, CustomizationPart::B};
}  // namespace

void CharacterCustomization::Describe(engine::TypeBuilder<CharacterCustomization>& type) {
    type.Field("m_customizationTemplate", &CharacterCustomization::m_customizationTemplate)
        .Field("m_customizationForce", &CharacterCustomization::m_customizationForce)
        .Field("m_customizationForceSendEvents", &CharacterCustomization::m_customizationForceSendEvents);
}

void CharacterCustomization::Awake() {
    // ChangePart replaces single tokens inside this string, so it has to start as a complete one.
    m_currentPlayerCustomizationSettings = m_customizationTemplate;
    m_character = gameObject().GetComponentInParent<ZorvikCharacter>();
    if (const ZorvikCharacter* const runner = m_character.Get()) {
        m_characterType = runner->characterType();
        m_characterArmature = runner->armature();
    } else {
        engine::Log::Warning(engine::FormatText(CustomizationTexts::kNoRunner, {gameObject().name()}));
    }
    // Built from the character type, so it must come after the runner lookup; without a runner the
    // key uses the type's initial value.
    m_customizationId = std::string(CharacterTypeName(m_characterType)) + std::string(CustomizationTexts::kKeySuffix);
    // Writes only when the key is absent, so a choice saved earlier survives.
    if (!FilePlayerPrefs::HasKey(m_customizationId)) FilePlayerPrefs::SetString(m_customizationId, m_customizationTemplate);
    m_characterInitialized = false;
}

void CharacterCustomization::Start() {
    if (!m_characterInitialized) BuildCharacter();
}

void CharacterCustomization::BuildCharacter() {
    // A non-empty forced string wins over the saved one and is not itself saved here.
    ChangeByCustomizationString(m_customizationForce.empty() ? savedPlayerCustomizationSettings() : m_customizationForce);
    m_characterInitialized = true;
}

void CharacterCustomization::ChangeByCustomizationString(const std::string_view customization) {
    std::array<std::optional<std::string>, kWearOrder.size()> tokens;
    // Tokens are copied out before any part is worn, because ChangePart rewrites the current
    // string, which the caller's view may point into.
    for (std::size_t i = 0; i < kWearOrder.size(); ++i) tokens[i] = GetPartID(customization, kWearOrder[i]);
    for (std::size_t i = 0; i < kWearOrder.size(); ++i) {
        if (tokens[i]) {
            ChangePart(*tokens[i]);
        } else {
            engine::Log::Warning(engine::FormatText(
                CustomizationTexts::kPartMissing,
                {customization, std::string(1, CustomizationToken::Letter(kWearOrder[i]))}));
        }
    }
    // Set here as well as in BuildCharacter, so a caller that dresses the runner before Start is
    // not overridden by the saved string.
    m_characterInitialized = true;
    // Done once after the loop, when the new parts are in place, and not once per part.
    if (CharacterArmature* const armature = m_characterArmature.Get()) armature->RebindAnimatorBonesPreservingState();
}

void CharacterCustomization::ChangePart(const std::string_view attachmentId) {
    const engine::GameObject* const part = LoadPart(attachmentId);
    if (!part) return;
    engine::GameObject* const worn = gameObject().world().Instantiate(*part, &transform());
    if (auto* const attachment = worn->GetComponent<Attachment::ClothCharacterAttachment>()) {
        attachment->Attach(m_characterArmature.Get());
    }
    ExtensionMethods::SetLayerRecursive(*worn, gameObject().layer());
    // Updated before the notifications, so listeners receive the string with the new token.
    // Wearing a full string raises onPartChanged up to four times, once per part that loads.
    m_currentPlayerCustomizationSettings = CustomizationToken::Replace(m_currentPlayerCustomizationSettings, attachmentId);
    m_onPartChanged.Raise(m_currentPlayerCustomizationSettings);
    if (m_customizationForceSendEvents) {
        Messenger::Broadcast<ZorvikCharacter*, std::string>(Events::ChangePart, m_character.Get(),
                                                             std::string(attachmentId));
    }
}

void CharacterCustomization::SetPart(const std::string_view attachmentId) {
    if (!LoadPart(attachmentId)) return;
    const std::string saved = FilePlayerPrefs::GetString(m_customizationId, {});
    // A token of another length would not fit the fixed-width slot that Replace overwrites.
    if (attachmentId.size() != CustomizationToken::kLength) return;
    StoreSaved(CustomizationToken::Replace(saved, attachmentId));
}

void CharacterCustomization::SaveCurrentCustomization() {
    // Skips both the write and the broadcast when nothing differs; SetPart makes no such
    // comparison.
    if (savedPlayerCustomizationSettings() == m_currentPlayerCustomizationSettings) return;
    StoreSaved(m_currentPlayerCustomizationSettings);
}

std::optional<std::string> CharacterCustomization::GetCustomization(const CustomizationPart partID) const {
    return GetPartID(savedPlayerCustomizationSettings(), partID);
}

std::optional<std::string> CharacterCustomization::GetPartID(const std::string_view customization,
                                                             const CustomizationPart partID) {
    return CustomizationToken::Of(customization, partID);
}

void CharacterCustomization::SetCurrentPlayerCustomizationSettings(const std::string_view customization) {
    // Stored first because ChangePart overwrites only the tokens it wears; the rest of the string
    // comes from this assignment.
    m_currentPlayerCustomizationSettings = customization;
    ChangeByCustomizationString(customization);
}

std::string CharacterCustomization::savedPlayerCustomizationSettings() const {
    return FilePlayerPrefs::GetString(m_customizationId, m_customizationTemplate);
}

engine::GameObject* CharacterCustomization::LoadPart(const std::string_view token) const {
    const std::optional<std::string> path = CustomizationToken::ResourcePath(token);
    if (!path) return nullptr;
    engine::GameObject* const part = gameObject().world().resources().LoadTemplate(*path);
    // A template without a ClothCharacterAttachment counts as not found. ChangePart and SetPart
    // both rely on this test, so the same rule decides what can be worn and what can be saved.
    return part && part->GetComponent<Attachment::ClothCharacterAttachment>() ? part : nullptr;
}

void CharacterCustomization::StoreSaved(const std::string_view customization) const {
    FilePlayerPrefs::SetString(m_customizationId, customization);
    // Reads the string back through the getter, so listeners get what the store now returns for
    // the key.
    Messenger::Broadcast<std::string>(Events::SavedCustomizationChanged, savedPlayerCustomizationSettings());
}

}  // namespace ZK
