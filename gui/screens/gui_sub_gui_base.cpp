/*
 * Runs a screen built from a list of pages and keeps m_currentIndex on the one in use. Showing or
 * hiding the container plays its own transition beside the page's, while ShowSubGui hides one page
 * and then shows another. Both are coroutines held in m_containerRoutine; the page's own hide and
 * show are tracked apart, so a new switch can drop the outer sequence and still wait for a running
 * hide. During a switch the index moves only between hide and show, so focus, input and cancel
 * reach the old page until it is gone.
 */
#include "gui/screens/gui_sub_gui_base.h"

#include <algorithm>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "gui/screens/screens_texts.h"

namespace UI {

using engine::Coroutine;
using engine::Ref;
using engine::Routine;

void GUISubGUIBase::Describe(engine::TypeBuilder<GUISubGUIBase>& type) {
    type.Base<GUIBase>().Field("m_subGuis", &GUISubGUIBase::m_subGuis);
}

void GUISubGUIBase::Awake() {
    for (const Ref<GUIBase>& page : m_subGuis) {
        if (page) page->gameObject().SetActive(false);
    }
}

void GUISubGUIBase::Start() {
    GUIBase::Start();
    UpdateCurrentIndex();
}

// Null for an index outside the list, including the initial -1, and for an empty slot. Callers
// rely on that and test the result instead of the index.
GUIBase* GUISubGUIBase::GetSubGUI(const int id) const {
    if (id < 0 || id >= static_cast<int>(m_subGuis.size())) return nullptr;
    return m_subGuis[static_cast<std::size_t>(id)].Get();
}

void GUISubGUIBase::UpdateCurrentIndex() {
    // Start and ContainerTransition both come here, so the extra is read by whichever runs first;
    // once a page is chosen, later calls leave it alone.
    if (m_currentIndex == -1) m_currentIndex = GetIntExtra(std::string(ScreensTexts::kIndexKey), -1);
}

// ---- Forwarding to the current page ---------------------------------------------------------

void GUISubGUIBase::SetInputActive(const bool value) {
    if (value) {
        RestoreRecordedGraphics();
    } else {
        // Pages are told from frame children by sibling index, which works only for pages that are
        // direct children of this object. With children 0 to 3 and pages at 1 and 2, only graphics
        // under 0 and 3 are recorded.
        std::vector<int> pageSlots;
        for (const Ref<GUIBase>& page : m_subGuis) {
            if (page) pageSlots.push_back(page->transform().GetSiblingIndex());
        }
        std::vector<engine::ui::Graphic*> graphics;
        for (const engine::Transform* child : transform().children()) {
            if (std::find(pageSlots.begin(), pageSlots.end(), child->GetSiblingIndex()) != pageSlots.end()) continue;
            child->gameObject().GetComponentsInChildren(graphics);
        }
        for (engine::ui::Graphic* graphic : graphics) {
            m_grapichsDisabled.emplace_back(graphic);
            graphic->raycastTarget = false;
        }
    }
    if (GUIBase* page = currentGUI(); page && page->inputActive() != value) page->SetInputActive(value);
    m_inputActive = value;
}

void GUISubGUIBase::OnCancel() {
    if (GUIBase* page = currentGUI()) page->OnCancel();
}

void GUISubGUIBase::LostFocus() {
    GUIBase::LostFocus();
    if (GUIBase* page = currentGUI()) page->LostFocus();
}

void GUISubGUIBase::Focus() {
    GUIBase::Focus();
    if (GUIBase* page = currentGUI()) page->Focus();
}

void GUISubGUIBase::OpenGUI() {
    GUIBase::OpenGUI();
    // Goes to every filled slot, unlike focus and cancel, which reach the current page alone.
    for (const Ref<GUIBase>& page : m_subGuis) {
        if (page) page->OpenGUI();
    }
}

void GUISubGUIBase::CloseGUI() {
    GUIBase::CloseGUI();
    for (const Ref<GUIBase>& page : m_subGuis) {
        if (page) page->CloseGUI();
    }
}

// ---- Page extras ----------------------------------------------------------------------------

void GUISubGUIBase::PutExtra(GUIBase* gui, const int index, const ExtraPairs& datas) {
    auto* const container = dynamic_cast<GUISubGUIBase*>(gui);
    if (!container) return;
    container->GiveExtras(index, MakeExtras(datas));
}

void GUISubGUIBase::PutExtra(GUIBase* gui, const ExtraPairs& datas) {
    auto* const container = dynamic_cast<GUISubGUIBase*>(gui);
    if (!container) return;
    // Before a page is chosen the index is -1, so GetSubGUI gives null and the pairs are dropped.
    container->GiveExtras(container->m_currentIndex, MakeExtras(datas));
}

void GUISubGUIBase::GiveExtras(const int index, Extras datas) const {
    if (!datas) return;
    if (GUIBase* page = GetSubGUI(index)) page->PutExtra(std::move(datas));
}

// ---- Show, hide and switch ------------------------------------------------------------------

Coroutine GUISubGUIBase::BeginTransition(const bool activeState, Action callback) {
    const Coroutine started = StartCoroutine(ContainerTransition(activeState, std::move(callback)));
    // A routine that ended inside StartCoroutine has cleared m_containerRoutine itself; storing
    // its handle would bring back a finished one.
    if (started.IsRunning()) m_containerRoutine = started;
    return started;
}

Routine GUISubGUIBase::ContainerTransition(const bool activeState, Action callback) {
    m_ownTransition = GUIBase::BeginTransition(activeState, nullptr);
    UpdateCurrentIndex();
    const Ref<GUIBase> page = currentGUI();
    if (page) {
        if (!page->gameObject().activeSelf()) page->gameObject().SetActive(true);
        // Neither inner transition gets a callback; the caller's runs once, after the loop below
        // has seen both end. The loop tests page on each pass, as it may be destroyed meanwhile.
        page->BeginTransition(activeState, nullptr);
    } else {
        engine::Log::Error(engine::FormatText(ScreensTexts::kNoPageIndex, {gameObject().name()}));
    }
    while ((page && page->isTransition()) || GUIBase::isTransition()) co_await engine::WaitForEndOfFrame();
    if (callback) callback();
    m_ownTransition = {};
    m_containerRoutine = {};
}

void GUISubGUIBase::ShowSubGui(const int index) { ShowSubGui(index, nullptr, nullptr); }
void GUISubGUIBase::ShowSubGui(const int index, Extras datas) { ShowSubGui(index, nullptr, std::move(datas)); }
void GUISubGUIBase::ShowSubGui(const int index, Action callback) { ShowSubGui(index, std::move(callback), nullptr); }

void GUISubGUIBase::ShowSubGui(const int index, Action callback, Extras datas) {
    if (index == m_currentIndex) return;
    const int last = m_currentIndex;
    // Kept as a copy, because the new routine can clear m_containerRoutine before StartCoroutine
    // returns. A container show or hide caught this way is stopped too, and its callback does not
    // run.
    const Coroutine previous = m_containerRoutine;
    Routine chosen;
    if (m_runningPageHide.IsRunning()) {
        // The new switch waits for the running hide instead of starting one.
        StopCoroutine(m_containerRoutine);
        // The index still names the page being hidden. Going from 0 to 1 and asking for 2 during
        // the hide lets page 0 finish, then shows 2; page 1 never appears.
        chosen = PlainSwitch(last, index, std::move(callback), std::move(datas));
    } else if (m_runningPageShow.IsRunning()) {
        // Here the index already names the half-shown page. Going from 0 to 1 and asking for 2
        // during the show reverts page 1, then shows 2.
        StopCoroutine(m_runningPageShow);
        StopCoroutine(m_containerRoutine);
        chosen = RevertingSwitch(last, index, std::move(datas));
    } else {
        chosen = PlainSwitch(last, index, std::move(callback), std::move(datas));
    }
    const Coroutine started = StartCoroutine(std::move(chosen));
    StopCoroutine(previous);
    m_containerRoutine = started.IsRunning() ? started : Coroutine();
}

Routine GUISubGUIBase::PlainSwitch(const int last, const int next, Action callback, Extras datas) {
    GiveExtras(next, std::move(datas));
    const Ref<GUIBase> lastPage = GetSubGUI(last);
    if (lastPage) lastPage->LostFocus();
    if (lastPage && !m_runningPageHide.IsRunning()) {
        const Coroutine hide = StartCoroutine(PageHide(lastPage));
        if (hide.IsRunning()) m_runningPageHide = hide;
    }
    while (m_runningPageHide.IsRunning()) co_await engine::WaitForNextFrame();
    // An index outside the list still takes effect: the old page is hidden, nothing is shown and
    // the callback runs.
    m_currentIndex = next;
    const Ref<GUIBase> nextPage = GetSubGUI(next);
    if (nextPage) {
        const Coroutine show = StartCoroutine(PageShow(nextPage));
        if (show.IsRunning()) m_runningPageShow = show;
    }
    while (m_runningPageShow.IsRunning()) co_await engine::WaitForNextFrame();
    if (nextPage) nextPage->Focus();
    if (callback) callback();
    m_containerRoutine = {};
}

Routine GUISubGUIBase::RevertingSwitch(const int last, const int next, Extras datas) {
    GiveExtras(next, std::move(datas));
    if (const Ref<GUIBase> lastPage = GetSubGUI(last)) {
        // Held as a page hide so that a further ShowSubGui during the revert takes the waiting
        // branch instead of starting a second hide.
        m_runningPageHide = StartCoroutine(PageRevert(lastPage));
        co_await m_runningPageHide;
    }
    m_runningPageHide = {};
    m_currentIndex = next;
    if (const Ref<GUIBase> nextPage = GetSubGUI(next)) {
        const Coroutine show = StartCoroutine(PageShow(nextPage));
        if (show.IsRunning()) m_runningPageShow = show;
    }
    while (m_runningPageShow.IsRunning()) co_await engine::WaitForNextFrame();
    m_containerRoutine = {};
}

Routine GUISubGUIBase::PageHide(const Ref<GUIBase> page) {
    page->LostFocus();
    const Coroutine hidden = page->BeginTransition(false, nullptr);
    co_await hidden;
    if (page) page->gameObject().SetActive(false);
    m_runningPageHide = {};
}

Routine GUISubGUIBase::PageShow(const Ref<GUIBase> page) {
    page->gameObject().SetActive(true);
    const Coroutine shown = page->BeginTransition(true, nullptr);
    co_await shown;
    if (page) page->Focus();
    m_runningPageShow = {};
}

Routine GUISubGUIBase::PageRevert(const Ref<GUIBase> page) {
    page->LostFocus();
    // A page that is itself a container returns an empty handle, so it is waited on until the next
    // frame and then switched off without an animation.
    const Coroutine reverted = page->RevertTransition();
    co_await reverted;
    if (page) page->gameObject().SetActive(false);
}

}  // namespace UI
