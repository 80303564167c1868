/*
 * Keeps the level map in step with the saved cursor: which button is current, which levels and
 * stations are open, and where the marker stands. Awake creates the marker, settles the cursor and
 * opens what it has reached; Start then centres the list. When a level is finished,
 * SetButtonLevelFinished moves the cursor first, then queues a popup check, then an animation
 * coroutine. The coroutines share m_animatedGUI with Focus: they set it before opening a popup and
 * wait until Focus clears it. Buttons are found by child index in the container, so sibling order
 * is the order of play.
 */
#include "screens/missions/gui_levels_menu.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/gui_gradient.h"
#include "platform/prefs/file_platform_prefs.h"
#include "run/missions/tovo_station.h"
#include "run/rules/levels/level.h"
#include "screens/daily_gift/gui_daily_gift.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/missions/button_level_sl.h"
#include "screens/missions/button_tovo_station_sl.h"
#include "screens/missions/levels_cursor.h"
#include "screens/missions/levels_menu_texts.h"
#include "services/push/push_manager.h"
#include "services/remote_config/kx_remote_config.h"
#include "services/social/tovo_facebook_manager.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"

namespace ZK::UI {

namespace T = LevelsMenuTexts;
using ::UI::ConstGUI;
using ::UI::ExtraPairs;

namespace {

::UI::GUIManager* Manager() { return ::UI::GUIManager::instance(); }

// An empty callback is skipped, so callers can pass nullptr when nothing has to follow, as
// PlayAnimDisableIndicator does.
void Invoke(const ::UI::Action& callback) {
    if (callback) callback();
}

}  // namespace

void GUILevelsMenu::Describe(engine::TypeBuilder<GUILevelsMenu>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_scrollMoveToItem", &GUILevelsMenu::m_scrollMoveToItem)
        .Field("m_currentLevelIndicator", &GUILevelsMenu::m_currentLevelIndicator)
        .Field("m_EnableRayByFocus", &GUILevelsMenu::m_EnableRayByFocus)
        .Field("m_contentButtons", &GUILevelsMenu::m_contentButtons)
        .Method("OnCancel", &GUILevelsMenu::OnCancel);
}

// The range check lets callers step past either end without testing first. With 40 children, the
// button after the last one is asked for as index 40 and comes back as null, which
// SetButtonLevelFinished reads as the end of the map.
engine::GameObject* GUILevelsMenu::ChildAt(const int index) const {
    const engine::ui::RectTransform* const content = m_contentButtons.Get();
    if (!content || index < 0 || index >= content->transform().childCount()) return nullptr;
    return &content->transform().GetChild(index)->gameObject();
}

int GUILevelsMenu::ChildCount() const {
    const engine::ui::RectTransform* const content = m_contentButtons.Get();
    return content ? content->transform().childCount() : 0;
}

// Looks a button up through the shared interface, so the caller can find out by dynamic_cast
// whether a level or a station stands there.
IButtonSelectLevel* GUILevelsMenu::ButtonAt(const int index) const {
    const engine::GameObject* const child = ChildAt(index);
    return child ? child->GetComponent<IButtonSelectLevel>() : nullptr;
}

// Null means either no child at that index or a child that is not a level, such as a station.
// Loops over the list therefore have to skip nulls instead of stopping at them.
ButtonLevelSL* GUILevelsMenu::LevelButtonAt(const int index) const {
    const engine::GameObject* const child = ChildAt(index);
    return child ? child->GetComponent<ButtonLevelSL>() : nullptr;
}

void GUILevelsMenu::SetRayTargets(const bool enabled) const {
    for (const engine::Ref<engine::ui::Graphic>& graphic : m_EnableRayByFocus) {
        if (engine::ui::Graphic* const live = graphic.Get()) live->raycastTarget = enabled;
    }
}

// The order matters. The marker has to exist before anything positions it, and
// UnlockLevelsAddedAfterCompletion has to run before the cursor is read because it can rewrite it.
// On a first entry the ray targets stay off here; FirstEntryRoutine turns them on at its end.
void GUILevelsMenu::Awake() {
    SetRayTargets(false);
    const CurrentLevelIndicator* const factory = m_currentLevelIndicator.Get();
    engine::ui::RectTransform* const content = m_contentButtons.Get();
    if (factory && content) m_animIndicatorInstance = factory->GetInstanceCurrentIndicator(&content->transform());
    UnlockLevelsAddedAfterCompletion();
    if (LevelsCursor::Get().empty()) {
        FirstEntry();
        return;
    }
    // Null when the whole map is completed or no button carries the cursor's id; nothing is
    // unlocked then and the marker is hidden.
    ButtonLevelSL* const current = GetCurrentLevelUnlock();
    if (current) UnlockUpToCurrent(*current);
    SetRayTargets(true);
    PositionIndicatorOnLevelUnlock(current ? &current->transform() : nullptr);
}

void GUILevelsMenu::UnlockLevelsAddedAfterCompletion() const {
    // A substring search, so the completed marker is recognised even when the cursor holds other
    // text beside it.
    if (LevelsCursor::Get().find(T::kLevelsCompletes) == std::string::npos) return;
    Level* lowest = nullptr;
    // Walks from the end to the start and overwrites the result at each locked level, so the one
    // left is the earliest in play order. With levels 4 and 5 locked, 5 is stored first and then
    // replaced by 4.
    for (int i = ChildCount() - 1; i >= 0; --i) {
        ButtonLevelSL* const button = LevelButtonAt(i);
        Level* const level = button ? button->level() : nullptr;
        if (level && !level->unlocked()) lowest = level;
    }
    if (!lowest) return;
    lowest->Unlock();
    // The cursor names an ordinary level again, so GetCurrentLevelUnlock finds a button instead of
    // reporting a completed map.
    LevelsCursor::Set(lowest->levelId());
}

void GUILevelsMenu::FirstEntry() {
    SetInputActive(false);
    ButtonLevelSL* const first = LevelButtonAt(0);
    PositionIndicatorOnLevelUnlock(first ? &first->transform() : nullptr);
    Level* const level = first ? first->level() : nullptr;
    if (!level) return;
    // Written before the intro plays. An empty cursor is what leads Awake here, so the intro is
    // not started again on the next opening even if this one is interrupted.
    LevelsCursor::Set(level->levelId());
    first->LevelUnlockUpdateGraphicButton();
    // The callback runs many frames later, when the screen or the button may be gone, so it holds
    // references and checks both instead of keeping raw pointers.
    const engine::Ref<GUILevelsMenu> self(this);
    const engine::Ref<ButtonLevelSL> button(first);
    StartCoroutine(FirstEntryRoutine([self, button] {
        GUILevelsMenu* const map = self.Get();
        ButtonLevelSL* const live = button.Get();
        if (!map || !live) return;
        map->SetInputActive(true);
        live->Unlock();
        live->OnForceClick();
    }));
}

// Opens the current level and any station still locked above it in the list. For a current button
// at index 7 it visits 6 down to 0; levels among them are passed over, since only stations are
// looked up.
void GUILevelsMenu::UnlockUpToCurrent(ButtonLevelSL& current) const {
    if (Level* const level = current.level(); level && !level->unlocked()) level->Unlock();
    for (int i = current.GetSiblingIndex() - 1; i >= 0; --i) {
        const engine::GameObject* const child = ChildAt(i);
        ButtonTovoStationSL* const station = child ? child->GetComponent<ButtonTovoStationSL>() : nullptr;
        // Stations already open are skipped, so reopening the map does not run their unlock steps
        // again.
        if (!station || !station->tovoStation() || station->isUnlocked()) continue;
        station->Unlock();
        station->Activate();
        station->Init();
    }
}

void GUILevelsMenu::Start() {
    ::UI::GUIBase::Start();
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayMainMenu();
    ScrollMoveToItem* const scroll = m_scrollMoveToItem.Get();
    ButtonLevelSL* const current = GetCurrentLevelUnlock();
    // The buttons are laid out in the screen by now: the marker goes where its button is.
    const engine::Animation* const marker = m_animIndicatorInstance.Get();
    // A marker that Awake has hidden, because there is no current level, stays hidden.
    if (marker && marker->gameObject().activeSelf()) PositionIndicatorOnLevelUnlock(current ? &current->transform() : nullptr);
    // With no current level, as on a completed map, the list is centred on its last button.
    if (scroll) scroll->CenterInChild(current ? current->GetSiblingIndex() : ChildCount() - 1);
}

void GUILevelsMenu::OnCancel() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
    GUIGradient::ShowGradient(T::kFadeSeconds, 0.0f, T::kFadeSeconds, false, true, nullptr, nullptr);
    ::UI::GUIManager* const manager = Manager();
    if (!manager) return;
    engine::World* const world = &gameObject().world();
    // The callback captures the world and not this screen, because the screen is being replaced
    // and may no longer exist when it runs.
    manager->ReplaceUI(
        ConstGUI::mainMenu,
        [world] {
            // The home scene is loaded only in place of the missions scene; if another scene is
            // active, it is left as it is.
            if (world->activeScene().name() == T::kMissionsScene) world->LoadScene(T::kHomeScene);
            GUIGradient::ContinueGradient();
        },
        nullptr);
}

