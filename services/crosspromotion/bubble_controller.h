#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "services/crosspromotion/ad_type.h"
#include "services/crosspromotion/cross_promotion_ad.h"
#include "services/crosspromotion/unscaled_collision.h"

class BubbleCPView;
class UnscaledPhysicsObject;

// One promoted game as a soap bubble. Docked it waits in a screen corner; a touch throws it
// towards the centre of its parent, where it floats on its own velocity (damped by m_Drag, each
// component limited to m_VelocityMax when handed to its body), bounces off other bodies and can
// be dragged; a click pops it. Everything runs on unscaled time. Main thread only.
class BubbleController : public engine::Component {
    ENGINE_COMPONENT(BubbleController)
public:
    // The animator's int parameter "state".
    enum class AnimatorState { Idle = 0, Animation = 1, FaceOut = 2 };

    static constexpr float kThrowSpeed = -3.6f;
    static constexpr float kThrowOwnFactor = 3.0f;
    static constexpr double kUndockDelay = 0.3;
    static constexpr float kZoomTime = 0.8f;
    static constexpr float kBigSize = 1.5f;
    static constexpr float kDragPull = 2.0f;
    static constexpr float kBubbleBounce = 0.5f;
    static constexpr float kOtherBounce = 0.6f;
    static constexpr float kBubbleStayPush = 0.2f;
    static constexpr float kOtherStayPush = 2.0f;
    static constexpr float kTouchingSpeed = 15.0f;
    static constexpr float kNormalSpeed = 1.0f;

    static void Describe(engine::TypeBuilder<BubbleController>& type);

    void Update() override;

    // A new bubble: not popped, final scale 1, the entry's picture, the mode's ring, the
    // button group at its docked place, animator state Idle.
    void Init(const std::shared_ptr<CrossPromotionAd>& crossPromotionAd, KxLib::CrossPromotion::BubbleMode bubbleMode);

    bool docked() const { return m_Docked; }
    // A docked bubble leaves contact detection; undocked, it joins it and its buttons move out.
    void SetDocked(bool value);

    void SetOutsideBubbleSize(float scale);
    void SetOutsideBubbleActive(bool active);

    void OnPointerDown();
    void OnPointerUp() { m_IsClicked = false; }
    void OnDrag(const engine::Vector3& worldPoint);
    void OnClick();
    void ZoomBubble();
    // Fades every picture under the bubble out, then destroys it; nothing for a popped bubble.
    void FadeDestroy(float fadeTime);
    void DestroySelf();
    void InfoButtonOnClick();

    void OnUnscaledCollisionEnter(const UnscaledCollision& collision);
    void OnUnscaledCollisionStay(const UnscaledCollision& collision);
    void OnUnscaledCollisionExit(const UnscaledCollision& collision);

    const std::shared_ptr<CrossPromotionAd>& crossPromotionAd() const { return m_CrossPromotionAd; }
    const engine::Vector3& velocity() const { return m_Velocity; }
    void SetVelocity(const engine::Vector3& velocity) { m_Velocity = velocity; }
    float finalScale() const { return m_FinalScale; }
    void SetFinalScale(const float scale) { m_FinalScale = scale; }
    bool popped() const { return m_Popped; }
    bool isClicked() const { return m_IsClicked; }
    bool paused() const { return m_Paused; }
    void SetPaused(const bool paused) { m_Paused = paused; }
    float velocityMax() const { return m_VelocityMax; }
    engine::Animator* animator() const { return m_Animator.Get(); }
    engine::ui::RawImage* adSpriteRenderer() const { return m_AdSpriteRenderer.Get(); }
    engine::ui::Image* outsideBubbleImage() const { return m_OutsideBubbleImage.Get(); }
    engine::ui::Image* popBubbleImage() const { return m_PopBubbleImage.Get(); }
    engine::GameObject* policyContent() const { return m_PolicyContent.Get(); }
    UnscaledPhysicsObject* physicsObject();
    engine::ui::RectTransform* rectTransform();
    BubbleCPView* bubbleCPView();

private:
    void SetAnimatorState(AnimatorState state) const;
    void SetAnimatorSpeed(float speed) const;
    engine::Routine UndockLater();
    engine::Routine ZoomBubbleRoutine(float zoomTime);
    engine::Routine FadeRoutine(float fadeTime);

    float m_Drag = 1.0f;
    engine::Ref<engine::GameObject> m_PolicyContent;
    engine::Vector3 m_PolicyDockedPosition{0.0f};
    engine::Vector3 m_PolicyUndockedPosition{0.0f};
    engine::Ref<UnscaledPhysicsObject> m_unscaledPhysicsObject;
    float m_FinalScale = 1.0f;
    bool m_Popped = false;
    bool m_Paused = false;
    float m_VelocityMax = 5.0f;
    engine::Ref<engine::ui::Image> m_OutsideBubbleImage;
    engine::Ref<engine::ui::Image> m_PopBubbleImage;
    engine::Ref<engine::ui::RawImage> m_AdSpriteRenderer;
    engine::Ref<engine::Animator> m_Animator;
    std::shared_ptr<CrossPromotionAd> m_CrossPromotionAd;
    engine::Vector3 m_Velocity{0.0f};
    engine::Ref<engine::ui::RectTransform> m_RectTransform;
    engine::Ref<BubbleCPView> m_BubbleCPView;
    bool m_Docked = false;
    bool m_IsClicked = false;
};
