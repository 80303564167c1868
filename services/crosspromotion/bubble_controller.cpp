/*
 * Moves one promotion bubble and handles its touches, zoom, fade and contacts. While docked, the
 * bubble ignores contacts and moves by whatever velocity the touch methods give the physics body.
 * Once undocked, m_Velocity leads: drags and contacts change it, and Update slows it and copies it
 * into the body. OnPointerDown starts the change from one state to the other, which UndockLater
 * completes after a delay. Movement and fades use unscaled time.
 */
#include "services/crosspromotion/bubble_controller.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/ui/graphic.h"
#include "services/crosspromotion/acp_view.h"
#include "services/crosspromotion/bubble_cp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/unscaled_physics_object.h"

namespace {
namespace T = CrossPromotionTexts;
using KxLib::CrossPromotion::BubbleMode;

float UnscaledDelta(const engine::Component& component) {
    return static_cast<float>(component.gameObject().world().time().unscaledDeltaTime);
}

void ScaleSize(engine::ui::Image* const image, const float scale) {
    engine::ui::RectTransform* const rect = image ? image->rectTransform() : nullptr;
    if (rect) rect->SetSizeDelta(rect->sizeDelta() * scale);
}

// Bubbles are told apart by their object's name, so renaming them changes which contact rules
// apply. A null body counts as not a bubble.
bool IsBubble(const UnscaledPhysicsObject* const body) {
    return body && body->gameObject().name().find(T::kBubbleName) != std::string::npos;
}
}  // namespace

void BubbleController::Describe(engine::TypeBuilder<BubbleController>& type) {
    type.Field("m_Drag", &BubbleController::m_Drag)
        .Field("m_PolicyContent", &BubbleController::m_PolicyContent)
        .Field("m_PolicyDockedPosition", &BubbleController::m_PolicyDockedPosition)
        .Field("m_PolicyUndockedPosition", &BubbleController::m_PolicyUndockedPosition)
        .Field("m_Paused", &BubbleController::m_Paused)
        .Field("m_VelocityMax", &BubbleController::m_VelocityMax)
        .Field("m_OutsideBubbleImage", &BubbleController::m_OutsideBubbleImage)
        .Field("m_PopBubbleImage", &BubbleController::m_PopBubbleImage)
        .Field("m_AdSpriteRenderer", &BubbleController::m_AdSpriteRenderer)
        .Field("m_Animator", &BubbleController::m_Animator)
        .Method(std::string(T::kOnUnscaledCollisionEnter), &BubbleController::OnUnscaledCollisionEnter)
        .Method(std::string(T::kOnUnscaledCollisionStay), &BubbleController::OnUnscaledCollisionStay)
        .Method(std::string(T::kOnUnscaledCollisionExit), &BubbleController::OnUnscaledCollisionExit)
        .Method("InfoButtonOnClick", &BubbleController::InfoButtonOnClick);
}

UnscaledPhysicsObject* BubbleController::physicsObject() {
    // Looked up on first use and again whenever the Ref is empty, so it does not depend on Init
    // having run. The result is null when the object has no such component, hence the checks in
    // the callers.
    if (!m_unscaledPhysicsObject) m_unscaledPhysicsObject = GetComponent<UnscaledPhysicsObject>();
    return m_unscaledPhysicsObject.Get();
}

engine::ui::RectTransform* BubbleController::rectTransform() {
    if (!m_RectTransform) m_RectTransform = GetComponent<engine::ui::RectTransform>();
    return m_RectTransform.Get();
}

BubbleCPView* BubbleController::bubbleCPView() {
    if (!m_BubbleCPView) m_BubbleCPView = gameObject().GetComponentInParent<BubbleCPView>();
    return m_BubbleCPView.Get();
}

void BubbleController::Init(const std::shared_ptr<CrossPromotionAd>& crossPromotionAd, const BubbleMode bubbleMode) {
    m_Popped = false;
    m_FinalScale = 1.0f;
    m_CrossPromotionAd = crossPromotionAd;
    // Without an image the picture stays empty.
    if (engine::ui::RawImage* const picture = m_AdSpriteRenderer.Get()) ACPView::SetPicture(*picture, crossPromotionAd.get());
    // The small mode needs neither call and leaves the ring as it was set up.
    if (bubbleMode == BubbleMode::empty) SetOutsideBubbleActive(false);
    if (bubbleMode == BubbleMode::big) SetOutsideBubbleSize(kBigSize);
    if (engine::GameObject* const buttons = m_PolicyContent.Get()) {
        buttons->transform().SetLocalPosition(m_PolicyDockedPosition);
        // The inverse scale cancels the bubble's own for buttons placed under it: at a bubble
        // scale of 0.5 they get 2, and 0.5 * 2 = 1. The x scale must not be zero here.
        buttons->transform().SetLocalScale(engine::Vector3(1.0f / transform().localScale().x));
    }
    SetAnimatorState(AnimatorState::Idle);
}

