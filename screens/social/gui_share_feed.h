#pragma once

#include <memory>
#include <optional>

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/input_field.h"
#include "gui/screens/gui_base.h"
#include "platform/http/multipart_form.h"

namespace ZK::UI {

// The feed page (3) of the social popup: a message, and with the extra "texture" a picture,
// posted to the player's feed; the result closes the page and shows whether it worked.
class GUIShareFeed : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIShareFeed, "ZK.UI.GUIShareFeed")
public:
    static void Describe(engine::TypeBuilder<GUIShareFeed>& type);

    void Awake() override;
    void Start() override;
    void Focus() override;
    void OnCancel() override;

    void ShareButtonOnClick();
    void ShareImageButtonOnClick();

    // The photo post's form: one file field "image" holding the texture as "Zorvik2.png"; absent
    // when the texture cannot be encoded.
    static std::optional<platform::MultipartForm> PhotoForm(const engine::Texture2D& texture);

    engine::Texture2D* texture() const { return m_texture.Get(); }
    engine::Sprite* imageSprite() const { return m_imageSprite.get(); }
    engine::Sprite* backgroundSprite() const { return m_bgSprite.get(); }

private:
    // Closes the page, then broadcasts the result and shows the result popup.
    void ShowResult(bool success, ::UI::Action afterSuccess) const;

    ::UI::Action m_callback;
    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::ui::InputField> m_message;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> m_bg;
    engine::Ref<engine::Texture2D> m_texture;
    // The sprites the two images show and the white backing texture, owned by the page.
    std::unique_ptr<engine::Texture2D> m_white;
    std::unique_ptr<engine::Sprite> m_imageSprite;
    std::unique_ptr<engine::Sprite> m_bgSprite;
};

}  // namespace ZK::UI
