/*
 * Shows the store's two card lists and runs their first-visit showcase. Start parks both lists on
 * their last card and Focus sends them gliding slowly back to the first, with a cancel button
 * shown for each list. The glide ends through the EndShowcase timer or, for one list, through its
 * cancel handler; both put back the transition speeds saved in the two speed members. Those
 * members must therefore be filled before StartShowcase slows a list. The first-visit preference
 * links the steps: Start only reads it, while Focus asks StoreButtonActions whether this is the
 * first time.
 */
#include "store_screens/consumables/gui_consumable_store.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/gui_gradient.h"
#include "platform/prefs/file_platform_prefs.h"
#include "store_screens/consumables/consumables_texts.h"
#include "store_screens/store_button_actions.h"

namespace ZK::UI {

namespace {

namespace T = ConsumablesTexts;

void JumpToLast(HorizontalScrollSnap* const list) {
    if (list) list->ForceGoToScreen(list->itemCount() - 1);
}

// A missing list reads as 0, and that 0 is not written back, since RestoreSpeed skips a missing
// list too.
float SpeedOf(const HorizontalScrollSnap* const list) { return list ? list->transitionSpeed() : 0.0F; }

void RestoreSpeed(HorizontalScrollSnap* const list, const float speed) {
    if (list) list->SetTransitionSpeed(speed);
}

}  // namespace

void GUIConsumableStore::Describe(engine::TypeBuilder<GUIConsumableStore>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_HorizontalConsumable", &GUIConsumableStore::m_HorizontalConsumable)
        .Field("m_ConsumableSpeedScrollFirstEnter", &GUIConsumableStore::m_ConsumableSpeedScrollFirstEnter)
        .Field("m_ConsumableAutoCancelDragButton", &GUIConsumableStore::m_ConsumableAutoCancelDragButton)
        .Field("m_HorizontalUpgrade", &GUIConsumableStore::m_HorizontalUpgrade)
        .Field("m_UpgradeSpeedScrollFirstEnter", &GUIConsumableStore::m_UpgradeSpeedScrollFirstEnter)
        .Field("m_UpgradeAutoCancelDragButton", &GUIConsumableStore::m_UpgradeAutoCancelDragButton)
        .Method("CancelConsumableAutoDrag", &GUIConsumableStore::CancelConsumableAutoDrag)
        .Method("CancelUpgradeAutoDrag", &GUIConsumableStore::CancelUpgradeAutoDrag)
        .Method("OnCancel", &GUIConsumableStore::OnCancel);
}

void GUIConsumableStore::Start() {
    GUIBase::Start();
    // A cancel before any showcase keeps the lists' own speeds.
    m_ConsumableTransitionSpeed = SpeedOf(m_HorizontalConsumable.Get());
    m_UpgradeTransitionSpeed = SpeedOf(m_HorizontalUpgrade.Get());
    // A plain read with 0 as the default, so an unset preference counts as a first visit and the
    // check in Focus still decides for itself whether to run the showcase.
    if (platform::FilePlatformPrefs::Default().GetInt(T::kFirstEnterPref, 0) != 0) return;
    JumpToLast(m_HorizontalConsumable.Get());
    JumpToLast(m_HorizontalUpgrade.Get());
}

void GUIConsumableStore::Focus() {
    GUIBase::Focus();
    if (!StoreButtonActions::FirstTimeOnPlatform(T::kFirstEnterPref)) return;
    // Read again just before the glide, because StartShowcase overwrites the lists' speeds; saving
    // them any later would make the slow speed the one that is restored.
    m_ConsumableTransitionSpeed = SpeedOf(m_HorizontalConsumable.Get());
    m_UpgradeTransitionSpeed = SpeedOf(m_HorizontalUpgrade.Get());
    StartShowcase(m_HorizontalConsumable.Get(), m_ConsumableTransitionSpeed, m_ConsumableSpeedScrollFirstEnter,
                  m_ConsumableAutoCancelDragButton);
    StartShowcase(m_HorizontalUpgrade.Get(), m_UpgradeTransitionSpeed, m_UpgradeSpeedScrollFirstEnter,
                  m_UpgradeAutoCancelDragButton);
    StartCoroutine(EndShowcase());
}

void GUIConsumableStore::StartShowcase(HorizontalScrollSnap* const list, const float speed, const float factor,
                                       const engine::Ref<engine::GameObject>& button) {
    if (list) {
        // The factor scales the list's own speed: with the default 0.25, a speed of 8 becomes 2.
        // It is set before GoToScreen so that the move to card 0 starts at the slow speed.
        list->SetTransitionSpeed(speed * factor);
        list->GoToScreen(0);
    }
    StoreButtonActions::SetActive(button, true);
}

// Not stopped by an early cancel. It then writes the same saved speed again and hides a button
// that is already hidden, so running after CancelAutoDrag changes nothing for that list.
engine::Routine GUIConsumableStore::EndShowcase() {
    co_await engine::WaitForSeconds(T::kShowcaseSeconds);
    RestoreSpeed(m_HorizontalConsumable.Get(), m_ConsumableTransitionSpeed);
    RestoreSpeed(m_HorizontalUpgrade.Get(), m_UpgradeTransitionSpeed);
    StoreButtonActions::SetActive(m_ConsumableAutoCancelDragButton, false);
    StoreButtonActions::SetActive(m_UpgradeAutoCancelDragButton, false);
}

void GUIConsumableStore::CancelConsumableAutoDrag() {
    CancelAutoDrag(m_HorizontalConsumable.Get(), m_ConsumableTransitionSpeed, m_ConsumableAutoCancelDragButton);
}

void GUIConsumableStore::CancelUpgradeAutoDrag() {
    CancelAutoDrag(m_HorizontalUpgrade.Get(), m_UpgradeTransitionSpeed, m_UpgradeAutoCancelDragButton);
}

void GUIConsumableStore::CancelAutoDrag(HorizontalScrollSnap* const list, const float speed,
                                        const engine::Ref<engine::GameObject>& button) {
    if (list) {
        // The normal speed comes back first, so the move to the chosen card below no longer uses
        // the showcase speed.
        list->SetTransitionSpeed(speed);
        const float listX = list->transform().position().x;
        const engine::GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const engine::GameObject* const item : list->ChildObjects()) {
            // Smallest when the card's x is listX - 0.9. With the list at x 5.0 and cards at 3.2,
            // 4.1 and 5.0 the distances are 0.9, 0 and 0.9, so the card at 4.1 wins. On a tie the
            // earlier child stays, as the comparison is strict.
            const float distance = std::abs(item->transform().position().x + T::kCancelOffsetX - listX);
            if (distance < best) {
                best = distance;
                nearest = item;
            }
        }
        // The sibling index serves as the screen number, so the order of the children must match
        // the order of the list's screens. A list without children stays where it is.
        if (nearest) list->GoToScreen(nearest->transform().GetSiblingIndex());
    }
    StoreButtonActions::SetActive(button, false);
}

void GUIConsumableStore::OnCancel() {
    StoreButtonActions::PlayClickSound();
    GUIGradient::ShowGradient(T::kBackFadeIn, T::kBackFadeSolid, T::kBackFadeOut, false, true, nullptr, nullptr);
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
        // ContinueGradient goes in as a callback of ReplaceUI, which leaves it to the manager when
        // the fade resumes.
        manager->ReplaceUI(::UI::ConstGUI::mainMenu, [] { GUIGradient::ContinueGradient(); }, ::UI::Action{});
    }
}

}  // namespace ZK::UI
