#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"

// The darkening layer behind floating bubbles. Faded in, its picture and colliders catch
// touches (the 2D collider is the touch area "background"); faded out they let them through.
// Fades run on unscaled time. Main thread only.
class BackgroundController : public engine::Component {
    ENGINE_COMPONENT(BackgroundController)
public:
    static void Describe(engine::TypeBuilder<BackgroundController>& type);

    void Start() override;

    void FadeIn(float fadeTime, float alpha);
    void FadeOut(float fadeTime);
    // The picture catches touches and both colliders are on exactly when `active`.
    void SetMaskActive(bool active);

    bool isActive() const { return m_isActive; }
    engine::ui::Image* image() const { return m_Image.Get(); }

private:
    // From the picture's alpha now to `alpha` over fadeTime.
    engine::Routine Fade(float fadeTime, float alpha);

    bool m_isActive = false;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::Collider2D> m_collider2D;
    engine::Ref<engine::ui::Image> m_Image;
};