void GUILevelsMenu::Focus() {
    ::UI::GUIBase::Focus();
    // Releases the coroutines waiting on this flag. It starts out true, so a sequence requested
    // before the screen first gets focus waits for that focus.
    m_animatedGUI = false;
}

void GUILevelsMenu::OpenGUI() { ::UI::GUIBase::OpenGUI(); }

// Null has two meanings here: the map is completed, or the cursor's id matches no button. An empty
// cursor counts as the first level.
ButtonLevelSL* GUILevelsMenu::GetCurrentLevelUnlock() const {
    const std::string cursor = LevelsCursor::Get();
    if (cursor.empty()) return LevelButtonAt(0);
    if (LevelsCursor::IsAllCompleted(cursor)) return nullptr;
    for (int i = 0; i < ChildCount(); ++i) {
        ButtonLevelSL* const button = LevelButtonAt(i);
        const Level* const level = button ? button->level() : nullptr;
        if (level && level->levelId() == cursor) return button;
    }
    return nullptr;
}

engine::Transform* GUILevelsMenu::GetTransformCurrentLevelUnlock() const {
    ButtonLevelSL* const current = GetCurrentLevelUnlock();
    return current ? &current->transform() : nullptr;
}

void GUILevelsMenu::PositionIndicatorOnLevelUnlock() { PositionIndicatorOnLevelUnlock(GetTransformCurrentLevelUnlock()); }

