/*
 * Previews a set on a separate runner and, on request, applies its parts to the runner found in
 * the scene. Start reads the set type and products from the extras, builds the preview, fills the
 * slots and sets the title. Two runners are tracked: m_previewRunner only wears the look for
 * display, while m_character receives the parts when the button is pressed. The camera rig made
 * for the preview is held until OnDestroy removes it.
 */
#include "screens/sets/gui_equip_custom_set.h"

#include <string>

#include "character/customization/character_customization.h"
#include "character/sets/set_manager.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/format_text.h"
#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "screens/sets/sets_screen_texts.h"

namespace ZK::UI {

namespace {
using ::UI::ConstGUI;

// True when every bit of the character is in the mask: mask 0101 holds 0100 but not 0110, as bit
// 0010 is missing. A character of value zero is refused, since it would otherwise match any mask.
bool HasAll(const CharacterType mask, const CharacterType character) {
    const int bits = static_cast<int>(character);
    return bits != 0 && (static_cast<int>(mask) & bits) == bits;
}

// The selected character when the set fits it, else Ruv when the set fits Ruv, else Verir.
CharacterType PreviewCharacter(const CharacterType mask) {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    // Without an inventory, Ruv counts as the selection.
    const CharacterType selected = inventory ? inventory->selectedCharacter() : CharacterType::Ruv;
    if (HasAll(mask, selected)) return selected;
    // Verir is the last resort and is returned without being tested against the mask.
    return HasAll(mask, CharacterType::Ruv) ? CharacterType::Ruv : CharacterType::Verir;
}
}  // namespace

void GUIEquipCustomSet::Describe(engine::TypeBuilder<GUIEquipCustomSet>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_characterCamera", &GUIEquipCustomSet::m_characterCamera)
        .Field("m_PartsIconsList", &GUIEquipCustomSet::m_PartsIconsList)
        .Field("m_objsToShowPart", &GUIEquipCustomSet::m_objsToShowPart)
        .Field("m_titleText", &GUIEquipCustomSet::m_titleText)
        .Field("equipButton", &GUIEquipCustomSet::equipButton)
        .Method("EquipCustomSetButtonOnClick", &GUIEquipCustomSet::EquipCustomSetButtonOnClick)
        .Method("OnCancel", &GUIEquipCustomSet::OnCancel);
}

void GUIEquipCustomSet::Start() {
    ::UI::GUIBase::Start();
    m_setType = GetObjectExtra<CharacterCustomizationSet>(std::string(SetsScreenTexts::kSetType),
                                                          CharacterCustomizationSet::None);
    m_products = GetObjectExtra<PartProducts>(std::string(SetsScreenTexts::kProducts), {});
    if (engine::GameObject* const button = equipButton.Get()) {
        // The button is hidden when the extra names customizerStore as the current screen; a
        // missing extra reads as 0.
        button->SetActive(GetIntExtra(std::string(SetsScreenTexts::kCurrentGUI), 0) != ConstGUI::customizerStore);
    }
    ShowPreview();
    // Passing false leaves out the bought markers and the dimming, so only the icons are set.
    ShowParts(m_objsToShowPart, m_PartsIconsList, m_products, false);
    m_character = gameObject().world().FindObjectOfType<ZorvikCharacter>();
    if (StringTMSettings* const title = m_titleText.Get()) {
        const std::string_view set =
            m_products.empty() || !m_products.front() ? std::string_view{} : CharacterCustomizationSetName(m_products.front()->set());
        // The set's name is translated first and then inserted as a value into the translated
        // title, so two lookups make up one line of text.
        const std::string name =
            Language::LanguageSettings::GetString(engine::FormatText(SetsScreenTexts::kSetNameId, {set}));
        title->SetIdString(SetsScreenTexts::kEquipTitleId, {Language::FormatValue(name)});
    }
}

// Builds the preview in steps that depend on each other: the rig gives the pivot, and the pivot
// gives the runner its place. If a step yields nothing, the rest is skipped and the page still
// works without a preview.
void GUIEquipCustomSet::ShowPreview() {
    m_characterCameraInstance = SetPreview::InstantiateCameraRig(gameObject().world(), m_characterCamera.Get());
    m_characterParent = SetPreview::PivotOf(m_characterCameraInstance.Get());
    const SetManager* const sets = SetManager::Instance();
    engine::GameObject* const pivot = m_characterParent.Get();
    if (!pivot || !sets) return;
    // The runner is picked from the mask of the whole set, so PreviewCharacter can replace a
    // selected character the set does not fit.
    ZorvikCharacter* const runner = SetPreview::InstantiateRunner(gameObject().world(), pivot->transform(),
                                                                  PreviewCharacter(sets->GetCharacterTypeOfSet(m_setType)));
    m_previewRunner = runner;
    if (!runner) return;
    if (CharacterCustomization* const customization = runner->customization()) {
        customization->BuildCharacter();
        SetPreview::PlayPresentation(*runner);
        // The set's look is applied last, to a character that is already built and posed.
        customization->ChangeByCustomizationString(sets->GetCharacterCustomizationString(m_setType));
    }
    // Outside the customization check, so the shadow goes even when the runner has no
    // customization.
    SetPreview::DestroyBlobShadow(*runner);
}

void GUIEquipCustomSet::EquipCustomSetButtonOnClick() {
    const ZorvikCharacter* const runner = m_character.Get();
    if (CharacterCustomization* const customization = runner ? runner->customization() : nullptr) {
        // Runs from the last product to the first: a list of A, B, C is set as C, B, A. Null
        // entries are skipped.
        for (auto product = m_products.rbegin(); product != m_products.rend(); ++product) {
            if (*product) customization->SetPart((*product)->id());
        }
    }
    // The page closes even when no runner was found and nothing was set.
    OnCancel();
}

void GUIEquipCustomSet::OnCancel() {
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

void GUIEquipCustomSet::OnDestroy() {
    // The rig was instantiated through the world, so the page destroys it itself; the reference is
    // empty if no rig was made.
    if (engine::GameObject* const rig = m_characterCameraInstance.Get()) gameObject().world().Destroy(rig);
}

}  // namespace ZK::UI
