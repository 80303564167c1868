/*
 * Drives one level button on the missions map, from its look at start to its clicks and its unlock
 * and completion animations. The level object is loaded lazily through level(), and nearly every
 * decision rests on its unlocked() and maxProgress(). Start picks the look, and may hand the
 * button to the map or open a prompt. Both kinds of click go through Click, which opens the level
 * popup or shakes the padlock. The chosen level reaches the popup through Configuration and not as
 * an argument.
 */
#include "screens/missions/button_level_sl.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/animation_extensions.h"
#include "run/rules/levels/level.h"
#include "screens/missions/gui_levels_menu.h"
#include "screens/missions/levels_cursor.h"
#include "screens/missions/levels_menu_texts.h"
#include "services/push/push_manager.h"
#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, const bool shown) {
    // A reference with no object behind it is skipped, so a button can do without some of its
    // parts.
    if (engine::GameObject* const live = object.Get()) live->SetActive(shown);
}

}  // namespace

void ButtonLevelSL::Describe(engine::TypeBuilder<ButtonLevelSL>& type) {
    type.Field("m_idLevel", &ButtonLevelSL::m_idLevel)
        .Field("m_starsController", &ButtonLevelSL::m_starsController)
        .Field("m_goBgStars", &ButtonLevelSL::m_goBgStars)
        .Field("m_goLock", &ButtonLevelSL::m_goLock)
        .Field("m_animationIconLock", &ButtonLevelSL::m_animationIconLock)
        .Field("m_spriteComplete", &ButtonLevelSL::m_spriteComplete)
        .Field("m_image", &ButtonLevelSL::m_image)
        .Field("m_LvlNumber", &ButtonLevelSL::m_LvlNumber)
        .Field("lvlPanel", &ButtonLevelSL::lvlPanel)
        .Method("OnClick", &ButtonLevelSL::OnClick);
}

Level* ButtonLevelSL::level() {
    if (m_level) return m_level.Get();
    // The id is rewritten in place, so City1\Level3 becomes City1/Level3 for later readers of
    // m_idLevel as well. A failed load leaves m_level empty, and the next call tries again.
    std::replace(m_idLevel.begin(), m_idLevel.end(), '\\', '/');
    m_level = Level::Load(m_idLevel);
    return m_level.Get();
}

void ButtonLevelSL::SetIdLevel(std::string id) {
    m_idLevel = std::move(id);
    // Drops the cached level so that the next level() call loads the one for the new id. The
    // graphics are not refreshed here.
    m_level = nullptr;
}

void ButtonLevelSL::Start() {
    if (engine::ui::Button* const button = GetComponent<engine::ui::Button>()) {
        // The listener keeps a reference and checks it on each click, so a click that arrives
        // after the button is gone does nothing.
        const engine::Ref<ButtonLevelSL> self(this);
        button->onClick.AddListener([self] {
            if (ButtonLevelSL* const live = self.Get()) live->OnClick();
        });
    }
    Level* const current = level();
    // A locked or missing level keeps the look the button already has.
    if (!current || !current->unlocked()) return;
    const float progress = current->maxProgress();
    // This test must come before the plain completed test, which would also match. The button
    // keeps the look without stars, so that the completion can still be animated from it.
    if (LevelsCursor::Get() == current->levelId() && progress >= 1.0f) {
        LevelUnlockUpdateGraphicButton();
        if (GUILevelsMenu* const map = gameObject().GetComponentInParent<GUILevelsMenu>()) map->SetButtonLevelFinished(*this);
        return;
    }
    if (progress >= 1.0f) {
        ShowCompleted();
        return;
    }
    LevelUnlockUpdateGraphicButton();
    const GUILevelsMenu* const map = gameObject().GetComponentInParent<GUILevelsMenu>();
    PushManager* const push = PushManager::Instance();
    // Reached only by an unlocked level with progress below 1. The push prompt goes first and the
    // Facebook popup is the alternative, so one start does not ask for both.
    if (push && push->IsTimeToPush()) {
        push->ShowPush();
    } else if (Facebook::TovoFacebookManager::IsFacebookPopUpAvailable(map)) {
        if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
            manager->ShowPopup(::UI::ConstGUI::facebook,
                               ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), ::UI::ConstGUI::Facebook::connectLevels});
        }
    }
}