void GUILevelsMenu::PositionIndicatorOnLevelUnlock(engine::Transform* const currentLevel) {
    engine::Animation* const marker = m_animIndicatorInstance.Get();
    if (!marker) return;
    // Shown before the idle clip is started, and hidden without playing anything when there is no
    // current level.
    marker->gameObject().SetActive(currentLevel != nullptr);
    if (!currentLevel) return;
    // The marker hangs under the container's parent, not under the button, so it takes over the
    // button's position instead of being attached to it.
    marker->transform().SetPosition(currentLevel->position());
    PlayAnimIdleIndicator();
}

void GUILevelsMenu::PlayAnimIdleIndicator() {
    if (engine::Animation* const marker = m_animIndicatorInstance.Get()) marker->Play(T::kAnimIdle);
}

// Goes back to idle once the active clip has ended, and only then runs the callback. The returned
// coroutine lets a sequence wait for the clip.
engine::Coroutine GUILevelsMenu::PlayAnimActiveIndicator(::UI::Action callback) {
    const engine::Ref<GUILevelsMenu> self(this);
    return StartCoroutine(PlayIndicator(T::kAnimActive, [self, callback = std::move(callback)] {
        if (GUILevelsMenu* const map = self.Get()) map->PlayAnimIdleIndicator();
        Invoke(callback);
    }));
}

