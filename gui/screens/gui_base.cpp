/*
 * Runs the common life of a screen: input is off from Start, comes on with Focus and goes off
 * again with LostFocus. Both directions share m_grapichsDisabled, the list of graphics whose
 * raycastTarget was switched off here and has to be switched back. Transition calls are forwarded
 * to a component that is looked up on first use, and extras are read from a dictionary pointer
 * that is kept non-null. The purchase alert works through GUIManager and the world, not through
 * this screen's own state.
 */
#include "gui/screens/gui_base.h"

#include <algorithm>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/gui_transition_base.h"
#include "gui/screens/gui_transition_default.h"
#include "gui/screens/screens_texts.h"

namespace UI {

void GUIBase::Describe(engine::TypeBuilder<GUIBase>& type) { type.Field("m_guiTransition", &GUIBase::m_guiTransition); }

void GUIBase::Start() { SetInputActive(false); }

// A second call with false finds the recorded flags already off and adds nothing, so a single call
// with true undoes both.
void GUIBase::SetInputActive(const bool value) {
    if (value) {
        RestoreRecordedGraphics();
    } else {
        std::vector<engine::ui::Graphic*> graphics;
        gameObject().GetComponentsInChildren(graphics);
        for (engine::ui::Graphic* graphic : graphics) {
            // A graphic that was off before must stay out of the list, or the next restore would
            // make it take pointer hits.
            if (!graphic->raycastTarget) continue;
            graphic->raycastTarget = false;
            m_grapichsDisabled.emplace_back(graphic);
        }
    }
    m_inputActive = value;
}

void GUIBase::RestoreRecordedGraphics() {
    for (const engine::Ref<engine::ui::Graphic>& graphic : m_grapichsDisabled) {
        if (graphic) graphic->raycastTarget = true;
    }
    m_grapichsDisabled.clear();
}

engine::GameObject* GUIBase::InstantiateOwn(const engine::GameObject& source, engine::Transform& parent) {
    engine::GameObject* const copy = gameObject().world().Instantiate(source, &parent);
    std::vector<engine::ui::Graphic*> originals;
    std::vector<engine::ui::Graphic*> copies;
    source.GetComponentsInChildren(originals, true);
    copy->GetComponentsInChildren(copies, true);
    // Twins are matched by position, which needs both lists in the same order and with inactive
    // objects included: if originals[2] is recorded, copies[2] is added too. The shorter list ends
    // the loop.
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        const bool recorded = std::ranges::any_of(m_grapichsDisabled, [original = originals[i]](const auto& kept) {
            return kept.Get() == original;
        });
        if (recorded) m_grapichsDisabled.emplace_back(copies[i]);
    }
    return copy;
}

void GUIBase::LostFocus() { SetInputActive(false); }

void GUIBase::Focus() {
    // Input is on before the broadcast, so listeners find the screen already taking hits.
    SetInputActive(true);
    Messenger::Broadcast<GUIBase*>(TovoEvent::GUIManagerEvents::FocusUI, this);
}

// Const, yet it fills the mutable m_guiTransition and may add a component to the object. A
// reference already held wins over the lookup.
GUITransitionBase* GUIBase::guiTransition() const {
    if (GUITransitionBase* kept = m_guiTransition.Get()) return kept;
    GUITransitionBase* found = GetComponent<GUITransitionBase>();
    if (!found) found = gameObject().AddComponent<GUITransitionDefault>();
    m_guiTransition = found;
    return found;
}

// The search starts at the parent object, since starting at its own would find this screen itself.
// A null result is not final: the next call searches again.
GUIBase* GUIBase::guiParent() const {
    if (GUIBase* kept = m_guiParent.Get()) return kept;
    const engine::Transform* parent = gameObject().transform().parent();
    GUIBase* found = parent ? parent->gameObject().GetComponentInParent<GUIBase>() : nullptr;
    m_guiParent = found;
    return found;
}

bool GUIBase::isTransition() const { return guiTransition()->isTransition(); }

engine::Coroutine GUIBase::BeginTransition(const bool activeState, Action callback) {
    return guiTransition()->BeginTransition(activeState, std::move(callback));
}

engine::Coroutine GUIBase::GetTransition() const { return guiTransition()->GetTransition(); }

engine::Coroutine GUIBase::RevertTransition() { return guiTransition()->RevertTransition(); }

bool GUIBase::PutExtra(const std::string& key, ExtraValue data) {
    if (!m_objsExtras->try_emplace(key, std::move(data)).second) {
        engine::Log::Error(engine::FormatText(ScreensTexts::kKeyAlreadySent, {key}));
        return false;
    }
    return true;
}

bool GUIBase::PutExtra(Extras datas) {
    // Refusing null here is what lets the other extras methods dereference m_objsExtras without a
    // test. An accepted dictionary replaces the old one, so pairs put earlier are not merged in.
    if (!datas) return false;
    m_objsExtras = std::move(datas);
    return true;
}

ExtraValue GUIBase::GetObjectExtra(const std::string& key, ExtraValue defaultValue) const {
    const auto found = m_objsExtras->find(key);
    return found == m_objsExtras->end() ? defaultValue : found->second;
}

std::string GUIBase::GetStringExtra(const std::string& key, std::string defaultValue) const {
    return GetObjectExtra<std::string>(key, std::move(defaultValue));
}
int GUIBase::GetIntExtra(const std::string& key, const int defaultValue) const { return GetObjectExtra<int>(key, defaultValue); }
short GUIBase::GetShortExtra(const std::string& key, const short defaultValue) const {
    return GetObjectExtra<short>(key, defaultValue);
}
// The type must match what was stored: with an int 3 under the key, GetFloatExtra(key, 1.0f)
// returns 1.0f, not 3.0f.
float GUIBase::GetFloatExtra(const std::string& key, const float defaultValue) const {
    return GetObjectExtra<float>(key, defaultValue);
}
bool GUIBase::GetBoolExtra(const std::string& key, const bool defaultValue) const {
    return GetObjectExtra<bool>(key, defaultValue);
}

void GUIBase::ShowProcessingPurchaseAlert() {
    GUIManager* manager = GUIManager::instance();
    if (!manager) return;
    // With no delay the popup is put on the stack inside this call, which is why currentGUI()
    // below can already hand it the description.
    manager->ShowPopup(ConstGUI::popupGeneric,
                       ExtraPairs{std::string(ScreensTexts::kIndexKey), ConstGUI::PopupGeneric::purchaseProcessing});
    GUISubGUIBase::PutExtra(manager->currentGUI(), ExtraPairs{std::string(ScreensTexts::kDescriptionIdKey),
                                                              std::string(ScreensTexts::kProcessingTitleId)});
}

void GUIBase::HideProcessingPurchaseAlert() {
    engine::World* world = engine::World::CurrentOrNull();
    engine::GameObject* page = world ? world->Find(ScreensTexts::kProcessingPurchasePath) : nullptr;
    if (page) page->SendMessage(ScreensTexts::kCloseMethod);
}

}  // namespace UI