void ButtonLevelSL::ShowCompleted() {
    DisableIconLock();
    ActiveBgStars();
    enableLevelNumber();
    if (engine::ui::Image* const image = m_image.Get()) image->sprite = m_spriteComplete;
    Level* const current = level();
    if (StarsController* const stars = m_starsController.Get()) stars->SetStars(current ? GetNumberStar(current->maxProgress()) : 0);
}

void ButtonLevelSL::Init() {
    // The padlock goes without a look at unlocked(), so calling this on a locked level shows it as
    // open.
    DisableIconLock();
    ActiveBgStars();
    enableLevelNumber();
    Level* const current = level();
    if (current && current->maxProgress() >= 1.0f) ShowCompleted();
}

void ButtonLevelSL::OnClick() { Click(true); }

void ButtonLevelSL::OnForceClick() { Click(false); }

void ButtonLevelSL::Click(const bool checkInput) {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
    Level* const current = level();
    if (current && current->unlocked()) {
        // An unlocked level returns here even when the map takes no input, so its padlock is never
        // shaken. A forced click skips the input test.
        if (!checkInput || MapInputActive()) OpenPopup();
        return;
    }
    engine::Animation* const padlock = m_animationIconLock.Get();
    // The kept handle makes further taps wait for the running shake instead of starting a second
    // one.
    if (!padlock || m_padlockShake.IsRunning()) return;
    m_padlockShake = StartCoroutine(
        AnimationExtensions::Play(m_animationIconLock, std::string(LevelsMenuTexts::kPadlockShake), false, nullptr));
}

bool ButtonLevelSL::MapInputActive() const {
    const ::UI::GUIBase* const screen = gameObject().GetComponentInParent<::UI::GUIBase>();
    // A button outside any screen counts as having no input.
    return screen && screen->inputActive();
}

void ButtonLevelSL::OpenPopup() const {
    // The id is stored before the popup opens, because ShowPopup is given only the popup and not
    // the level.
    Configuration::SetLastSelectedMissionLevelId(m_idLevel);
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->ShowPopup(::UI::ConstGUI::selectLevel);
}

void ButtonLevelSL::Unlock() {
    if (Level* const current = level()) current->Unlock();
    // The padlock is left alone here; hiding it or playing its clip is up to the caller.
    enableLevelNumber();
}

int ButtonLevelSL::GetSiblingIndex() const { return transform().GetSiblingIndex(); }

engine::Coroutine ButtonLevelSL::AnimateComplete() {
    Level* const current = level();
    // The star count is taken now and passed by value, so the routine does not read the level
    // again.
    return StartCoroutine(Complete(current ? GetNumberStar(current->maxProgress()) : 0));
}

engine::Routine ButtonLevelSL::Complete(const int stars) {
    if (engine::ui::Image* const image = m_image.Get()) image->sprite = m_spriteComplete;
    ActiveBgStars();
    // The image and background change at once and only the stars are waited for. Without a stars
    // controller the routine ends here.
    if (StarsController* const controller = m_starsController.Get()) co_await controller->SetStarsAnimated(stars);
}

engine::Coroutine ButtonLevelSL::AnimateUnlock() {
    return StartCoroutine(AnimationExtensions::Play(m_animationIconLock, false, nullptr));
}

void ButtonLevelSL::LevelUnlockUpdateGraphicButton() {
    DisableIconLock();
    SetShown(m_goBgStars, false);
    enableLevelNumber();
}

void ButtonLevelSL::DisableIconLock() { SetShown(m_goLock, false); }

void ButtonLevelSL::ActiveBgStars() { SetShown(m_goBgStars, true); }

void ButtonLevelSL::enableLevelNumber() {
    SetShown(lvlPanel, true);
    Level* const current = level();
    // The panel is shown even when the level is missing; the text then keeps its old value.
    if (engine::ui::Text* const number = m_LvlNumber.Get(); number && current) {
        number->text = std::to_string(current->levelNumber());
    }
}

int ButtonLevelSL::GetNumberStar(const float progress) {
    // Counting down finds the largest match first: 2.4 fails 3 and passes 2, giving 2, while 0.9
    // fails all three and gives 0. Anything above 3 still gives 3.
    for (int stars = 3; stars >= 1; --stars) {
        if (progress >= static_cast<float>(stars)) return stars;
    }
    return 0;
}

}  // namespace ZK::UI
