#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/core/color_codec.h"
#include "engine/math/color.h"
#include "engine/resources/asset.h"
#include "gui/screens/gui_base.h"

class NicknameValidation;
namespace engine::ui {
class Button;
class Graphic;
class InputField;
}  // namespace engine::ui

namespace ZK::UI {

// The nickname editor (screen 25): at least four characters, none of the remote ";" list's
// words (any letter case) and none of the ban-list document's words.
class GUINickNameMultiplayer : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUINickNameMultiplayer, "ZK.UI.GUINickNameMultiplayer")
public:
    static void Describe(engine::TypeBuilder<GUINickNameMultiplayer>& type);

    void Start() override;
    void OnCancel() override;

    // The continue button is on only for texts of at least the minimum length.
    void NicknameCheck(const std::string& text);
    void SetNickname(const std::string& text);
    void ContinueButtonOnClick();
    bool IsNicknameOk() const;
    void NicknameOk();
    void NicknameNotOk();
    void ActiveContinueButton() const;
    void DisableContinueButton() const;

    // The remote list bans a nickname that contains one of its non-empty entries, both
    // lower-cased.
    static bool InRemoteBanList(std::string_view nickname, std::string_view remoteList);
    const std::string& nickName() const { return m_nickName; }

private:
    void SetContinueButton(bool on, const engine::Color& color) const;

    int m_characterMin = 4;
    std::string m_nickName;
    engine::Ref<engine::ui::Button> m_continueButton;
    std::vector<engine::Ref<engine::ui::Graphic>> m_graphicContinueButton;
    engine::Color m_disableColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::Ref<engine::ui::InputField> m_nicknameInput;
    engine::Ref<engine::TextAsset> m_xmlDocument;
    engine::Ref<NicknameValidation> m_validate;
    ::UI::Action m_changeUserNameCallback;
};

}  // namespace ZK::UI
