/*
 * Drives a station button on the missions map through its unlocking, its ticket and its optional
 * outfit-part prize. The station object is created on first use, shared by all the queries and
 * destroyed with the button. Start sets the look from the station's state; AnimateUnlock later
 * fades the grey away and activates the station at the end. A click opens the ticket screen, whose
 * callback, TicketComplete, plays the ticket's clip and normally goes on to ShowSetPartPrize. When
 * the prize popup closes, its own callback removes the part icon and stops the button's animator.
 */
#include "screens/missions/button_tovo_station_sl.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/animation_extensions.h"
#include "run/missions/tovo_station.h"
#include "screens/missions/levels_menu_texts.h"

namespace ZK::UI {

namespace T = LevelsMenuTexts;

namespace {

void DestroyObject(const engine::Ref<engine::GameObject>& object) {
    // The world is taken from the object itself, so no component is needed; an empty reference is
    // ignored.
    if (engine::GameObject* const live = object.Get()) live->world().Destroy(live);
}

// The asset itself on the graphic, not a copy: shared without ownership.
std::shared_ptr<engine::Material> Shared(engine::Material* material) {
    // Aliasing an empty shared_ptr gives a pointer without a control block, so releasing it never
    // deletes the material. The asset must therefore outlive its use by the icon.
    return material ? std::shared_ptr<engine::Material>(std::shared_ptr<void>(), material) : nullptr;
}

bool ScreenInputActive(const engine::GameObject& object) {
    const ::UI::GUIBase* const screen = object.GetComponentInParent<::UI::GUIBase>();
    return screen && screen->inputActive();
}

}  // namespace

void ButtonTovoStationSL::Describe(engine::TypeBuilder<ButtonTovoStationSL>& type) {
    type.Field("m_idTovoStation", &ButtonTovoStationSL::m_idTovoStation)
        .Field("m_imageIcon", &ButtonTovoStationSL::m_imageIcon)
        .Field("m_greyScaleMaterial", &ButtonTovoStationSL::m_greyScaleMaterial)
        .Field("m_animatorButton", &ButtonTovoStationSL::m_animatorButton)
        .Field("m_animationTicket", &ButtonTovoStationSL::m_animationTicket)
        .Field("m_lightingAnimation", &ButtonTovoStationSL::m_lightingAnimation)
        .Field("m_PartsList", &ButtonTovoStationSL::m_PartsList)
        .Field("m_PartIcon", &ButtonTovoStationSL::m_PartIcon)
        .Field("m_setPartobj", &ButtonTovoStationSL::m_setPartobj)
        .Method("OnClick", &ButtonTovoStationSL::OnClick);
}

void ButtonTovoStationSL::Start() {
    // Init may switch the animator off and SetUpPartPrize may switch it on, so the second call has
    // the last word.
    Init();
    SetUpPartPrize();
}

void ButtonTovoStationSL::OnDestroy() {
    // Reads the member and not tovoStation(), which would create a station here only to destroy
    // it. The whole game object goes, not just the component.
    if (TovoStation* const station = m_tovoStation.Get()) station->gameObject().world().Destroy(&station->gameObject());
}

TovoStation* ButtonTovoStationSL::tovoStation() {
    // The instance is kept once made, so the id has to be set before the first call. A failed
    // creation is tried again on the next call.
    if (!m_tovoStation) m_tovoStation = TovoStation::Insantiate(m_idTovoStation);
    return m_tovoStation.Get();
}

bool ButtonTovoStationSL::isUnlocked() {
    TovoStation* const station = tovoStation();
    return station && station->unlocked();
}

bool ButtonTovoStationSL::IsTicketClaimed() {
    TovoStation* const station = tovoStation();
    return station && station->claimed();
}

bool ButtonTovoStationSL::ConstainSetPartPrize() {
    const TovoStation* const station = tovoStation();
    return station && station->ConstainSetPartPrize();
}

void ButtonTovoStationSL::Init() {
    TovoStation* const station = tovoStation();
    if (!station) return;
    // The grey depends on activated() and the lights on unlocked(). A station that is unlocked but
    // not yet activated is therefore grey with its lights playing, until FadeGrayscale activates
    // it.
    if (!station->activated()) DisableGraphicButton();
    if (station->unlocked()) {
        if (engine::Animation* const lights = m_lightingAnimation.Get()) lights->Play(T::kIdleLighting);
    } else {
        SetAnimatorEnabled(false);
        if (const engine::Animation* const lights = m_lightingAnimation.Get()) lights->gameObject().SetActive(false);
    }
    if (station->claimed()) DestroyTicket();
}

bool ButtonTovoStationSL::PartPrizeWaiting() {
    TovoStation* const station = tovoStation();
    SetPartPrize* const part = station ? station->setPartPrize() : nullptr;
    if (!part || part->isClaimed()) return false;
    const Store::TovoCharacterCustomizationPartProduct* const product = part->product();
    // Stock is a float and is compared with a tolerance; a stock of about 0 means the player does
    // not have the part, while 1 means there is nothing left to give.
    return product && engine::Mathf::Approximately(product->stock(), 0.0f);
}

void ButtonTovoStationSL::SetUpPartPrize() {
    if (!PartPrizeWaiting()) {
        DestroySetPartPrizeIcon();
        return;
    }
    // PartPrizeWaiting has just returned true, so the station, the prize and the product are all
    // non-null and the chain needs no checks.
    const std::string& productId = tovoStation()->setPartPrize()->product()->id();
    // The lists name icon templates, each read as its image.
    const ItemListContainer* const icons = m_PartsList.Get();
    const auto* const shown = icons ? icons->GetObject<engine::ui::Image>(productId) : nullptr;
    // When the lists have no template for the product, the icon keeps the sprite and colour it
    // already has.
    if (engine::ui::Image* const icon = m_PartIcon.Get(); icon && shown) {
        icon->sprite = shown->sprite;
        icon->color = shown->color;
    }
    // With the ticket gone, the part is the one thing left to tap for, so the button is animated
    // again.
    if (IsTicketClaimed()) SetAnimatorEnabled(true);
}

void ButtonTovoStationSL::OnClick() {
    const bool claimed = IsTicketClaimed();
    // An unlocked station with its ticket opens the ticket screen, and one whose ticket is claimed
    // gives a waiting part. A locked, unclaimed station does not react.
    if (isUnlocked() && !claimed) {
        if (ScreenInputActive(gameObject())) OpenTicketScreen();
        return;
    }
    if (claimed && PartPrizeWaiting()) ShowSetPartPrize();
}

void ButtonTovoStationSL::OnForceClick() {
    // Skips the screen's input test, and unlike OnClick never gives the part prize.
    if (isUnlocked() && !IsTicketClaimed()) OpenTicketScreen();
}

void ButtonTovoStationSL::OpenTicketScreen() {
    Configuration::SetLastSelectedMissionLevelId(m_idTovoStation);
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The popup's callback can come after this button is gone, so it holds a reference and checks
    // it before the call.
    const engine::Ref<ButtonTovoStationSL> self(this);
    manager->ShowPopup(::UI::ConstGUI::tovoStation, ::UI::ExtraPairs{std::string(T::kCallbackKey), ::UI::Action([self] {
                                                                         if (ButtonTovoStationSL* const live = self.Get()) {
                                                                             live->TicketComplete();
                                                                         }
                                                                     })});
}

void ButtonTovoStationSL::TicketComplete() {
    DestroyTicketByAnimation();
    // Clearing the flag holds back the prize for one ticket only, since it is set again below. A
    // part held back this way can still be given by a later tap through OnClick.
    if (isAutomaticShowSetPartPrize) ShowSetPartPrize();
    isAutomaticShowSetPartPrize = true;
}

void ButtonTovoStationSL::ShowSetPartPrize() {
    TovoStation* const station = tovoStation();
    SetPartPrize* const part = station ? station->setPartPrize() : nullptr;
    if (!part) return;
    // The prize is claimed before the screen manager is looked up, so it is given even when no
    // popup can be shown.
    part->Claimed();
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The popup has to open before PutExtra, which addresses whatever screen is current at that
    // moment.
    manager->ShowPopup(::UI::ConstGUI::sets,
                       ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), ::UI::ConstGUI::Sets::showGuiToEquip});
    const engine::ui::Image* const icon = m_PartIcon.Get();
    const engine::Ref<ButtonTovoStationSL> self(this);
    ::UI::GUISubGUIBase::PutExtra(
        manager->currentGUI(),
        ::UI::ExtraPairs{std::string(T::kPartProductKey), part->product(),
                         std::string(T::kCloseCallbackKey), ::UI::Action([self] {
                             if (ButtonTovoStationSL* const live = self.Get()) live->CloseGUIShowPartPrize();
                         }),
                         std::string(T::kGoToCustomStoreKey), false, std::string(T::kIconKey),
                         icon ? icon->sprite : std::string()});
}

