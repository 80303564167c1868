/*
 * Turns a click into a request to focus the store child named by m_valueNormalized. OnClick and
 * Update share m_TouchAvailable as a gate: the click closes it, and Update opens it again once
 * m_Timer has run out.
 */
#include "store_screens/show_iap_store_button.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/store_screens_texts.h"

namespace T = StoreScreensTexts;

void ShowIAPStoreButton::Describe(engine::TypeBuilder<ShowIAPStoreButton>& type) {
    type.Field("m_valueNormalized", &ShowIAPStoreButton::m_valueNormalized).Method("OnClick", &ShowIAPStoreButton::OnClick);
}

void ShowIAPStoreButton::Update() {
    if (m_TouchAvailable) return;
    m_Timer += static_cast<float>(engine::Time::deltaTime());
    // The test is strict: a sum of exactly 3.0 still blocks, and the first frame beyond it opens
    // the gate.
    if (m_Timer > T::kStoreButtonCooldownSeconds) m_TouchAvailable = true;
}

void ShowIAPStoreButton::OnClick() {
    if (!m_TouchAvailable) return;
    if (GUIIAPStore* const store = gameObject().GetComponentInParent<GUIIAPStore>()) {
        store->FocusChild(m_valueNormalized);
    } else if (UI::GUIManager* const manager = UI::GUIManager::instance()) {
        manager->ShowPopup(UI::ConstGUI::inapStore, {std::string(T::kFocusChildKey), m_valueNormalized});
    }
    // Reached even when neither a store nor a manager was found, so such a click starts the
    // cool-down too.
    m_TouchAvailable = false;
    m_Timer = 0.0F;
}
