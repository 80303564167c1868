#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/gui_base.h"
#include "run/rules/subscription.h"

namespace ZK::Store {
class TovoCurrency;
}
namespace engine {
class GameObject;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

// A page of the revive container: continue the lost run for premium coins (one more for each
// revive of the run) or for a rewarded video while a timer bar runs down; when it is empty the
// run ends with the results screen and GameOver.
class AGUIRevive : public UI::GUIBase {
    ENGINE_COMPONENT(AGUIRevive)
public:
    static void Describe(engine::TypeBuilder<AGUIRevive>& type);

    void Start() override;
    void OnDestroy() override;
    void Focus() override;
    void OnCancel() override;

    void ContinueCoinsButtonOnClick();
    void ContinueVideoButtonOnClick();
    void CallBackReward(bool result);
    // Ends the run: once per page.
    void NextGUI();
    // Whether the video revive may be offered now in the world of `page`.
    static bool IsReviveAvailable(const engine::Component& page);

    int quantityCoinRevive() const { return m_quantityCoinRevive; }
    float timeNextGUI() const { return m_timeNextGUI; }
    float elapsed() const { return m_elapsed; }
    bool resetCounter() const { return m_resetCounter; }

private:
    void StartTimer();
    engine::Routine Timer();
    void ShowVideoButton(bool visible) const;
    void ReadReviveTime();
    void OnCurrencyStockChanged(ZK::Store::TovoCurrency* currency);
    void ShowNotEnoughCoins();
    void ShowCancelledVideo();
    engine::Routine ReviveByVideoNextFrame();
    void SetResetCounter() { m_resetCounter = true; }

    float m_timeNextGUI = 3.0f;
    float m_timeDiscountPressBack = 0.08f;
    engine::Ref<engine::ui::Slider> m_sliderTimer;
    engine::Ref<engine::GameObject> m_videoButton;
    engine::Ref<engine::GameObject> m_coinsButton;
    engine::Ref<engine::ui::Text> m_textQuantityCoins;
    engine::Ref<engine::ui::Text> m_counterText;
    bool m_resetCounter = false;
    int m_quantityCoinRevive = 1;
    bool m_IsShowNextGUI = false;
    float m_maxTime = 0.0f;
    float m_minTime = 0.0f;
    float m_elapsed = 0.0f;
    // A coin revive was charged on this page: later taps are refused.
    bool m_coinReviveTaken = false;
    engine::Coroutine m_timer;

    Subscription<ZK::Store::TovoCurrency*> m_stock{
        TovoEvent::InventoryEvents::CurrencyStockChanged,
        Callback<ZK::Store::TovoCurrency*>::Bind<&AGUIRevive::OnCurrencyStockChanged>(this)};
};
