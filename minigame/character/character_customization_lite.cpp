/*
 * Turns a customisation string into clothing on the character and keeps the saved copy of that
 * string up to date. Dressing runs from ChangeByCustomizationString through ChangePart, which
 * finds a template by its code, instantiates it and attaches it to the armature. Saving is a
 * separate path: it edits the stored string, writes it through StoreSaved and announces the
 * change, without touching what is worn. Three strings are therefore kept apart: the template used
 * as default, the one currently worn and the one saved. Awake must run before any saving, because
 * it builds the key.
 */
#include "minigame/character/character_customization_lite.h"

#include <array>
#include <charconv>

#include "character/attachment/cloth_character_attachment.h"
#include "character/customization/customization_token.h"
#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "foundation/data/part_custom_data_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/extension_methods.h"
#include "foundation/util/string_extensions.h"
#include "minigame/character/character_controller.h"

namespace Zorvik::MiniGame {

namespace {
using namespace Tovo::DAO;
// Parts are put on in this order, whatever order their codes have in the string.
constexpr std::array kWearOrder{CustomizationPart::H, CustomizationPart::C, CustomizationPart::L, CustomizationPart::B};

// Null stands for a database that is not available as well as for an id without a record, so
// callers need a single check.
template <class Database>
engine::GameObject* TemplateOf(const int id) {
    Database* const database = Database::Instance();
    PartCustomData* const record = database ? database->GetDataById(id) : nullptr;
    return record ? record->clothCharacterAttachment() : nullptr;
}
}  // namespace

void CharacterCustomizationLite::Describe(engine::TypeBuilder<CharacterCustomizationLite>& type) {
    type.Field("m_characterArmature", &CharacterCustomizationLite::m_characterArmature)
        .Field("m_characterController", &CharacterCustomizationLite::m_characterController)
        .Field("m_customizationTemplate", &CharacterCustomizationLite::m_customizationTemplate);
}

void CharacterCustomizationLite::Awake() {
    m_currentPlayerCustomizationSettings = m_customizationTemplate;
    if (!m_characterController) m_characterController = gameObject().GetComponentInParent<CharacterController>();
    // The key reads the type from the controller, so the controller has to be resolved first;
    // without one it falls back to Ruv. It is built once, and a type set on the controller later
    // does not change it.
    m_customizationId = KeyOf(characterType());
    m_characterInitialized = false;
}

void CharacterCustomizationLite::Start() {
    if (!m_characterInitialized) BuildCharacter();
}

CharacterType CharacterCustomizationLite::characterType() const {
    const CharacterController* const controller = m_characterController.Get();
    return controller ? controller->characterType() : CharacterType::Ruv;
}

// Shared by the instance and by the static GetCustomSetting, so both reach the same saved entry.
std::string CharacterCustomizationLite::KeyOf(const CharacterType type) {
    return std::string(CharacterTypeName(type)) + std::string(MiniGameTexts::kCustomizationKeySuffix);
}

void CharacterCustomizationLite::BuildCharacter() {
    ChangeByCustomizationString(m_customizationTemplate);
    m_characterInitialized = true;
}

void CharacterCustomizationLite::ChangeByCustomizationString(const std::string_view customization) {
    std::array<std::optional<std::string>, kWearOrder.size()> codes;
    // All codes are copied out before anything is attached. ChangePart reassigns
    // m_currentPlayerCustomizationSettings, and the view passed in may point into that very
    // string.
    for (std::size_t i = 0; i < kWearOrder.size(); ++i) codes[i] = GetPartID(customization, kWearOrder[i]);
    for (const std::optional<std::string>& code : codes) {
        if (code) ChangePart(*code);
    }
    m_characterInitialized = true;
    // Done once after all the parts are on, not once per part.
    if (ZK::CharacterArmature* const armature = m_characterArmature.Get()) armature->RebindAnimatorBonesPreservingState();
}

void CharacterCustomizationLite::ChangePart(const std::string_view attachmentId) {
    const engine::GameObject* const part = GetClothCharacterAttachmentByAttachmentId(attachmentId);
    // This also covers an empty id, for which the lookup returns null, so front() below has a
    // character to read.
    if (!part) return;
    engine::GameObject* const worn = gameObject().world().Instantiate(*part, &transform());
    if (auto* const attachment = worn->GetComponent<ZK::Attachment::ClothCharacterAttachment>()) {
        attachment->Attach(m_characterArmature.Get());
    }
    // The instance is copied from a template that may sit on another layer, so the whole new
    // hierarchy takes this character's layer.
    ExtensionMethods::SetLayerRecursive(*worn, gameObject().layer());
    // The worn string is updated only if it already holds a code with this letter; a letter it
    // lacks is not added.
    const std::size_t at = m_currentPlayerCustomizationSettings.find(attachmentId.front());
    if (at != std::string::npos) {
        m_currentPlayerCustomizationSettings = StringExtensions::ReplaceAtIndex(m_currentPlayerCustomizationSettings, at, attachmentId);
    }
}

// The first character picks the database and the rest is the record number: "H012" asks the head
// database for record 12. The length is not checked here, so "H12" finds the same record.
engine::GameObject* CharacterCustomizationLite::GetClothCharacterAttachmentByAttachmentId(const std::string_view attachmentId) {
    if (attachmentId.empty()) return nullptr;
    int id = 0;
    const std::string_view number = attachmentId.substr(1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
    // Requiring the parse to reach the end rejects codes such as "H01x", which would otherwise
    // pass as 1. A bare letter or a number too large for int fails through the error code.
    if (error != std::errc() || end != number.data() + number.size()) return nullptr;
    switch (attachmentId.front()) {
        case 'B':
            return TemplateOf<BootsCustomDataBase>(id);
        case 'C':
            return TemplateOf<ChestCustomDataBase>(id);
        case 'H':
            return TemplateOf<HeadCustomDataBase>(id);
        case 'L':
            return TemplateOf<LegCustomDataBase>(id);
        default:
            return nullptr;
    }
}

void CharacterCustomizationLite::SetCurrentPlayerCustomizationSettings(const std::string_view customization) {
    m_currentPlayerCustomizationSettings = customization;
    ChangeByCustomizationString(customization);
}

std::string CharacterCustomizationLite::savedPlayerCustomizationSettings() const {
    // With nothing saved yet the template counts as the saved string, so readers get a complete
    // outfit for a new player.
    return FilePlayerPrefs::GetString(m_customizationId, m_customizationTemplate);
}

std::optional<std::string> CharacterCustomizationLite::GetCustomization(const CustomizationPart part) const {
    return GetPartID(savedPlayerCustomizationSettings(), part);
}

std::optional<std::string> CharacterCustomizationLite::GetCustomizationString(const std::string_view customization,
                                                                             const char flag) {
    // In "H001C002L003B004" the flag 'L' is found at 8 and gives "L003". In "H001C0" the flag 'C'
    // is found at 4, but 4 + 4 exceeds the length 6, so there is no code.
    const std::size_t at = customization.find(flag);
    if (at == std::string_view::npos || at + kPartLength > customization.size()) return std::nullopt;
    return std::string(customization.substr(at, kPartLength));
}

std::optional<std::string> CharacterCustomizationLite::GetPartID(const std::string_view customization,
                                                                const CustomizationPart part) {
    return GetCustomizationString(customization, ZK::CustomizationToken::Letter(part));
}

std::string CharacterCustomizationLite::GetCustomSetting(const CharacterType type, const std::string_view valueDefault) {
    return FilePlayerPrefs::GetString(KeyOf(type), valueDefault);
}

void CharacterCustomizationLite::SaveCurrentCustomization() {
    // An unchanged string causes neither a write nor a broadcast. Wearing the plain template with
    // nothing saved counts as unchanged too.
    if (savedPlayerCustomizationSettings() == m_currentPlayerCustomizationSettings) return;
    StoreSaved(m_currentPlayerCustomizationSettings);
}

void CharacterCustomizationLite::SavePartCustomization(const std::string_view value) {
    std::string saved = FilePlayerPrefs::GetString(m_customizationId, {});
    if (!ReplaceCustomizationString(saved, value)) return;
    StoreSaved(saved);
}

bool CharacterCustomizationLite::ReplaceCustomizationString(std::string& customization, const std::string_view value) {
    engine::Log::Info(std::string(MiniGameTexts::kReplaceCustomizationLog));
    if (value.size() != kPartLength) return false;
    const std::size_t at = customization.find(value.front());
    // Old and new codes have the same length, so the other codes keep their positions: "L007"
    // written into "H001C002L003B004" gives "H001C002L007B004".
    if (at != std::string::npos && at + kPartLength <= customization.size()) customization.replace(at, kPartLength, value);
    return true;
}

void CharacterCustomizationLite::SetPart(const std::string_view attachmentId) {
    // Changes the saved string only; the character keeps its present clothes. A short code such as
    // "H12" may pass this lookup but is then refused by the length check in
    // ReplaceCustomizationString.
    if (GetClothCharacterAttachmentByAttachmentId(attachmentId)) SavePartCustomization(attachmentId);
}

void CharacterCustomizationLite::StoreSaved(const std::string_view customization) const {
    FilePlayerPrefs::SetString(m_customizationId, customization);
    // The message carries the string read back from the preferences, so the write has to come
    // first.
    Messenger::Broadcast<std::string>(TovoEvent::CustomizationEvents::SavedCustomizationChanged,
                                      savedPlayerCustomizationSettings());
}

}  // namespace Zorvik::MiniGame