void BubbleController::SetDocked(const bool value) {
    m_Docked = value;
    if (UnscaledPhysicsObject* const body = physicsObject()) body->SetCollisionDisabled(value);
    // Docking leaves the buttons where they are, as Init has put them at the docked position; only
    // undocking moves them.
    if (value) return;
    if (engine::GameObject* const buttons = m_PolicyContent.Get()) buttons->transform().SetLocalPosition(m_PolicyUndockedPosition);
}

void BubbleController::SetOutsideBubbleSize(const float scale) {
    // The factor applies to the current sizes, so calls multiply: two calls with 1.5 give 2.25
    // times the first size. Collider and pictures take the same factor, which keeps the touch area
    // in step with the look.
    if (auto* const circle = GetComponent<engine::CircleCollider2D>()) circle->SetRadius(circle->radius() * scale);
    ScaleSize(m_OutsideBubbleImage.Get(), scale);
    ScaleSize(m_PopBubbleImage.Get(), scale);
}

void BubbleController::SetOutsideBubbleActive(const bool active) {
    if (engine::ui::Image* const ring = m_OutsideBubbleImage.Get()) ring->gameObject().SetActive(active);
}

void BubbleController::Update() {
    if (m_Docked || m_Paused) return;
    // Takes a share of the speed away each frame: with a drag of 2 and a frame of 0.02 seconds,
    // 100 falls to 96.
    m_Velocity -= m_Velocity * m_Drag * UnscaledDelta(*this);
    UnscaledPhysicsObject* const body = physicsObject();
    if (!body) return;
    // Each axis is limited by itself, so with a limit of 100 a velocity of (300, 50) becomes (100,
    // 50) and its direction changes. m_Velocity keeps the unlimited value.
    body->SetVelocity({std::clamp(m_Velocity.x, -m_VelocityMax, m_VelocityMax),
                       std::clamp(m_Velocity.y, -m_VelocityMax, m_VelocityMax), 0.0f});
}

// --- Touch -----------------------------------------------------------------------------------

void BubbleController::OnPointerDown() {
    m_IsClicked = true;
    if (!m_Docked) return;
    // The local position is the offset from the parent's origin, so the throw runs along the line
    // through that origin and the bubble, and grows with the distance. A bubble exactly at the
    // origin gets no speed.
    const engine::Vector3 p = transform().localPosition();
    const float s = transform().lossyScale().x;
    const engine::Vector3 thrown(p.x * kThrowSpeed * s, p.y * kThrowSpeed * s, 0.0f);
    // Goes straight to the body, because Update does not copy m_Velocity while the bubble is
    // docked.
    if (UnscaledPhysicsObject* const body = physicsObject()) body->SetVelocity(thrown);
    m_Velocity = thrown * kThrowOwnFactor;
    ZoomBubble();
    SetAnimatorState(AnimatorState::Animation);
    StartCoroutine(UndockLater());
}

engine::Routine BubbleController::UndockLater() {
    co_await engine::WaitForSecondsRealtime(kUndockDelay);
    SetDocked(false);
    // Update overwrites the body's velocity with m_Velocity from now on. Taking over the body's
    // present value keeps the bubble from changing speed abruptly at this point.
    if (const UnscaledPhysicsObject* const body = physicsObject()) m_Velocity = body->velocity();
}

void BubbleController::OnDrag(const engine::Vector3& worldPoint) {
    const engine::Vector3 position = transform().position();
    const engine::Vector3 pull(kDragPull * (worldPoint.x - position.x), kDragPull * (worldPoint.y - position.y), 0.0f);
    // An undocked bubble must take the pull through m_Velocity, as Update would overwrite a value
    // set on the body. Docked, the body is the only one that moves the bubble.
    if (!m_Docked) {
        m_Velocity = pull;
        return;
    }
    if (UnscaledPhysicsObject* const body = physicsObject()) body->SetVelocity(pull);
}

void BubbleController::OnClick() {
    SetAnimatorState(AnimatorState::FaceOut);
    // Blocks a later FadeDestroy and keeps a fade that is already running from changing or
    // destroying the bubble.
    m_Popped = true;
    if (engine::GameObject* const buttons = m_PolicyContent.Get()) buttons->SetActive(false);
}

void BubbleController::InfoButtonOnClick() {
    if (CrossPromotionManager* const manager = CrossPromotionManager::Instance()) manager->ShowInfoPanel();
}

// --- Zoom, fade ------------------------------------------------------------------------------

void BubbleController::ZoomBubble() { StartCoroutine(ZoomBubbleRoutine(kZoomTime)); }

