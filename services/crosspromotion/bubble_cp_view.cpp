/*
 * Runs the cycle of docked and floating bubbles: once the manager is ready, GetNextAd asks it for
 * an entry, OnCreateAd builds the bubble beyond the dock and SlideToDock moves it in. The first
 * touch of that bubble goes through LeftDock, which asks for the next entry after a delay and so
 * keeps the cycle going. Update turns the first finger into down, drag and up calls, joined by
 * m_LastBubble, the bubble under the finger. m_activeBubbles lists the touched bubbles and decides
 * whether the background shows. Routines hold bubbles as Refs, because a bubble may be destroyed
 * while they wait.
 */
#include "services/crosspromotion/bubble_cp_view.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/ref_codec.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/rendering/camera.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/unscaled_physics_controller.h"

namespace {
namespace T = CrossPromotionTexts;
using KxLib::CrossPromotion::BubbleMode;
using Dock = BubbleCPView::DockPosition;

// Where each dock points out of the screen.
engine::Vector3 Outward(const Dock dock) {
    switch (dock) {
        case Dock::TopLeft: return {-1.0f, 1.0f, 0.0f};
        case Dock::TopCenter: return {0.0f, 1.0f, 0.0f};
        case Dock::MiddleLeft: return {-1.0f, 0.0f, 0.0f};
        case Dock::MiddleRight: return {1.0f, 0.0f, 0.0f};
        case Dock::BottomLeft: return {-1.0f, -1.0f, 0.0f};
        case Dock::BottomCenter: return {0.0f, -1.0f, 0.0f};
        case Dock::BottomRight: return {1.0f, -1.0f, 0.0f};
        case Dock::TopRight: break;
    }
    // Reached for TopRight and for a value outside the enum, so there is a direction in every
    // case.
    return {1.0f, 1.0f, 0.0f};
}
}  // namespace

void BubbleCPView::Describe(engine::TypeBuilder<BubbleCPView>& type) {
    // Runtime state such as m_activeBubbles and m_IsDocking is not registered. m_AutoReset and
    // m_bubbleModeDefault are absent too, as Start overwrites both.
    type.Base<ACPView>()
        .Field("m_BubbleContent", &BubbleCPView::m_BubbleContent)
        .Field("m_BubbleInitialScale", &BubbleCPView::m_BubbleInitialScale)
        .Field("m_BubbleFinalScale", &BubbleCPView::m_BubbleFinalScale)
        .Field("m_DockPosition", &BubbleCPView::m_DockPosition)
        .Field("m_DockOffset", &BubbleCPView::m_DockOffset)
        .Field("m_Bubble", &BubbleCPView::m_Bubble)
        .Field("m_Background", &BubbleCPView::m_Background)
        .Field("m_BackgroundAlpha", &BubbleCPView::m_BackgroundAlpha)
        .Field("m_QuantityPopup", &BubbleCPView::m_QuantityPopup)
        .Field("m_ShowQuantityPopup", &BubbleCPView::m_ShowQuantityPopup)
        .Field("m_QuantityPopupText", &BubbleCPView::m_QuantityPopupText)
        .Field("m_MoveThreshold", &BubbleCPView::m_MoveThreshold);
}

// --- Start -----------------------------------------------------------------------------------

void BubbleCPView::Start() {
    CrossPromotionManager* const manager = Manager();
    m_AutoReset = GetAutoReset();
    // With auto reset the shown entries are restarted, so the view stays without asking for an
    // available one. Otherwise a view with nothing to show removes itself before it starts a
    // routine or subscribes to the manager.
    if (m_AutoReset) {
        CheckResetAdSequence();
    } else if (!manager || !manager->HasAdAvailable()) {
        DestroySelf();
        return;
    }
    m_activeBubbles.clear();
    m_bubblesInstances.clear();
    m_bubbleModeDefault = GetBubbleMode();
    CreateCameraBounds();
    // Bounds and mode must be set before this routine runs, because OnCreateAd places and
    // configures the first bubble from them.
    StartCoroutine(WaitFirstAd());
    if (UnscaledPhysicsController* const physics = UnscaledPhysicsController::Instance()) physics->Init();
    // Hidden first, so it stays off when the counter is disabled; otherwise UpdateQuantityPopup
    // below shows it if the count is above zero.
    if (engine::GameObject* const badge = m_QuantityPopup.Get()) badge->SetActive(false);
    if (!m_ShowQuantityPopup) return;
    AdjustDocks();
    if (manager) {
        manager->onGetNextAd.Add(QuantityHandler());
        m_listensDownloads = true;
    }
    UpdateQuantityPopup();
}