void ButtonTovoStationSL::CloseGUIShowPartPrize() {
    // The prize has been given by now, so both its icon and the animation that drew attention to
    // it go.
    DestroySetPartPrizeIcon();
    SetAnimatorEnabled(false);
}

void ButtonTovoStationSL::Unlock() {
    if (TovoStation* const station = tovoStation()) station->Unlock();
}

void ButtonTovoStationSL::Activate() {
    if (TovoStation* const station = tovoStation()) station->Activate();
}

int ButtonTovoStationSL::GetSiblingIndex() const { return transform().GetSiblingIndex(); }

engine::Coroutine ButtonTovoStationSL::AnimateComplete() { return {}; }

engine::Coroutine ButtonTovoStationSL::AnimateUnlock() {
    // The lights run alongside the fade and their handle is dropped, so a caller waiting for the
    // fade does not wait for them.
    StartCoroutine(Lighting());
    return StartCoroutine(FadeGrayscale());
}

engine::Routine ButtonTovoStationSL::Lighting() {
    engine::Animation* const lights = m_lightingAnimation.Get();
    if (!lights) co_return;
    // Init switched this object off while the station was locked, so it is turned on before its
    // clip plays.
    lights->gameObject().SetActive(true);
    co_await StartCoroutine(AnimationExtensions::Play(m_lightingAnimation, std::string(T::kStartLighting), false, nullptr));
    // The reference is read again because the animation may have gone during the wait.
    if (engine::Animation* const live = m_lightingAnimation.Get()) live->Play(T::kIdleLighting);
}