engine::Routine BubbleController::ZoomBubbleRoutine(const float zoomTime) {
    float elapsed = 0.0f;
    while (true) {
        const float perc = std::clamp(elapsed / zoomTime, 0.0f, 1.0f);
        const float scale = transform().localScale().x;
        // Blends from the scale reached so far, not from the first one, so the zoom closes in
        // faster than linearly. From 0.5 to 1, a share of 0.5 gives 0.75, and a share of 0.6 in
        // the next frame gives 0.9. After zoomTime the share stays 1 and every frame sets
        // m_FinalScale again, overriding other changes to the scale.
        transform().SetLocalScale(engine::Vector3(scale + (m_FinalScale - scale) * perc));
        elapsed += UnscaledDelta(*this);
        co_await engine::WaitForNextFrame();
    }
}

void BubbleController::FadeDestroy(const float fadeTime) {
    if (m_Popped) return;
    StartCoroutine(FadeRoutine(fadeTime));
}

engine::Routine BubbleController::FadeRoutine(const float fadeTime) {
    std::vector<engine::Ref<engine::ui::Graphic>> images;
    std::vector<engine::ui::Graphic*> found;
    gameObject().GetComponentsInChildren(found, true);
    // The graphics are collected once, so children added later do not fade. Refs are kept because
    // a graphic can be destroyed between frames.
    images.assign(found.begin(), found.end());
    // A fade of no length ends at once.
    float perc = fadeTime > 0.0f ? 0.0f : 1.0f;
    float elapsed = 0.0f;
    while (perc <= 1.0f) {
        if (!m_Popped) {
            for (const engine::Ref<engine::ui::Graphic>& image : images) {
                // Works on the alpha left by the frame before: 0.8 at a share of 0.25 becomes 0.6,
                // and at 0.5 in the next frame 0.3. A share of 1 always ends at 0.
                if (engine::ui::Graphic* const graphic = image.Get()) graphic->color.a += (0.0f - graphic->color.a) * perc;
            }
            // The exact comparison holds, since the clamp returns precisely 1 once the time is up.
            if (perc == 1.0f) {
                DestroySelf();
                co_return;
            }
        }
        elapsed += UnscaledDelta(*this);
        perc = fadeTime > 0.0f ? std::clamp(elapsed / fadeTime, 0.0f, 1.0f) : 1.0f;
        co_await engine::WaitForNextFrame();
    }
}

void BubbleController::DestroySelf() { gameObject().world().Destroy(&gameObject()); }

// --- Contacts --------------------------------------------------------------------------------

void BubbleController::OnUnscaledCollisionEnter(const UnscaledCollision& collision) {
    if (m_Docked || m_Paused) return;
    const engine::Vector3& normal = collision.normal();
    if (IsBubble(collision.otherObject())) {
        // Replaces the old velocity altogether: the bubble leaves along the contact normal, and
        // only the relative speed, not its direction, sets the strength.
        m_Velocity = normal * (glm::length(collision.relativeVelocity()) * kBubbleBounce);
        return;
    }
    const UnscaledPhysicsObject* const body = physicsObject();
    const engine::Vector3 u = kOtherBounce * (body ? body->velocity() : engine::Vector3(0.0f));
    // Mirrors the scaled velocity at the surface, which needs a normal of length 1. With u = (3,
    // -4) and a normal of (0, 1) the dot product is -4 and the result (3, 4): the part along the
    // surface stays, the other turns round.
    m_Velocity = u - 2.0f * glm::dot(u, normal) * normal;
}

void BubbleController::OnUnscaledCollisionStay(const UnscaledCollision& collision) {
    if (m_Docked || m_Paused) return;
    // Multiplied axis by axis, so a normal along y pushes in y only, by the y scale.
    const engine::Vector3 k = collision.normal() * transform().lossyScale() * collision.collisionTime();
    if (IsBubble(collision.otherObject())) {
        // Added to the velocity, unlike on entry, so the push builds up for as long as the contact
        // lasts.
        m_Velocity += kBubbleStayPush * k;
        SetAnimatorSpeed(kTouchingSpeed);
        return;
    }
    m_Velocity += kOtherStayPush * k;
}

void BubbleController::OnUnscaledCollisionExit(const UnscaledCollision&) {
    if (m_Docked || m_Paused) return;
    // Set after contact with anything, not just bubbles. If another bubble still touches this one,
    // its next stay call brings the touching speed back.
    SetAnimatorSpeed(kNormalSpeed);
}

void BubbleController::SetAnimatorState(const AnimatorState state) const {
    if (engine::Animator* const animator = m_Animator.Get()) animator->SetInteger(T::kAnimatorState, static_cast<int>(state));
}

void BubbleController::SetAnimatorSpeed(const float speed) const {
    engine::Animator* const animator = m_Animator.Get();
    if (animator && animator->speed != speed) animator->speed = speed;
}