void BubbleCPView::OnDestroy() {
    CrossPromotionManager* const manager = Manager();
    // The handler is bound to this view, so it must be removed before the view goes. The flag is
    // set only where Start subscribed.
    if (manager && m_listensDownloads) manager->onGetNextAd.Remove(QuantityHandler());
    m_listensDownloads = false;
}

Callback<CrossPromotionManager::AdPtr> BubbleCPView::QuantityHandler() {
    // Add and Remove each get a newly built callback, so removal relies on two callbacks with the
    // same method and object comparing equal.
    return Callback<CrossPromotionManager::AdPtr>::Bind<&BubbleCPView::OnAdDownloaded>(this);
}

void BubbleCPView::OnAdDownloaded(CrossPromotionManager::AdPtr) { UpdateQuantityPopup(); }

void BubbleCPView::CheckResetAdSequence() {
    if (CrossPromotionManager* const manager = Manager()) manager->RestartAdShowed(adType());
}

BubbleMode BubbleCPView::GetBubbleMode() { return static_cast<BubbleMode>(GetIntProperty(T::kBubbleMode)); }

engine::Bounds BubbleCPView::CreateCameraBounds() {
    const engine::Camera* const view = camera();
    // orthographicSize is half the visible height: 5 with an aspect of 0.5 gives half sizes of 2.5
    // by 5. The centre is the view's own position, so the rectangle matches the screen only while
    // the view sits at the camera's centre. Without a camera both halves are 0 and every dock
    // falls on that point.
    const float halfHeight = view ? view->orthographicSize : 0.0f;
    const float aspect = view ? view->projectionAspect(view->viewportAspect()) : 0.0f;
    m_CameraBounds = {transform().position(), engine::Vector3(halfHeight * aspect, halfHeight, 0.0f)};
    if (UnscaledPhysicsController* const physics = UnscaledPhysicsController::Instance()) physics->SetCameraBounds(m_CameraBounds);
    return m_CameraBounds;
}

// Fetches the manager anew on each frame, so one that appears only after Start is found as well.
engine::Routine BubbleCPView::WaitFirstAd() {
    while (!Manager() || !Manager()->isInitialized()) co_await engine::WaitForNextFrame();
    GetNextAd();
}

// --- Docks -----------------------------------------------------------------------------------

engine::Vector3 BubbleCPView::GetDockPosition() const {
    const engine::Vector3 low = m_CameraBounds.min();
    const engine::Vector3 high = m_CameraBounds.max();
    const engine::Vector3 centre = m_CameraBounds.center;
    const float depth = transform().position().z;
    switch (m_DockPosition) {
        case Dock::TopLeft: return {low.x, high.y, depth};
        case Dock::TopCenter: return {centre.x, high.y, depth};
        case Dock::MiddleLeft: return {low.x, centre.y, depth};
        case Dock::MiddleRight: return {high.x, centre.y, depth};
        case Dock::BottomLeft: return {low.x, low.y, depth};
        case Dock::BottomCenter: return {centre.x, low.y, depth};
        case Dock::BottomRight: return {high.x, low.y, depth};
        case Dock::TopRight: break;
    }
    return {high.x, high.y, depth};
}

// The offset keeps its own sign and is not mirrored per dock: moving inwards takes negative x and
// y at TopRight, but positive ones at BottomLeft.
engine::Vector3 BubbleCPView::GetDockPositionFinal() const { return GetDockPosition() + m_DockOffset; }

