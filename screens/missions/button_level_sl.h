#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/widgets/progress/stars_controller.h"
#include "screens/missions/i_button_select_level.h"

class Level;

namespace ZK::UI {

// A level on the missions map: locked (padlock), current (its number) or completed (its stars).
// When it starts it takes the look its level's saved state and the map's cursor give it, and
// hands a level that has just earned its first star to the map's unlock sequence.
class ButtonLevelSL : public engine::Component, public IButtonSelectLevel {
    ENGINE_COMPONENT_NAMED(ButtonLevelSL, "ZK.UI.ButtonLevelSL")
public:
    static void Describe(engine::TypeBuilder<ButtonLevelSL>& type);

    // Binds the button's click and takes the look of the level's state.
    void Start() override;

    // Loaded on first use from "Levels/" + the id (backslashes read as "/"); null when missing.
    Level* level();
    const std::string& idLevel() const { return m_idLevel; }
    void SetIdLevel(std::string id);

    // Padlock hidden, star background and number shown; a completed level also its stars.
    void Init() override;
    // The generic sound; an unlocked level opens its popup while the map takes input, a locked
    // one shakes its padlock unless the shake is playing.
    void OnClick() override;
    void OnForceClick() override;
    // Unlocks and saves the level and shows its number.
    void Unlock() override;
    int GetSiblingIndex() const override;
    // The completed image, the star background and the stars one after the other.
    engine::Coroutine AnimateComplete() override;
    // The padlock's opening clip in real time.
    engine::Coroutine AnimateUnlock() override;

    // The current level's look: no padlock, no star background, the number.
    void LevelUnlockUpdateGraphicButton();
    void DisableIconLock();
    void ActiveBgStars();
    void enableLevelNumber();
    // Whole stars of a progress: the largest i in 1..3 with progress >= i, else 0.
    static int GetNumberStar(float progress);

private:
    void Click(bool checkInput);
    void OpenPopup() const;
    void ShowCompleted();
    bool MapInputActive() const;
    engine::Routine Complete(int stars);

    std::string m_idLevel;
    engine::Ref<StarsController> m_starsController;
    engine::Ref<engine::GameObject> m_goBgStars;
    engine::Ref<engine::GameObject> m_goLock;
    engine::Ref<engine::Animation> m_animationIconLock;
    std::string m_spriteComplete;
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<engine::ui::Text> m_LvlNumber;
    engine::Ref<engine::GameObject> lvlPanel;
    engine::Ref<Level> m_level;
    engine::Coroutine m_padlockShake;
};

}  // namespace ZK::UI
