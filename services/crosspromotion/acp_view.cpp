/*
 * Gives the cross-promotion views their shared touch handling, remote settings and picture setup.
 * Update passes the first touch to the pointer-down and pointer-up handlers, which share
 * m_ButtonPressed and find a button by a physics query at the touched point. Both handlers are
 * public, so other code can call them itself when m_CheckManualInput turns the polling off.
 */
#include "services/crosspromotion/acp_view.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"

void ACPView::Describe(engine::TypeBuilder<ACPView>& type) {
    type.Field("m_CheckManualInput", &ACPView::m_CheckManualInput)
        .Field("m_AdType", &ACPView::m_AdType)
        .Field("m_Camera", &ACPView::m_Camera);
}

void ACPView::DestroySelf() {
    // Raised first, while the object has not yet been handed to the world for destruction.
    adClosed.Raise();
    gameObject().world().Destroy(&gameObject());
}

void ACPView::Update() {
    if (m_CheckManualInput) return;
    const engine::Input& input = gameObject().world().input();
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) InternalOnPointerDown(touch.position);
    if (touch.phase == engine::TouchPhase::Ended) InternalOnPointerUp(touch.position);
}

engine::ui::Button* ACPView::ButtonAt(const engine::Vector2& position) const {
    const engine::Camera* const camera = m_Camera.Get();
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint({position, 0.0f}) : engine::Vector3(position, 0.0f);
    const engine::Collider2D* const collider = gameObject().world().services().Get<engine::Physics2D>().OverlapPoint(engine::Vector2(world));
    return collider ? collider->GetComponent<engine::ui::Button>() : nullptr;
}

void ACPView::InternalOnPointerDown(const engine::Vector2& position) {
    if (engine::ui::Button* const button = ButtonAt(position)) m_ButtonPressed = button;
}

void ACPView::InternalOnPointerUp(const engine::Vector2& position) {
    engine::ui::Button* const pressed = m_ButtonPressed.Get();
    // Cleared before the click runs, so one press gives at most one click. A finger that slides
    // off and lifts elsewhere clicks nothing, and the press is forgotten.
    m_ButtonPressed = nullptr;
    if (pressed && ButtonAt(position) == pressed) pressed->onClick.Invoke();
}

CrossPromotionManager* ACPView::Manager() { return CrossPromotionManager::Instance(); }

int ACPView::GetIntProperty(const std::string_view property) {
    const CrossPromotionManager* const manager = Manager();
    ICrossPromotionProxy* const proxy = manager ? manager->proxy() : nullptr;
    // Both a missing manager and a manager without a proxy lead to the direct read.
    return proxy ? proxy->GetIntProperty(property) : platform::RemoteConfigReads::GetIntProperty(property);
}

bool ACPView::ReadAutoReset() { return GetIntProperty(CrossPromotionTexts::kAutoReset) == 1; }

void ACPView::SetPicture(engine::ui::RawImage& image, const CrossPromotionAd* const ad) {
    // An entry without a sprite clears the texture too, so the previous picture does not stay on
    // the image.
    const engine::Sprite* const sprite = ad ? ad->image() : nullptr;
    image.texture2D = sprite ? sprite->texture() : nullptr;
}