engine::Vector3 BubbleCPView::GetDockPositionInstantiate() const {
    // The absolute value leaves the direction to Outward alone. With TopRight at (2.5, 5) and an
    // offset of (-1, -1), the resting place is (1.5, 4) and the bubble appears at (5, 7.5), beyond
    // the corner. An axis with offset 0 gets no shift.
    return GetDockPositionFinal() + Outward(m_DockPosition) * glm::abs(m_DockOffset) * kInstantiateDistance;
}

void BubbleCPView::AdjustDocks() {
    // The badge shares the bubble's resting place. Changing the dock or its offset does not move
    // it until this is called again.
    if (engine::GameObject* const badge = m_QuantityPopup.Get()) badge->transform().SetPosition(GetDockPositionFinal());
}

// --- Bubbles ---------------------------------------------------------------------------------

void BubbleCPView::GetNextAd() {
    CrossPromotionManager* const manager = Manager();
    if (!manager) return;
    // The answer may come after the view is destroyed, so the callback holds a Ref instead of this
    // and then does nothing.
    const engine::Ref<BubbleCPView> self(this);
    manager->GetNextAd(adType(), [self](const CrossPromotionManager::AdPtr& ad) {
        if (BubbleCPView* const view = self.Get()) view->OnCreateAd(ad);
    });
}

void BubbleCPView::OnCreateAd(const CrossPromotionManager::AdPtr& crossPromotionAd) {
    const engine::GameObject* const source = m_Bubble.Get();
    // An entry that arrives while another bubble is still sliding in is dropped, so two bubbles
    // never slide to the dock together.
    if (!crossPromotionAd || m_IsDocking || !IsAlive() || !source) return;
    if (BubbleController* const last = m_LastBubble.Get(); last && last->docked()) last->SetDocked(false);
    engine::GameObject* const parent = m_BubbleContent.Get();
    engine::GameObject* const made =
        gameObject().world().Instantiate(*source, parent ? &parent->transform() : nullptr, true);
    made->SetActive(true);
    made->transform().SetPositionAndRotation(GetDockPositionInstantiate(), engine::Quat::identity);
    made->transform().SetLocalScale(engine::Vector3(m_BubbleInitialScale));
    BubbleController* const bubble = made->GetComponent<BubbleController>();
    if (!bubble) {
        // This exit comes before m_IsDocking is set, so a template without a controller does not
        // block later entries.
        engine::Log::Error(T::kLogBubbleWithoutController);
        gameObject().world().Destroy(made);
        return;
    }
    crossPromotionAd->SetCrossPromotionMode(static_cast<int>(m_bubbleModeDefault));
    bubble->Init(crossPromotionAd, m_bubbleModeDefault);
    bubble->SetDocked(true);
    // Must follow Init, which puts the final scale back to 1.
    bubble->SetFinalScale(m_BubbleFinalScale);
    // Set before the routine starts, since SlideToDock is what clears it.
    m_IsDocking = true;
    StartCoroutine(SlideToDock(bubble, made->transform().position(), GetDockPositionFinal()));
    m_bubblesInstances.emplace_back(bubble);
}

engine::Routine BubbleCPView::SlideToDock(const engine::Ref<BubbleController> bubble, const engine::Vector3 from,
                                          const engine::Vector3 to) {
    double elapsed = 0.0;
    while (BubbleController* const sliding = bubble.Get()) {
        // The clamp makes the last step land exactly on the target even after a long frame: 0.25 s
        // gives a quarter of the way, 1.3 s gives 1 and ends the loop.
        const float blend = static_cast<float>(std::clamp(elapsed / kSlideTime, 0.0, 1.0));
        sliding->transform().SetPosition(from + (to - from) * blend);
        if (blend >= 1.0f) break;
        co_await engine::WaitForNextFrame();
        elapsed += gameObject().world().time().unscaledDeltaTime;
    }
    // Also reached when the bubble is destroyed on its way; if the flag stayed set, OnCreateAd
    // would refuse every later entry.
    m_IsDocking = false;
}

