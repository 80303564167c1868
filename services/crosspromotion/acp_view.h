#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/rendering/camera.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "services/crosspromotion/ad_type.h"
#include "services/util/callback_event.h"

class CrossPromotionAd;
class CrossPromotionManager;

// Base of every cross-promotion view. Unless `CheckManualInput` is set it reads the first touch
// itself: the button whose 2D collider lies under the finger when the touch begins is clicked
// when the touch ends over the same button. Screen positions become world points through the
// view's camera, or stay as they are without one (a canvas laid out in screen pixels).
class ACPView : public engine::Component {
    ENGINE_COMPONENT(ACPView)
public:
    static void Describe(engine::TypeBuilder<ACPView>& type);

    // Raises adClosed, then destroys the view's object.
    virtual void DestroySelf();
    // Whether the view shows something the back key should close, and closing it (bubbles).
    virtual bool HasActiveContent() const { return false; }
    virtual void CloseActiveContent() {}

    void Update() override;

    void InternalOnPointerDown(const engine::Vector2& position);
    void InternalOnPointerUp(const engine::Vector2& position);

    bool CheckManualInput() const { return m_CheckManualInput; }
    void SetCheckManualInput(const bool check) { m_CheckManualInput = check; }
    KxLib::CrossPromotion::AdType adType() const { return m_AdType; }
    engine::Camera* camera() const { return m_Camera.Get(); }
    void SetCamera(engine::Camera* const camera) { m_Camera = camera; }

    // Puts the entry's picture (none without one) on the image.
    static void SetPicture(engine::ui::RawImage& image, const CrossPromotionAd* ad);

    CallbackEvent<> adClosed;

protected:
    // The installed manager of the view's world, or null.
    static CrossPromotionManager* Manager();
    // A remote integer through the manager's proxy (the one remote reader without one).
    static int GetIntProperty(std::string_view property);
    // The remote switch "cross_promotion_auto_reset": on when exactly 1.
    static bool ReadAutoReset();

private:
    engine::ui::Button* ButtonAt(const engine::Vector2& position) const;

    bool m_CheckManualInput = false;
    engine::Ref<engine::ui::Button> m_ButtonPressed;
    KxLib::CrossPromotion::AdType m_AdType = KxLib::CrossPromotion::AdType::Banner;
    engine::Ref<engine::Camera> m_Camera;
};
