#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/extras.h"
#include "gui/screens/gui_base.h"
#include "screens/missions/current_level_indicator.h"
#include "screens/missions/scroll_move_to_item.h"

namespace ZK::UI {

class ButtonLevelSL;
class ButtonTovoStationSL;
class IButtonSelectLevel;

// The missions map (6): every level and station as one vertical list of buttons in the order
// of play, a marker on the current level and the saved cursor naming it. A level back with
// its first star moves the cursor on at once, then at most one promotional popup opens and the
// unlock sequence plays: the stars, the next station's lights and ticket, the next padlock
// and the next level's popup. Its waits hold while a popup it opened is on top.
class GUILevelsMenu : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUILevelsMenu, "ZK.UI.GUILevelsMenu")
public:
    static void Describe(engine::TypeBuilder<GUILevelsMenu>& type);

    // Makes the marker, reads and moves the cursor and unlocks what it has reached.
    void Awake() override;
    // Input off until focus, the menu music, the list centred on the current level.
    void Start() override;
    // The generic sound and a black fade back to the main menu.
    void OnCancel() override;
    void Focus() override;
    void OpenGUI() override;

    // The finish-and-unlock flow of a level that has just earned its first star.
    void SetButtonLevelFinished(ButtonLevelSL& buttonFinished);
    // The push queue, then the callback.
    void PushAnimateSequence(::UI::Action callback);

    ButtonLevelSL* GetCurrentLevelUnlock() const;
    engine::Transform* GetTransformCurrentLevelUnlock() const;
    void PositionIndicatorOnLevelUnlock();
    // The marker on that button (hidden for none), idling.
    void PositionIndicatorOnLevelUnlock(engine::Transform* currentLevel);
    void PlayAnimIdleIndicator();
    engine::Coroutine PlayAnimActiveIndicator(::UI::Action callback = nullptr);
    engine::Coroutine PlayAnimDisableIndicator();

    bool animatedGUI() const { return m_animatedGUI; }
    engine::Animation* indicator() const { return m_animIndicatorInstance.Get(); }
    ScrollMoveToItem* scrollMoveToItem() const { return m_scrollMoveToItem.Get(); }
    engine::ui::RectTransform* contentButtons() const { return m_contentButtons.Get(); }

private:
    void SetRayTargets(bool enabled) const;
    // The button container's child at index, or null.
    engine::GameObject* ChildAt(int index) const;
    int ChildCount() const;
    IButtonSelectLevel* ButtonAt(int index) const;
    ButtonLevelSL* LevelButtonAt(int index) const;
    // Opening step: levels added after the map was completed become playable.
    void UnlockLevelsAddedAfterCompletion() const;
    void FirstEntry();
    void UnlockUpToCurrent(ButtonLevelSL& current) const;
    bool Waiting() const;
    void OpenPush(::UI::Action callback);
    engine::Routine PushPopUps(::UI::Action callback);
    engine::Routine AnimateSequence(engine::Ref<ButtonLevelSL> finished, engine::Ref<ButtonTovoStationSL> station,
                                    engine::Ref<ButtonLevelSL> next);
    engine::Routine AnimateSequence(engine::Ref<ButtonLevelSL> finished, engine::Ref<ButtonTovoStationSL> station);
    engine::Routine FirstEntryRoutine(::UI::Action onEnd);
    engine::Routine PlayIndicator(std::string_view clip, ::UI::Action callback);
    // Input and ray targets back once nothing more plays.
    void EndSequence();

    engine::Ref<ScrollMoveToItem> m_scrollMoveToItem;
    engine::Ref<CurrentLevelIndicator> m_currentLevelIndicator;
    std::vector<engine::Ref<engine::ui::Graphic>> m_EnableRayByFocus;
    engine::Ref<engine::ui::RectTransform> m_contentButtons;
    bool m_animatedGUI = true;
    engine::Ref<engine::Animation> m_animIndicatorInstance;
};

}  // namespace ZK::UI