void BubbleCPView::Remove(std::vector<engine::Ref<BubbleController>>& bubbles, const BubbleController& bubble) {
    // Matches by identity and does nothing if the bubble is not listed, so callers need not check
    // first.
    std::erase_if(bubbles, [&bubble](const engine::Ref<BubbleController>& known) { return known.Address() == &bubble; });
}

void BubbleCPView::LeftDock(BubbleController& bubble) {
    if (const CrossPromotionManager::AdPtr& ad = bubble.crossPromotionAd()) ad->SetIsShowed(true);
    StartCoroutine(GetNextAdLater());
    if (!m_ShowQuantityPopup) return;
    ++m_NumberBubbleUndocked;
    UpdateQuantityPopup();
}

engine::Routine BubbleCPView::GetNextAdLater() {
    co_await engine::WaitForSecondsRealtime(kNextAdDelay);
    GetNextAd();
}

// --- Touch -----------------------------------------------------------------------------------

void BubbleCPView::Update() {
    const engine::Input& input = gameObject().world().input();
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: OnPointerDown(touch.position); break;
        case engine::TouchPhase::Ended: OnPointerUp(touch.position); break;
        case engine::TouchPhase::Moved:
        // A resting finger comes here too; with no movement it stays under the default threshold
        // in OnDrag and can still end as a click.
        case engine::TouchPhase::Stationary: OnDrag(touch.position, touch.deltaPosition); break;
        case engine::TouchPhase::Canceled: break;
    }
}

engine::Vector3 BubbleCPView::ToWorld(const engine::Vector2& position, const float depth) const {
    const engine::Camera* const view = camera();
    return view ? view->ScreenToWorldPoint({position, depth}) : engine::Vector3(position, depth);
}

void BubbleCPView::OnPointerDown(const engine::Vector2& position) {
    const engine::Vector3 world = ToWorld(position, 0.0f);
    engine::Collider2D* const collider = gameObject().world().services().Get<engine::Physics2D>().OverlapPoint(engine::Vector2(world));
    // Cleared before the early return, so a touch that hits nothing also starts without an old
    // drag.
    m_IsDrag = false;
    if (!collider) return;
    const std::string& name = collider->gameObject().name();
    // Bubbles are recognised by their component, the other targets by object name, so renaming
    // those objects disconnects them from the touch.
    if (BubbleController* const bubble = collider->GetComponent<BubbleController>()) {
        m_LastBubble = bubble;
        bubble->OnPointerDown();
        // Relies on OnPointerDown leaving the bubble docked for the moment: this test and the one
        // in OnClick use docked() to tell a throw from a touch on a floating bubble.
        if (bubble->docked()) LeftDock(*bubble);
        // A floating bubble can be touched many times but is listed once.
        if (std::find(m_activeBubbles.begin(), m_activeBubbles.end(), engine::Ref<BubbleController>(bubble)) == m_activeBubbles.end()) {
            m_activeBubbles.emplace_back(bubble);
        }
        UpdateBackground();
    } else if (name == T::kCloseButton) {
        BubbleController* const closed = collider->gameObject().GetComponentInParent<BubbleController>();
        if (!closed) return;
        // Taken off the list before UpdateBackground, so that closing the last bubble fades the
        // background out.
        Remove(m_activeBubbles, *closed);
        closed->FadeDestroy(kFadeTime);
        UpdateBackground();
        // Closing a bubble that is still docked also frees the dock, so the next entry is
        // requested here; a floating one did this when it was thrown.
        if (closed->docked()) LeftDock(*closed);
    } else if (name == T::kInfoButton) {
        if (CrossPromotionManager* const manager = Manager()) manager->ShowInfoPanel();
    } else if (name == T::kBackgroundName) {
        OnBackgroundTouch();
        m_LastBubble = nullptr;
    }
}

