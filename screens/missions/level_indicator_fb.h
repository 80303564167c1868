#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "services/social/tovo_user_data.h"

namespace ZK::UI {

class ButtonLevelSL;

// The pictures of social-network friends beside one level button: one friend per free slot,
// chosen at random among those recorded at that level.
class LevelIndicatorFB : public engine::Component {
    ENGINE_COMPONENT_NAMED(LevelIndicatorFB, "ZK.UI.LevelIndicatorFB")
public:
    static void Describe(engine::TypeBuilder<LevelIndicatorFB>& type);

    // The level number of the button; 0 without one.
    int level() const;
    // Fills the slots in order with friends drawn from `users` (which it consumes); each picture
    // shows once the network sends it.
    void SetUsers(std::vector<Facebook::TovoUserData>& users);
    // The image is on exactly when there is a picture, and then shows it.
    static void SetPicture(engine::ui::Image* image, const engine::Sprite* picture);

    const std::vector<engine::Ref<engine::ui::RectTransform>>& userFriendsPivot() const { return m_userFriendsPivot; }

private:
    engine::Ref<engine::GameObject> m_userFriendFacebookTemplate;
    engine::Ref<ButtonLevelSL> m_LevelButton;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_userFriendsPivot;
};

}  // namespace ZK::UI