engine::Coroutine GUILevelsMenu::PlayAnimDisableIndicator() { return StartCoroutine(PlayIndicator(T::kAnimDisable, nullptr)); }

// The clip name is a view that is read when the routine runs, so the text behind it must outlive
// the call; the callers here pass constants.
engine::Routine GUILevelsMenu::PlayIndicator(const std::string_view clip, ::UI::Action callback) {
    co_await StartCoroutine(AnimationExtensions::Play(m_animIndicatorInstance, std::string(clip), false, nullptr));
    Invoke(callback);
}

bool GUILevelsMenu::Waiting() const { return m_animatedGUI || GUILoadingIngame::LoadingActive(); }

// Three cases, shown for a finished button at index 4. A level at 5 becomes current. A station at
// 5 with a level at 6 opens and makes 6 current. Otherwise the map is completed, recorded with
// index 5 if a station stands there and 4 if not. The cursor moves before any popup or animation,
// so an interrupted sequence does not lose the progress.
void GUILevelsMenu::SetButtonLevelFinished(ButtonLevelSL& buttonFinished) {
    SetRayTargets(false);
    const int finishedIndex = buttonFinished.GetSiblingIndex();
    IButtonSelectLevel* const next = ButtonAt(finishedIndex + 1);
    const engine::Ref<GUILevelsMenu> self(this);
    const engine::Ref<ButtonLevelSL> finished(&buttonFinished);
    if (auto* const level = dynamic_cast<ButtonLevelSL*>(next)) {
        if (const Level* const data = level->level()) LevelsCursor::Set(data->levelId());
        const engine::Ref<ButtonLevelSL> nextLevel(level);
        PushAnimateSequence([self, finished, nextLevel] {
            if (GUILevelsMenu* const map = self.Get()) map->StartCoroutine(map->AnimateSequence(finished, nullptr, nextLevel));
        });
        return;
    }
    if (auto* const station = dynamic_cast<ButtonTovoStationSL*>(next)) {
        const engine::Ref<ButtonTovoStationSL> stationRef(station);
        const int stationIndex = station->GetSiblingIndex();
        ButtonLevelSL* const after = LevelButtonAt(stationIndex + 1);
        // A station with no level directly after it closes the map.
        if (!after) {
            LevelsCursor::SetAllCompleted(stationIndex);
            PushAnimateSequence([self, finished, stationRef] {
                // The overload without a next level is needed here: the other one ends after the
                // stars when next is null and would leave the station unplayed.
                if (GUILevelsMenu* const map = self.Get()) map->StartCoroutine(map->AnimateSequence(finished, stationRef));
            });
            return;
        }
        if (const Level* const data = after->level()) LevelsCursor::Set(data->levelId());
        station->Unlock();
        const engine::Ref<ButtonLevelSL> afterRef(after);
        PushAnimateSequence([self, finished, stationRef, afterRef] {
            if (GUILevelsMenu* const map = self.Get()) map->StartCoroutine(map->AnimateSequence(finished, stationRef, afterRef));
        });
        return;
    }
    LevelsCursor::SetAllCompleted(finishedIndex);
    PushAnimateSequence([self, finished] {
        if (GUILevelsMenu* const map = self.Get()) map->StartCoroutine(map->AnimateSequence(finished, nullptr, nullptr));
    });
}

void GUILevelsMenu::PushAnimateSequence(::UI::Action callback) { StartCoroutine(PushPopUps(std::move(callback))); }

engine::Routine GUILevelsMenu::PushPopUps(::UI::Action callback) {
    // Holds back the popups until this screen has had focus and the loading screen is gone.
    co_await engine::WaitWhile([this] { return Waiting(); });
    SetRayTargets(false);
    OpenPush(std::move(callback));
}