void BubbleCPView::OnDrag(const engine::Vector2& position, const engine::Vector2& deltaPosition) {
    BubbleController* const bubble = m_LastBubble.Get();
    // The threshold applies to the movement of a single update, not to the sum. One step above it
    // marks the whole touch as a drag, and later small steps do not undo that.
    if (!bubble || glm::length(deltaPosition) < m_MoveThreshold) return;
    m_IsDrag = true;
    bubble->OnDrag(ToWorld(position, 1.0f));
}

void BubbleCPView::OnPointerUp(const engine::Vector2&) {
    if (BubbleController* const bubble = m_LastBubble.Get()) {
        bubble->OnPointerUp();
        // A touch that never became a drag is a click, so m_IsDrag may be cleared only after this
        // test.
        if (!m_IsDrag) OnClick(*bubble);
        m_LastBubble = nullptr;
    }
    m_IsDrag = false;
}

void BubbleCPView::OnClick(BubbleController& bubbleController) {
    // A docked bubble was only thrown by this touch.
    if (bubbleController.docked()) return;
    bubbleController.OnClick();
    StartCoroutine(OpenPopped(&bubbleController));
}

engine::Routine BubbleCPView::OpenPopped(const engine::Ref<BubbleController> bubble) {
    // Copied before the wait, so the click is still reported with its entry if the bubble is
    // destroyed meanwhile.
    const CrossPromotionManager::AdPtr ad = bubble->crossPromotionAd();
    co_await engine::WaitForSecondsRealtime(kPopDelay);
    if (CrossPromotionManager* const manager = Manager()) manager->AdOnClick(ad);
    if (BubbleController* const popped = bubble.Get()) {
        // Until here the popped bubble counts as active, which keeps the background up during the
        // delay.
        Remove(m_activeBubbles, *popped);
        Remove(m_bubblesInstances, *popped);
        popped->DestroySelf();
    }
    if (m_activeBubbles.empty()) OnBackgroundRelease();
}

// --- Background ------------------------------------------------------------------------------

void BubbleCPView::UpdateBackground() {
    BackgroundController* const background = m_Background.Get();
    if (!background) return;
    // The isActive checks keep a fade from being started again: touching a second bubble while the
    // background is up changes nothing.
    if (m_activeBubbles.empty()) {
        if (background->isActive()) background->FadeOut(kFadeTime);
    } else if (!background->isActive()) {
        background->FadeIn(kFadeTime, m_BackgroundAlpha);
    }
}

void BubbleCPView::OnBackgroundTouch() {
    for (const engine::Ref<BubbleController>& active : m_activeBubbles) {
        BubbleController* const bubble = active.Get();
        if (!bubble) continue;
        bubble->FadeDestroy(kFadeTime);
        // The loop walks m_activeBubbles, so only the other list may shrink inside it;
        // m_activeBubbles is cleared afterwards.
        Remove(m_bubblesInstances, *bubble);
    }
    m_activeBubbles.clear();
    UpdateBackground();
}

void BubbleCPView::OnBackgroundRelease() { StartCoroutine(FadeBackgroundAtEndOfFrame()); }

engine::Routine BubbleCPView::FadeBackgroundAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    if (BackgroundController* const background = m_Background.Get()) background->FadeOut(kFadeTime);
}

// --- Counter ---------------------------------------------------------------------------------

void BubbleCPView::UpdateQuantityPopup() {
    engine::ui::Text* const text = m_QuantityPopupText.Get();
    const CrossPromotionManager* const manager = Manager();
    if (!text || !manager) return;
    // The size becomes an int before the subtraction, so the result can go below zero instead of
    // wrapping round. With 5 available and 2 undocked the badge shows 3; at 0 or less it is
    // hidden.
    const int waiting = static_cast<int>(manager->GetAdsListAvailable(adType()).size()) - m_NumberBubbleUndocked;
    text->text = std::to_string(waiting);
    if (engine::GameObject* const badge = m_QuantityPopup.Get()) badge->SetActive(waiting > 0);
}
