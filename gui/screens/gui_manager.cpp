/*
 * Opens and closes screens by id and keeps them in two structures that must agree: m_guiInstances
 * maps an id to its screen, m_guiStack holds the order with the top at the back. The public
 * operations check whether they may run, then start a routine that does the hiding and showing
 * over several frames. Replace, change, push, back and destroy-until store that routine in
 * m_operation, and most of them are refused while it runs; popups and independent screens are
 * started without being stored. Each routine finishes through EndOperation, which frees the
 * manager for the next request.
 */
#include "gui/screens/gui_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "foundation/data/ui_data_base.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/screens_texts.h"

namespace UI {

void GUIManager::Describe(engine::TypeBuilder<GUIManager>& type) {
    type.Field("m_content", &GUIManager::m_content).Field("m_guiDataBase", &GUIManager::m_guiDataBase);
}

GUIManager* GUIManager::instance() { return engine::SceneService<GUIManager>::Current(); }

bool GUIManager::LoadingActive() {
    const GUIManager* const manager = instance();
    return manager != nullptr && manager->m_loadingActive;
}

void GUIManager::Awake() {
    // First wins within a world; a later manager of the same world destroys itself.
    if (!engine::SceneService<GUIManager>::Claim(*this)) gameObject().world().Destroy(&gameObject());
}

void GUIManager::OnDestroy() { engine::SceneService<GUIManager>::Unregister(*this); }

void GUIManager::Update() {
    if (!engine::Input::Current().GetKeyUp(engine::KeyCode::Escape)) return;
    // The lock alone does not cover a show: an operation started with lockbackNewUI false lets the
    // key reach its new screen while that screen is still appearing.
    if (m_lockBack || IsHideRunning() || m_guiInstances.empty()) return;
    if (GUIBase* top = currentGUI()) top->OnCancel();
}

int GUIManager::currentGUIId() const { return m_guiStack.empty() ? -1 : m_guiStack.back(); }

// Null has two causes: an empty stack, whose id -1 is normally not in the map, or an entry whose
// screen object has been destroyed.
GUIBase* GUIManager::currentGUI() const {
    const auto found = m_guiInstances.find(currentGUIId());
    return found == m_guiInstances.end() ? nullptr : found->second.Get();
}

// ---- Operations -----------------------------------------------------------------------------

void GUIManager::ReplaceUI(const int uiId, const bool lockbackNewUI, const float delayShowNewUI, Action callbackHide,
                           Action callbackShow, Extras datas) {
    // Unlike the other recorded operations, a replace is not refused but takes over. Asking for B
    // while A's replace is still hiding gives Continue, and B follows that same hide; asking while
    // A is appearing gives Revert. During the delay between the two steps neither handle runs, so
    // the kind stays Plain.
    ReplaceKind kind = ReplaceKind::Plain;
    if (IsOperationRecorded() && IsHideRunning()) {
        kind = ReplaceKind::Continue;
    } else if (IsOperationRecorded() && IsShowRunning()) {
        kind = ReplaceKind::Revert;
    }
    // The routine runs up to its first wait inside StartCoroutine, before Record stores it. Until
    // then m_operation is still the previous operation, and that is the one ReplaceRoutine stops.
    Record(StartCoroutine(ReplaceRoutine(kind, uiId, lockbackNewUI, delayShowNewUI, std::move(callbackHide),
                                         std::move(callbackShow), std::move(datas))));
}

// The short forms lock the back key during the show and use no delay. Where only one callback is
// taken, it is the one called after the show, not after the hide.
void GUIManager::ReplaceUI(const int uiId) { ReplaceUI(uiId, true, 0.0f, nullptr, nullptr, nullptr); }
void GUIManager::ReplaceUI(const int uiId, Action callbackHide, Action callbackShow) {
    ReplaceUI(uiId, true, 0.0f, std::move(callbackHide), std::move(callbackShow), nullptr);
}
void GUIManager::ReplaceUI(const int uiId, Action callbackShow) {
    ReplaceUI(uiId, true, 0.0f, nullptr, std::move(callbackShow), nullptr);
}
void GUIManager::ReplaceUI(const int uiId, Action callbackHide, Action callbackShow, const ExtraPairs& pairs) {
    ReplaceUI(uiId, true, 0.0f, std::move(callbackHide), std::move(callbackShow), MakeExtras(pairs));
}
void GUIManager::ReplaceUI(const int uiId, Action callbackShow, const ExtraPairs& pairs) {
    ReplaceUI(uiId, true, 0.0f, nullptr, std::move(callbackShow), MakeExtras(pairs));
}
void GUIManager::ReplaceUI(const int uiId, const float delayShowNewUI) {
    ReplaceUI(uiId, true, delayShowNewUI, nullptr, nullptr, nullptr);
}
void GUIManager::ReplaceUI(const int uiId, const float delayShowNewUI, const ExtraPairs& pairs) {
    ReplaceUI(uiId, true, delayShowNewUI, nullptr, nullptr, MakeExtras(pairs));
}
void GUIManager::ReplaceUI(const int uiId, const ExtraPairs& pairs) {
    ReplaceUI(uiId, true, 0.0f, nullptr, nullptr, MakeExtras(pairs));
}

void GUIManager::ChangeUI(const int uiId, const bool lockbackNewUI, const float delayShowNewUI, Action callback,
                          Extras datas) {
    // A refused call is dropped, not queued: nothing is logged and the callback is not called.
    if (IsOperationRecorded()) return;
    Record(StartCoroutine(ChangeRoutine(uiId, lockbackNewUI, delayShowNewUI, std::move(callback), std::move(datas))));
}
void GUIManager::ChangeUI(const int uiId) { ChangeUI(uiId, true, 0.0f, nullptr, nullptr); }
void GUIManager::ChangeUI(const int uiId, const ExtraPairs& pairs) {
    ChangeUI(uiId, true, 0.0f, nullptr, MakeExtras(pairs));
}

void GUIManager::PushUI(const int uiId, const bool lockbackNewUI, const float delayShowNewUI, Action callback,
                        Extras datas) {
    if (IsOperationRecorded()) return;
    // There has to be a screen to cover; for a first screen use ReplaceUI or ChangeUI, which
    // accept an empty stack.
    if (!currentGUI()) {
        engine::Log::Error(engine::FormatText(ScreensTexts::kEmptyStack, {"PushUI"}));
        return;
    }
    Record(StartCoroutine(PushRoutine(uiId, lockbackNewUI, delayShowNewUI, std::move(callback), std::move(datas))));
}
void GUIManager::PushUI(const int uiId) { PushUI(uiId, true, 0.0f, nullptr, nullptr); }

void GUIManager::ShowPopup(const int uiId) { ShowPopup(uiId, 0.0f, nullptr, nullptr); }
void GUIManager::ShowPopup(const int uiId, const ExtraPairs& pairs) { ShowPopup(uiId, 0.0f, nullptr, MakeExtras(pairs)); }
void GUIManager::ShowPopup(const int uiId, Extras datas) { ShowPopup(uiId, 0.0f, nullptr, std::move(datas)); }
void GUIManager::ShowPopup(const int uiId, const float delayShowNewUI, Action callback, Extras datas) {
    // The handle is not recorded, so an opening popup does not make ChangeUI or PushUI refuse.
    // BackUI is held off by the lock that the routine sets.
    StartCoroutine(PopupRoutine(uiId, delayShowNewUI, std::move(callback), std::move(datas)));
}

void GUIManager::InsertIntoUI(const int uiId) { InsertIntoUI(uiId, 0.0f, nullptr, nullptr); }
void GUIManager::InsertIntoUI(const int uiId, float /*delayShowNewUI*/, Action callback, Extras /*datas*/) {
    GUIBase* const top = currentGUI();
    if (!top) {
        engine::Log::Error(engine::FormatText(ScreensTexts::kEmptyStack, {"InsertIntoUI"}));
        return;
    }
    GUIBase* const inserted = Instantiate(uiId, &top->transform());
    if (!inserted) return;
    inserted->gameObject().SetActive(true);
    // The completion can run after the screen is gone, and the callback itself may close it, so
    // the screen is held by a reference that is tested just before Focus.
    const engine::Ref<GUIBase> screen = inserted;
    inserted->BeginTransition(true, [screen, callback = std::move(callback)] {
        if (callback) callback();
        if (screen) screen->Focus();
    });
}

void GUIManager::ShowGUIIndependent(const int uiId, Action callback, Extras datas) {
    StartCoroutine(IndependentRoutine(uiId, std::move(callback), std::move(datas)));
}

void GUIManager::BackUI(Action callback, const bool ignoreLockBack) {
    // ignoreLockBack skips both tests, so such a call can start while another operation is still
    // recorded.
    if (!ignoreLockBack && (m_lockBack || IsOperationRecorded())) return;
    Record(StartCoroutine(BackRoutine(std::move(callback))));
}

void GUIManager::BackUIWithNoTransition() {
    const int id = currentGUIId();
    const engine::Ref<GUIBase> screen = currentGUI();
    if (id < 0) return;
    // The id is removed even when its screen object no longer exists; only the calls on the screen
    // are skipped. The screen below is neither activated nor shown here.
    if (screen) screen->LostFocus();
    CloseAndRemove(id, screen);
}

void GUIManager::DestroyUntilUI(const int targetGUIId, Action callback, const bool ignoreLockBack) {
    // The routine closes screens until it meets the target, so an id that is not open would empty
    // the whole stack.
    if (!Contains(targetGUIId)) {
        engine::Log::Error(ScreensTexts::kGuiNotFound);
        return;
    }
    if (!ignoreLockBack && (m_lockBack || IsOperationRecorded())) return;
    Record(StartCoroutine(DestroyUntilRoutine(targetGUIId, std::move(callback))));
}

// Removes a screen from any position without LostFocus or a transition. An id that is not in the
// map leaves the stack as it is.
void GUIManager::DestroyGUI(const int id) {
    const auto found = m_guiInstances.find(id);
    if (found == m_guiInstances.end()) return;
    const engine::Ref<GUIBase> screen = found->second;
    if (screen) screen->CloseGUI();
    if (screen) gameObject().world().Destroy(&screen->gameObject());
    // Erased by id and not through the iterator, because a CloseGUI override may have changed the
    // map in the meantime.
    m_guiInstances.erase(id);
    if (const auto entry = std::find(m_guiStack.begin(), m_guiStack.end(), id); entry != m_guiStack.end()) {
        m_guiStack.erase(entry);
    }
    for (const auto& [key, value] : m_guiInstances) {
        const std::string name = value ? value->gameObject().name() : std::string(ScreensTexts::kNullScreen);
        engine::Log::Info(engine::FormatText(ScreensTexts::kInstanceLine, {std::to_string(key), name}));
    }
}

void GUIManager::DestroyAllGUIs() {
    // DestroyGUI erases from the map, so the ids are copied before the loop. They come in
    // ascending order, not in stack order: a stack of 7, 3, 5 is destroyed as 3, 5, 7.
    std::vector<int> ids;
    ids.reserve(m_guiInstances.size());
    for (const auto& entry : m_guiInstances) ids.push_back(entry.first);
    for (const int id : ids) DestroyGUI(id);
    m_guiInstances.clear();
    m_guiStack.clear();
}

GUIBase* GUIManager::GetInstanceUI(const int id, engine::Transform* parent) { return Instantiate(id, parent); }
GUIBase* GUIManager::GetInstanceUI(const int id) { return Instantiate(id, contentTransform()); }

// ---- Helpers --------------------------------------------------------------------------------

void GUIManager::Record(const engine::Coroutine& operation) {
    // A routine that finished inside StartCoroutine has already gone through EndOperation; storing
    // its handle would bring back an operation that is over.
    if (operation.IsRunning()) m_operation = operation;
}

void GUIManager::EndOperation() {
    m_operation = {};
    // Released whatever lockbackNewUI was: that value holds only until the operation ends.
    m_lockBack = false;
}

// Asks the same question as Instantiate but without logging, so it suits a check made before
// opening.
bool GUIManager::HasTemplate(const int uiId) const {
    Tovo::DAO::UIData* const record = m_guiDataBase ? m_guiDataBase->GetDataById(uiId) : nullptr;
    return record && record->ui<GUIBase>();
}

GUIBase* GUIManager::Instantiate(const int uiId, engine::Transform* parent) const {
    Tovo::DAO::UIData* const record = m_guiDataBase ? m_guiDataBase->GetDataById(uiId) : nullptr;
    GUIBase* const source = record ? record->ui<GUIBase>() : nullptr;
    if (!source) {
        engine::Log::Error(engine::FormatText(ScreensTexts::kNoScreenRecord, {std::to_string(uiId)}));
        return nullptr;
    }
    engine::GameObject* const copy = gameObject().world().Instantiate(source->gameObject(), parent, false);
    return copy->GetComponent<GUIBase>();
}

engine::Transform* GUIManager::contentTransform() const { return m_content ? &m_content->transform() : nullptr; }

void GUIManager::CloseAndRemove(const int id, const engine::Ref<GUIBase>& screen) {
    if (screen) screen->CloseGUI();
    m_guiInstances.erase(id);
    if (const auto entry = std::find(m_guiStack.rbegin(), m_guiStack.rend(), id); entry != m_guiStack.rend()) {
        // A reverse iterator's base() points one element further on, hence the step first. With
        // the stack 4, 9, 2 and id 9, entry.base() is the 2, while next(entry).base() is the 9 to
        // erase.
        m_guiStack.erase(std::next(entry).base());
    }
    if (screen) gameObject().world().Destroy(&screen->gameObject());
}

void GUIManager::DestroyHidden() {
    // Destroys whatever is on top, so the screen being hidden must still be the top one when its
    // transition ends. Clearing m_hiding afterwards tells HideAndDestroyLastGUIs to take the next
    // screen.
    DestroyGUI(currentGUIId());
    m_hiding = nullptr;
}

}  // namespace UI