// Tries the popups in order of priority and opens the first that applies, so at most one appears.
// Each path hands the callback on once, to the popup or straight to Invoke, because the unlock
// sequence hangs on it. A new branch has to do the same or the map stays with its ray targets off.
void GUILevelsMenu::OpenPush(::UI::Action callback) {
    ::UI::GUIManager* const manager = Manager();
    platform::FilePlatformPrefs& prefs = platform::FilePlatformPrefs::Default();
    const std::string indexKey(ScreensTexts::kIndexKey);
    if (manager && GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack() && prefs.GetInt(T::kOneTimeOfferPushed, 0) == 0) {
        // The popup has to be shown first: the callback is then attached to the manager's current
        // screen, which is expected to be that popup.
        manager->ShowPopup(ConstGUI::push, ExtraPairs{indexKey, ConstGUI::Push::OneTimeOfferPack});
        ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ExtraPairs{std::string(T::kCallbackOnCloseKey), callback});
        // The stored flag limits this offer to one showing from the map; it is saved at once so
        // that it survives a restart.
        prefs.SetInt(T::kOneTimeOfferPushed, 1);
        prefs.Save();
        return;
    }
    if (manager && GUIDailyGift::isDailyGiftAvailable()) {
        manager->ShowPopup(ConstGUI::dailyGift, ExtraPairs{std::string(T::kCallbackKey), callback});
        return;
    }
    if (PushManager* const push = PushManager::Instance(); push && push->IsTimeToPush()) {
        if (callback) {
            push->ShowPush(callback);
        } else {
            push->ShowPush();
        }
        return;
    }
    if (manager && Facebook::TovoFacebookManager::IsFacebookPopUpAvailable(this)) {
        manager->ShowPopup(ConstGUI::facebook, ExtraPairs{indexKey, ConstGUI::Facebook::connectLevels});
        ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ExtraPairs{std::string(T::kCallbackKey), callback});
        return;
    }
    Invoke(callback);
}

engine::Routine GUILevelsMenu::AnimateSequence(const engine::Ref<ButtonLevelSL> finished,
                                               const engine::Ref<ButtonTovoStationSL> station,
                                               const engine::Ref<ButtonLevelSL> next) {
    co_await engine::WaitWhile([this] { return Waiting(); });
    SetInputActive(false);
    // The unlocks come before the animations, so the new state holds even if the sequence is cut
    // short.
    if (ButtonLevelSL* const level = next.Get()) level->Unlock();
    if (ButtonTovoStationSL* const live = station.Get()) live->Unlock();
    co_await PlayAnimDisableIndicator();
    if (ButtonLevelSL* const live = finished.Get()) co_await live->AnimateComplete();
    // Read before the scrolling starts. The button may have gone during the waits above, in which
    // case 0 stands in.
    const int finishedIndex = finished ? finished->GetSiblingIndex() : 0;
    ScrollMoveToItem* const scroll = m_scrollMoveToItem.Get();
    if (!next) {
        // The map would otherwise stay without input until a popup over it closes.
        EndSequence();
        co_return;
    }
    // Where the next scroll starts. With the finished level at 4, a station at 5 and the next
    // level at 6, the list moves from 4 to 5 and then from 5 to 6; without a station it goes
    // straight from the finished level to the next.
    int fromIndex = finishedIndex;
    if (station) {
        const int stationIndex = station->GetSiblingIndex();
        if (scroll) co_await scroll->LerpToIndex(finishedIndex, stationIndex);
        if (ButtonTovoStationSL* const live = station.Get()) co_await live->AnimateUnlock();
        if (ButtonTovoStationSL* const live = station.Get()) {
            // Set before the click, since the wait below would otherwise fall straight through;
            // Focus clears it when this screen is on top again.
            m_animatedGUI = true;
            // Turned off because this routine shows the set part prize itself further down, after
            // the ticket has been claimed.
            live->isAutomaticShowSetPartPrize = false;
            live->OnForceClick();
        }
        co_await engine::WaitWhile([this] { return m_animatedGUI; });
        ButtonTovoStationSL* const live = station.Get();
        if (live && live->IsTicketClaimed() && live->ConstainSetPartPrize()) {
            m_animatedGUI = true;
            live->ShowSetPartPrize();
            co_await engine::WaitWhile([this] { return m_animatedGUI; });
        }
        // Repeated because the screen has regained focus since the popup, while the scroll and the
        // padlock animation still have to play without input.
        SetInputActive(false);
        fromIndex = stationIndex;
    }
    // References are resolved again after each wait, since the objects can be destroyed in
    // between.
    if (ButtonLevelSL* const level = next.Get(); level && m_scrollMoveToItem) {
        co_await m_scrollMoveToItem->LerpToIndex(fromIndex, level->GetSiblingIndex());
    }
    if (ButtonLevelSL* const level = next.Get()) co_await level->AnimateUnlock();
    // Finds its button through the cursor, which SetButtonLevelFinished has already moved, so the
    // marker lands on the next level.
    PositionIndicatorOnLevelUnlock();
    co_await PlayAnimActiveIndicator();
    if (ButtonLevelSL* const level = next.Get()) level->OnForceClick();
    co_await engine::WaitWhile([this] { return m_animatedGUI; });
    SetRayTargets(true);
}

