#include "store_screens/offers/gui_free_pelmin_set.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;

// A half turn about the vertical axis (x 0, y 1, z 0, w 0).
const glm::quat kHalfTurn(0.0F, 0.0F, 1.0F, 0.0F);

}  // namespace

void GUI_FreePelminSet::Describe(engine::TypeBuilder<GUI_FreePelminSet>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_cameraCharacter", &GUI_FreePelminSet::m_cameraCharacter)
        .Method("OnCancel", &GUI_FreePelminSet::OnCancel)
        .Method("StoreButtonOnClick", &GUI_FreePelminSet::StoreButtonOnClick);
}

void GUI_FreePelminSet::Start() {
    GUIBase::Start();
    StoreButtonActions::LogEvent(T::kPelminShownEvent);
    const engine::GameObject* const source = m_cameraCharacter.Get();
    if (!source) return;
    engine::GameObject* const preview = gameObject().world().Instantiate(*source);
    m_characterInstance = preview;
    if (engine::Transform* const pivot = preview ? preview->transform().Find(T::kPivot) : nullptr) pivot->SetRotation(kHalfTurn);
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
