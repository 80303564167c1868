/*
 * Lets the player edit the nickname, gates the continue button by length and checks ban lists on
 * confirm. Start loads the saved name into m_nickName and the input field. After that
 * NicknameCheck only drives the button and SetNickname only stores the text, so both must receive
 * the edited text. ContinueButtonOnClick tests the stored name again, then either saves it, runs
 * the opener's callback and goes back, or shows a popup and leaves the screen open.
 */
#include "race/screens/gui_nick_name_multiplayer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/nickname_validation.h"
#include "platform/remote_config/remote_config_reads.h"
#include "race/screens/race_screens_texts.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI {
namespace {

namespace Texts = RaceScreensTexts;

// Works byte by byte. The unsigned char parameter matters because std::tolower is undefined for
// negative values other than EOF, which a plain char above 127 can become.
std::string Lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](const unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

void GUINickNameMultiplayer::Describe(engine::TypeBuilder<GUINickNameMultiplayer>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_characterMin", &GUINickNameMultiplayer::m_characterMin)
        .Field("m_continueButton", &GUINickNameMultiplayer::m_continueButton)
        .Field("m_graphicContinueButton", &GUINickNameMultiplayer::m_graphicContinueButton)
        .Field("m_disableColor", &GUINickNameMultiplayer::m_disableColor)
        .Field("m_nicknameInput", &GUINickNameMultiplayer::m_nicknameInput)
        .Field("m_xmlDocument", &GUINickNameMultiplayer::m_xmlDocument)
        .Method("NicknameCheck", &GUINickNameMultiplayer::NicknameCheck)
        .Method("SetNickname", &GUINickNameMultiplayer::SetNickname)
        .Method("ContinueButtonOnClick", &GUINickNameMultiplayer::ContinueButtonOnClick)
        .Method("OnCancel", &GUINickNameMultiplayer::OnCancel);
}

void GUINickNameMultiplayer::Start() {
    GUIBase::Start();
    m_nickName = Configuration::nicknameUser();
    if (engine::ui::InputField* const input = m_nicknameInput.Get()) input->SetTextWithoutNotify(m_nickName);
    // The field was filled without notifying, so the button's first state has to be set by hand.
    NicknameCheck(m_nickName);
    // The callback comes from the screen's extras. The empty default makes it optional, and
    // NicknameOk tests it before calling.
    m_changeUserNameCallback =
        GetObjectExtra<::UI::Action>(std::string(Texts::kChangeUserNameCallbackKey), ::UI::Action());
    m_validate = engine::Ref<NicknameValidation>(gameObject().AddComponent<NicknameValidation>());
    // The ban list is held statically by NicknameValidation, so it is loaded only when no data is
    // there yet. A missing document passes an empty text.
    if (!NicknameValidation::data()) {
        const engine::TextAsset* const document = m_xmlDocument.Get();
        NicknameValidation::LoadXMLBanList(document ? document->text() : std::string_view());
    }
}

void GUINickNameMultiplayer::NicknameCheck(const std::string& text) {
    // The cast keeps the comparison signed. Without it a negative minimum would turn into a huge
    // unsigned number and the button would stay off.
    if (static_cast<int>(text.size()) < m_characterMin) {
        DisableContinueButton();
    } else {
        ActiveContinueButton();
    }
}

void GUINickNameMultiplayer::SetNickname(const std::string& text) { m_nickName = text; }

void GUINickNameMultiplayer::ActiveContinueButton() const { SetContinueButton(true, engine::Color::white()); }

void GUINickNameMultiplayer::DisableContinueButton() const { SetContinueButton(false, m_disableColor); }

void GUINickNameMultiplayer::SetContinueButton(const bool on, const engine::Color& color) const {
    if (engine::ui::Button* const button = m_continueButton.Get()) button->interactable = on;
    for (const auto& graphic : m_graphicContinueButton) {
        if (graphic) graphic->color = color;
    }
}

bool GUINickNameMultiplayer::InRemoteBanList(const std::string_view nickname, const std::string_view remoteList) {
    const std::string lowered = Lower(nickname);
    std::size_t start = 0;
    // With "foo;bar" the first pass takes "foo" and moves start to 4, the second finds no
    // separator, takes "bar" up to 7 and sets start to 8, which ends the loop. An empty list gets
    // one pass with an empty entry.
    while (start <= remoteList.size()) {
        const std::size_t end = std::min(remoteList.find(Texts::kBanListSeparator, start), remoteList.size());
        const std::string entry = Lower(remoteList.substr(start, end - start));
        // Empty entries must be skipped: find("") matches at position 0, so a trailing separator
        // would ban every nickname.
        if (!entry.empty() && lowered.find(entry) != std::string::npos) return true;
        start = end + 1;
    }
    return false;
}

bool GUINickNameMultiplayer::IsNicknameOk() const {
    // The length is tested again because the button followed the text given to NicknameCheck,
    // while this is the text given to SetNickname. The empty test still counts when the minimum is
    // zero or less.
    if (m_nickName.empty() || static_cast<int>(m_nickName.size()) < m_characterMin) return false;
    const std::string remote = platform::RemoteConfigReads::GetValueString(Texts::kRemoteBanListKey);
    if (InRemoteBanList(m_nickName, remote)) return false;
    return !NicknameValidation::ContainingWords(m_nickName);
}

void GUINickNameMultiplayer::ContinueButtonOnClick() {
    ScreenCalls::PlayButtonSound();
    if (IsNicknameOk()) {
        NicknameOk();
    } else {
        NicknameNotOk();
    }
}

void GUINickNameMultiplayer::NicknameOk() {
    // The name is saved before the callback runs, so a callback that reads the configuration finds
    // the new one. Going back comes last.
    Configuration::SetNicknameUser(m_nickName);
    if (m_changeUserNameCallback) m_changeUserNameCallback();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

void GUINickNameMultiplayer::NicknameNotOk() {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The popup has to be opened before the description is put, because PutExtra addresses
    // whatever screen is current at that moment.
    manager->ShowPopup(::UI::ConstGUI::popupGeneric, ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey),
                                                                      ::UI::ConstGUI::PopupGeneric::acceptNoTitle});
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(), ::UI::ExtraPairs{std::string(ScreensTexts::kDescriptionIdKey),
                                                                          std::string(Texts::kNicknameBanned)});
}

void GUINickNameMultiplayer::OnCancel() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

}  // namespace ZK::UI