// The ending for a map whose last button is a station. The marker is not placed again after its
// disable clip, because no current level is left to point at.
engine::Routine GUILevelsMenu::AnimateSequence(const engine::Ref<ButtonLevelSL> finished,
                                               const engine::Ref<ButtonTovoStationSL> station) {
    co_await engine::WaitWhile([this] { return m_animatedGUI; });
    SetInputActive(false);
    if (ButtonTovoStationSL* const live = station.Get()) live->Unlock();
    co_await PlayAnimDisableIndicator();
    if (ButtonLevelSL* const live = finished.Get()) co_await live->AnimateComplete();
    if (ScrollMoveToItem* const scroll = m_scrollMoveToItem.Get(); scroll && finished && station) {
        co_await scroll->LerpToIndex(finished->GetSiblingIndex(), station->GetSiblingIndex());
    }
    if (ButtonTovoStationSL* const live = station.Get()) co_await live->AnimateUnlock();
    if (ButtonTovoStationSL* const live = station.Get()) {
        m_animatedGUI = true;
        live->OnForceClick();
    }
    co_await engine::WaitWhile([this] { return m_animatedGUI; });
    SetRayTargets(true);
}

void GUILevelsMenu::EndSequence() {
    // Input is given back by hand because no popup opens on this path, so no return of focus
    // follows it.
    SetInputActive(true);
    SetRayTargets(true);
}

engine::Routine GUILevelsMenu::FirstEntryRoutine(::UI::Action onEnd) {
    // Awake starts this routine, so a frame passes before the marker is hidden below. Start moves
    // the marker only while it is active.
    co_await engine::WaitForNextFrame();
    SetRayTargets(false);
    engine::Animation* const marker = m_animIndicatorInstance.Get();
    if (marker) marker->gameObject().SetActive(false);
    ScrollMoveToItem* const scroll = m_scrollMoveToItem.Get();
    // The tour needs both the remote value 1 and a scroll component; in any other case a short
    // pause takes its place.
    if (KxRemoteConfig::GetIntProperty(T::kRemoteAnimateList) == 1 && scroll) {
        co_await scroll->PlayTourLevels();
    } else {
        co_await engine::WaitForSeconds(T::kFirstEntryPauseSeconds);
    }
    if (engine::Animation* const live = m_animIndicatorInstance.Get()) live->gameObject().SetActive(true);
    co_await PlayAnimActiveIndicator();
    co_await engine::WaitForSeconds(T::kFirstEntryPauseSeconds);
    SetRayTargets(true);
    // Comes last because the callback gives input back, unlocks the first level and opens it,
    // which has to wait for the intro to end.
    Invoke(onEnd);
}

}  // namespace ZK::UI
