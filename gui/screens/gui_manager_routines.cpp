// The routines behind the screen operations of GUIManager. Handles are awaited from named
// locals: GCC destroys some temporaries of a co_await expression twice.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"

namespace UI {

using engine::Coroutine;
using engine::Ref;
using engine::Routine;

// ---- Steps ----------------------------------------------------------------------------------

Routine GUIManager::ShowNewGui(const int uiId, Extras datas, engine::Transform* parent, const bool addIntoList) {
    // An id can be open only once, which keeps map and stack free of duplicates. The extras are
    // then dropped, and the calling routine carries on to its callback as usual.
    if (m_guiInstances.contains(uiId)) co_return;
    GUIBase* const made = Instantiate(uiId, parent ? parent : contentTransform());
    if (!made) co_return;
    const Ref<GUIBase> screen = made;
    made->gameObject().SetActive(true);
    // The extras arrive after activation, so code that runs inside SetActive cannot read them yet.
    if (datas) made->PutExtra(std::move(datas));
    if (addIntoList) {
        // Registered before the transition, so currentGUI() returns the new screen while it is
        // still appearing.
        m_guiInstances[uiId] = screen;
        m_guiStack.push_back(uiId);
    }
    const Coroutine shown = made->BeginTransition(true, nullptr);
    co_await shown;
    // The screen may be closed during the transition, and also by a listener of the focus
    // broadcast, hence a test before each call.
    if (screen) screen->Focus();
    if (screen) screen->OpenGUI();
}

Routine GUIManager::HideAndDestroyLastGUI() {
    GUIBase* const top = currentGUI();
    if (!top) co_return;
    top->LostFocus();
    const Ref<GUIManager> self = this;
    // The screen is destroyed by the transition's completion, not after the wait below. The
    // manager may be gone by then, so it is held by a tested reference.
    const Coroutine hidden = top->BeginTransition(false, [self] {
        if (self) self->DestroyGUI(self->currentGUIId());
    });
    co_await hidden;
}

Routine GUIManager::HideAndDestroyLastGUIs() {
    GUIBase* const top = currentGUI();
    if (!top) co_return;
    const Ref<GUIManager> self = this;
    const Action completion = [self] {
        if (self) self->DestroyHidden();
    };
    // Set before the transition begins: a completion that runs inside BeginTransition clears
    // m_hiding, and a later assignment would undo that.
    m_hiding = top;
    top->LostFocus();
    top->BeginTransition(false, completion);
    // One screen hidden at a time; pushed (inactive) screens go without a transition.
    while (!m_guiInstances.empty() && !m_guiStack.empty()) {
        // Each pass handles one screen at most. Take screen 1 with popup 2 over it and screen 3
        // pushed on top: 3 hides with a transition, 2 is inactive and is destroyed directly, then
        // 1, still active under its popup, hides with a transition.
        if (!m_hiding) {
            GUIBase* const next = currentGUI();
            if (next && next->gameObject().activeSelf()) {
                m_hiding = next;
                next->BeginTransition(false, completion);
            } else {
                DestroyGUI(currentGUIId());
            }
        }
        co_await engine::WaitForEndOfFrame();
    }
    m_guiInstances.clear();
    m_guiStack.clear();
}

Routine GUIManager::RevertLastGUI() {
    GUIBase* const top = currentGUI();
    Coroutine reverted;
    if (top) reverted = top->RevertTransition();
    co_await reverted;
    // Only the top screen's transition is played backwards; the screens below go at once.
    DestroyAllGUIs();
}

// ---- Operations -----------------------------------------------------------------------------

Routine GUIManager::ReplaceRoutine(const ReplaceKind kind, const int uiId, const bool lockbackNewUI, const float delay,
                                   Action callbackHide, Action callbackShow, Extras datas) {
    switch (kind) {
        case ReplaceKind::Plain:
            // In the first step this is still the earlier operation, for example one waiting out
            // its delay.
            StopCoroutine(m_operation);
            m_lockBack = true;
            m_runningHide = StartCoroutine(HideAndDestroyLastGUIs());
            break;
        case ReplaceKind::Continue:
            // The interrupted operation stops; its hide step goes on and is waited for.
            StopCoroutine(m_operation);
            break;
        case ReplaceKind::Revert:
            m_lockBack = true;
            StopCoroutine(m_operation);
            // Stopping the operation does not stop the step it waits for, so the show is stopped
            // by its own handle; otherwise it could go on to focus the screen being taken back.
            StopCoroutine(m_runningShow);
            m_runningShow = {};
            m_runningHide = StartCoroutine(RevertLastGUI());
            break;
    }
    co_await m_runningHide;
    m_runningHide = {};
    if (callbackHide) callbackHide();
    if (delay != 0.0f) co_await engine::WaitForSeconds(delay);
    m_lockBack = lockbackNewUI;
    m_runningShow = StartCoroutine(ShowNewGui(uiId, std::move(datas), nullptr, true));
    co_await m_runningShow;
    m_runningShow = {};
    // The callback comes before EndOperation, so while this operation is recorded a ChangeUI or
    // PushUI made from it is refused.
    if (callbackShow) callbackShow();
    EndOperation();
}

Routine GUIManager::ChangeRoutine(const int uiId, const bool lockbackNewUI, const float delay, Action callback,
                                  Extras datas) {
    m_lockBack = true;
    // Only the top is taken off: with the stack 1, 2 a change to 5 leaves 1 and then gives 1, 5.
    m_runningHide = StartCoroutine(HideAndDestroyLastGUI());
    co_await m_runningHide;
    m_runningHide = {};
    if (delay != 0.0f) co_await engine::WaitForSeconds(delay);
    m_lockBack = lockbackNewUI;
    m_runningShow = StartCoroutine(ShowNewGui(uiId, std::move(datas), nullptr, true));
    co_await m_runningShow;
    m_runningShow = {};
    if (callback) callback();
    EndOperation();
}

Routine GUIManager::PushRoutine(const int uiId, const bool lockbackNewUI, const float delay, Action callback,
                                Extras datas) {
    m_lockBack = true;
    const Ref<GUIBase> covered = currentGUI();
    if (covered) {
        covered->LostFocus();
        m_runningHide = covered->BeginTransition(false, nullptr);
        co_await m_runningHide;
    }
    m_runningHide = {};
    // Being inactive is the mark by which BackRoutine later knows that this screen has to be shown
    // again.
    if (covered) covered->gameObject().SetActive(false);
    // The new lock value applies before the delay here, while ReplaceRoutine and ChangeRoutine
    // keep the key locked until the delay is over.
    m_lockBack = lockbackNewUI;
    if (delay != 0.0f) co_await engine::WaitForSeconds(delay);
    m_runningShow = StartCoroutine(ShowNewGui(uiId, std::move(datas), nullptr, true));
    co_await m_runningShow;
    m_runningShow = {};
    if (callback) callback();
    EndOperation();
}

Routine GUIManager::PopupRoutine(const int uiId, const float delay, Action callback, Extras datas) {
    m_lockBack = true;
    // The screen below loses input before the delay but stays active, so going back to it needs
    // focus only.
    if (GUIBase* const top = currentGUI()) top->LostFocus();
    if (delay != 0.0f) co_await engine::WaitForSeconds(delay);
    m_runningShow = StartCoroutine(ShowNewGui(uiId, std::move(datas), nullptr, true));
    co_await m_runningShow;
    m_runningShow = {};
    if (callback) callback();
    EndOperation();
}

Routine GUIManager::IndependentRoutine(const int uiId, Action callback, Extras datas) {
    m_lockBack = true;
    if (GUIBase* const top = currentGUI()) top->LostFocus();
    // Parented to the manager's own object instead of the content node and left unregistered, so
    // currentGUI() goes on returning the stacked screen.
    m_runningShow = StartCoroutine(ShowNewGui(uiId, std::move(datas), &transform(), false));
    co_await m_runningShow;
    m_runningShow = {};
    if (callback) callback();
    EndOperation();
}

Routine GUIManager::BackRoutine(Action callback) {
    m_lockBack = true;
    // Id and screen are taken before the wait, so the one removed is the one that was hidden, even
    // if the top changes meanwhile.
    const int id = currentGUIId();
    const Ref<GUIBase> screen = currentGUI();
    if (screen) {
        screen->LostFocus();
        m_runningHide = screen->BeginTransition(false, nullptr);
        co_await m_runningHide;
        m_runningHide = {};
    }
    if (id >= 0) CloseAndRemove(id, screen);
    const Ref<GUIBase> below = currentGUI();
    // A screen covered by a push is inactive and gets its show transition; one under a popup is
    // still active and skips straight to Focus.
    if (below && !below->gameObject().activeSelf()) {
        below->gameObject().SetActive(true);
        m_runningShow = below->BeginTransition(true, nullptr);
        co_await m_runningShow;
        m_runningShow = {};
    }
    if (GUIBase* const top = currentGUI()) top->Focus();
    if (callback) callback();
    EndOperation();
}

Routine GUIManager::DestroyUntilRoutine(const int targetGUIId, Action callback) {
    m_lockBack = true;
    // With the stack 1, 2, 3, 4 and target 2, this closes 4 and then 3, each after its own hide,
    // and leaves 1, 2.
    while (!m_guiStack.empty() && currentGUIId() != targetGUIId) {
        const int id = currentGUIId();
        const Ref<GUIBase> screen = currentGUI();
        if (screen) {
            screen->LostFocus();
            m_runningHide = screen->BeginTransition(false, nullptr);
            co_await m_runningHide;
            m_runningHide = {};
        }
        // Outside the test on purpose: an id whose screen object is gone must also leave the
        // stack, or the loop would not end.
        CloseAndRemove(id, screen);
    }
    const Ref<GUIBase> target = currentGUI();
    if (target) {
        // Runs even when the target was already on top, so its show transition is played in that
        // case too.
        target->gameObject().SetActive(true);
        m_runningShow = target->BeginTransition(true, nullptr);
        co_await m_runningShow;
        m_runningShow = {};
        if (target) target->Focus();
    }
    if (callback) callback();
    EndOperation();
}

}  // namespace UI
