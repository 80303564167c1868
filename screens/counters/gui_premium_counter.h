#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

namespace ZK::Store {
class TovoCurrency;
}

// The premium-coin badge: pops in when premium coins change and out `timeToHide` seconds of
// game time after its show clip ends. It listens while enabled.
class GUIPremiumCounter : public engine::Component {
    ENGINE_COMPONENT(GUIPremiumCounter)
public:
    static void Describe(engine::TypeBuilder<GUIPremiumCounter>& type) {
        type.Field("timeToHide", &GUIPremiumCounter::timeToHide);
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // A premium-coin change starts a show unless a clip is playing.
    void OnCurrencyChanged(ZK::Store::TovoCurrency* currency);

    float timeToHide = 2.0f;

private:
    engine::Routine ShowAndHide();
    void Listen(bool listen);

    engine::Ref<engine::Animation> m_animation;
    bool m_started = false;
    bool m_listening = false;
};
