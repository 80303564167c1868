#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "gui/widgets/menu/flag_and_number.h"

// Locks the multiplayer button until a mission level has a star. The condition
// "<locked>;<level>" is copied once from the remote value into the preferences; afterwards only
// a remote switch-off or a cloud load showing progress lift it.
class MultiplayerButtonLock : public engine::Component {
    ENGINE_COMPONENT(MultiplayerButtonLock)
public:
    // What a condition that does not read stands for: open.
    static constexpr FlagAndNumber kDefaultCondition{false, 1};

    static void Describe(engine::TypeBuilder<MultiplayerButtonLock>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Open when the lock does not apply, else when the level before `levelToUnlock` has a star;
    // locked in any case while the screen table has no race home screen to open.
    bool IsUnlock() const;
    // The open look; the highlights and clip too while the lock applies and multiplayer was
    // never played.
    void Unlock() const;
    void Lock() const;
    // No material removes it.
    void ChangeStateGraph(const std::string& material, const engine::Color& color) const;

    void OnLoadFromCloud(bool loaded);

    bool isLockCloud() const { return m_IsLockCloud; }
    int levelToUnlock() const { return m_LevelToUnlock; }

private:
    static FlagAndNumber ReadCondition(const std::string& text);
    // The stored condition, copied from the remote value when there is none yet.
    static std::string StoredCondition();
    // Whether the screen manager (when there is one) can open the race home screen.
    static bool RaceScreensBuilt();
    void LiftLock();
    bool LevelBeforeHasStar() const;

    bool m_IsLockCloud = true;
    int m_LevelToUnlock = 0;
    std::string m_LockMaterial;
    engine::Color m_LockColor = engine::Color::white();
    std::vector<engine::Ref<engine::ui::Graphic>> m_GraphicChangeMaterial;
    std::vector<engine::Ref<engine::ui::Graphic>> m_GraphicChangeColor;
    engine::Ref<engine::Animation> m_Animation;
    std::string m_AnimationName;
    std::vector<engine::Ref<engine::GameObject>> m_Lightings;
};
