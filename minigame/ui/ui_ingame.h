#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Zorvik::MiniGame {

// The in-game panel's count-down: the number pictures with their sounds, then an empty text.
class UIIngame : public engine::Component {
    ENGINE_COMPONENT_NAMED(UIIngame, "Zorvik.MiniGame.UIIngame")
public:
    static constexpr int kCountSound = 8;
    static constexpr int kGoSound = 9;

    static void Describe(engine::TypeBuilder<UIIngame>& type);

    // value >= 1 shows picture value - 1; 0 hides the number; below 0 only empties the text.
    void UpdateCountdown(int value);

    void OnEnable() override;

private:
    engine::Ref<engine::ui::Text> m_countDownText;
    engine::Ref<engine::ui::Image> m_counterImage;
    // Entry k shows the number k + 1.
    std::vector<std::string> m_counterSprite;
};

}  // namespace Zorvik::MiniGame