engine::Routine ButtonTovoStationSL::FadeGrayscale() {
    SetAnimatorEnabled(true);
    const engine::Material* const source = m_greyScaleMaterial.Get();
    // The fade works on a clone, because changing the asset would alter every other icon that
    // shares it.
    std::shared_ptr<engine::Material> copy = source ? std::shared_ptr<engine::Material>(source->Clone()) : nullptr;
    if (engine::ui::Image* const icon = m_imageIcon.Get()) icon->materialInstance = copy;
    const float start = copy ? copy->GetFloat(T::kGrayscaleAmount) : 0.0f;
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        elapsed += engine::Time::deltaTime();
        // With a start of 0.8 the amount is 0.4 halfway through and exactly 0 at the end. The min
        // stops a long frame from taking it below zero. Without a material the start is 0, and the
        // loop ends after one frame.
        const float amount = start * (1.0f - std::min(elapsed / T::kGrayscaleFadeSeconds, 1.0f));
        if (copy) copy->SetFloat(T::kGrayscaleAmount, amount);
        if (amount <= 0.0f) break;
    }
    co_await engine::WaitForNextFrame();
    // The icon drops the faded copy first, and the station is activated last, so a fade that is
    // cut short leaves it not activated.
    ActiveGraphicButton();
    Activate();
}

void ButtonTovoStationSL::DisableGraphicButton() {
    // The shared asset is enough here because nothing changes its values; FadeGrayscale later
    // replaces it with a copy.
    if (engine::ui::Image* const icon = m_imageIcon.Get()) icon->materialInstance = Shared(m_greyScaleMaterial.Get());
}

void ButtonTovoStationSL::ActiveGraphicButton() {
    if (engine::ui::Image* const icon = m_imageIcon.Get()) icon->materialInstance = nullptr;
}

void ButtonTovoStationSL::DestroyTicket() {
    // Destroys the object that carries the animation, and the ticket's graphics with it.
    if (const engine::Animation* const ticket = m_animationTicket.Get()) DestroyObject(engine::Ref<engine::GameObject>(&ticket->gameObject()));
}

void ButtonTovoStationSL::DestroyTicketByAnimation() {
    // This call only plays the opening clip and does not wait for it; DestroyTicket is what
    // removes the object.
    if (m_animationTicket) StartCoroutine(AnimationExtensions::Play(m_animationTicket, std::string(T::kOpenTicket), false, nullptr));
}

void ButtonTovoStationSL::DestroySetPartPrizeIcon() { DestroyObject(m_setPartobj); }

void ButtonTovoStationSL::DestroySetPartPrizeIconByAnimation() { DestroyObject(m_setPartobj); }

void ButtonTovoStationSL::SetAnimatorEnabled(const bool enabled) const {
    if (engine::Animator* const animator = m_animatorButton.Get()) animator->SetEnabled(enabled);
}

}  // namespace ZK::UI
