#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"

namespace ZK::UI {

// A friend marker of the in-run screen: the friend's picture and the distance still missing.
class UserFriendEndlees : public engine::Component {
    ENGINE_COMPONENT_NAMED(UserFriendEndlees, "ZK.UI.UserFriendEndlees")
public:
    static void Describe(engine::TypeBuilder<UserFriendEndlees>& type);

    // The label shows the distance truncated to a whole number.
    void SetDistance(float distance) const;
    engine::Sprite* GetSprite() const { return m_sprite.Get(); }
    // Whatever arrives is shown, none included.
    void SetPicture(engine::Sprite* sprite) { m_sprite = sprite; }

private:
    engine::Ref<engine::ui::Image> m_userPicture;
    engine::Ref<engine::ui::MeshText> m_distanceText;
    engine::Ref<engine::Sprite> m_sprite;
};

}  // namespace ZK::UI
