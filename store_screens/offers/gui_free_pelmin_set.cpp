#include "store_screens/offers/gui_free_pelmin_set.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/preview/set_offer_preview.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;

}  // namespace

void GUI_FreePelminSet::Describe(engine::TypeBuilder<GUI_FreePelminSet>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_cameraCharacter", &GUI_FreePelminSet::m_cameraCharacter)
        .Field("m_characterView", &GUI_FreePelminSet::m_characterView)
        .Method("OnCancel", &GUI_FreePelminSet::OnCancel)
        .Method("StoreButtonOnClick", &GUI_FreePelminSet::StoreButtonOnClick);
}

void GUI_FreePelminSet::Start() {
    GUIBase::Start();
    StoreButtonActions::LogEvent(T::kPelminShownEvent);
    const engine::GameObject* const source = m_cameraCharacter.Get();
    if (!source) return;
    SetOfferPreview::Preview made =
        SetOfferPreview::Make(gameObject().world(), *source, CharacterCustomizationSet::Pelmin, m_characterView.Get());
    m_characterInstance = made.rig;
    m_characterPicture = std::move(made.picture);
}

void GUI_FreePelminSet::OnDestroy() {
    // The picture's texture goes with the page: its camera must not outlive it.
    DestroyPreview(m_characterInstance);
    m_characterPicture.reset();
}

void GUI_FreePelminSet::OnCancel() {
    StoreButtonActions::PlayClickSound();
    const engine::Ref<engine::GameObject> preview = m_characterInstance;
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI([preview] { DestroyPreview(preview); });
}

void GUI_FreePelminSet::StoreButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    const engine::Ref<engine::GameObject> preview = m_characterInstance;
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    manager->BackUI([preview] {
        DestroyPreview(preview);
        if (UI::GUIManager* const live = UI::GUIManager::instance()) live->ShowPopup(UI::ConstGUI::inapStore);
    });
}

void GUI_FreePelminSet::DestroyPreview(const engine::Ref<engine::GameObject>& preview) {
    if (engine::GameObject* const live = preview.Get()) live->world().Destroy(live);
}
