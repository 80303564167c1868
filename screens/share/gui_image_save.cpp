/*
 * Writes a run's picture to a PNG file, shows it, and sends it out with a text that fits the run.
 * Start fills m_path, m_texture and m_saved, on which the later steps depend. ShareImage switches
 * input off and starts CheckImage, which opens the share sheet and sets m_pause; the next
 * OnApplicationPause clears that flag and starts a fade that leads back to a game-over screen
 * through ReturnToGameOver. The social button takes another path: it logs the player in when
 * needed and then passes the texture to the network's popup.
 */
#include "screens/share/gui_image_save.h"

#include <array>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/rendering/texture_png.h"
#include "gui/language/composite_format.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/gui_gradient.h"
#include "platform/share/share_sheet.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/levels/level.h"
#include "run/rules/mission_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/results/results_texts.h"
#include "screens/share/share_texts.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

namespace {

using SocialNetwork = ZK::Facebook::TovoFacebookManager;

// The game-over screens a share returns to, in the order they are looked for.
constexpr std::array kGameOverScreens = {::UI::ConstGUI::gameoverEndless, ::UI::ConstGUI::gameoverMissions,
                                         ::UI::ConstGUI::gameoverMultiplayer};

// At full black: every screen above the first open game-over screen closes, then the fade goes
// on. Without one the error is logged and the fade goes on all the same, so the screen never
// stays black.
void ReturnToGameOver() {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    for (const int id : kGameOverScreens) {
        if (!manager || !manager->Contains(id)) continue;
        // The fade goes on from the callback, not here, so the screen stays covered until
        // DestroyUntilUI reports back.
        manager->DestroyUntilUI(id, [] { GUIGradient::ContinueGradient(); });
        return;
    }
    engine::Log::Error(ShareTexts::kNoGameOver);
    GUIGradient::ContinueGradient();
}

// The label shows `id` with `labelValues`; the text is its cached text formatted with
// `textValues` and with escaped line breaks made real. Without a label the id's text is used.
std::string Compose(StringTMSettings* const label, const std::string_view id,
                    std::vector<Language::FormatValue> labelValues,
                    const std::vector<Language::FormatValue>& textValues) {
    std::string cached = Language::LanguageSettings::GetString(id);
    // The looked-up text serves only when there is no label; a label's textCached is read after
    // SetIdString so that it belongs to the new id.
    if (label) {
        label->SetIdString(id, std::move(labelValues));
        cached = label->textCached();
    }
    std::string composed;
    Language::AppendComposite(composed, cached, textValues);
    // Line breaks are replaced after formatting, so an escaped break inside a filled-in value
    // becomes real too.
    Language::ReplaceEscapedLineBreaks(composed);
    return composed;
}

}  // namespace

void GUI_imageSave::Describe(engine::TypeBuilder<GUI_imageSave>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_image", &GUI_imageSave::m_image)
        .Field("text", &GUI_imageSave::text)
        .Field("m_facebookShareButton", &GUI_imageSave::m_facebookShareButton)
        .Method("ShareImage", &GUI_imageSave::ShareImage)
        .Method("BackUI", &GUI_imageSave::BackUI)
        .Method("ShareImageFBButtonOnClick", &GUI_imageSave::ShareImageFBButtonOnClick);
}

void GUI_imageSave::Start() {
    GUIBase::Start();
    m_pause = false;
    m_path = engine::Paths::PersistentDataPath() / ShareTexts::kScreenshotFile;
    if (engine::GameObject* const button = m_facebookShareButton.Get()) button->SetActive(SocialNetwork::isFacebookActive);
    engine::Texture2D* const picture = GetObjectExtra<engine::Texture2D*>(std::string(ShareTexts::kTextureKey), nullptr);
    if (!picture) {
        engine::Log::Warning(ShareTexts::kNoPicture);
        return;
    }
    m_texture = engine::Ref<engine::Texture2D>(picture);
    // A file left by an earlier share must never go out in place of this picture.
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
    // If writing fails, the picture is still shown but m_saved stays false, and ShareImage then
    // refuses to share.
    m_saved = engine::EncodeToPNG(*picture, m_path);
    if (m_saved) engine::Log::Info(engine::FormatText(ShareTexts::kTookScreenshot, {m_path.string()}));
    if (engine::ui::RawImage* const image = m_image.Get()) image->texture2D = m_texture;
}

void GUI_imageSave::OnCancel() {
    GUIBase::OnCancel();
    BackUI();
}

void GUI_imageSave::ShareImage() {
    if (!inputActive()) return;
    if (!m_saved) {
        engine::Log::Warning(ShareTexts::kNoPicture);
        return;
    }
    // With input off, a second press returns at the first check and cannot start another routine
    // beside this one. The check for a picture comes earlier and leaves input on.
    SetInputActive(false);
    ScreenCalls::PlayButtonSound();
    StartCoroutine(CheckImage());
}

engine::Routine GUI_imageSave::CheckImage() {
    // A file that is already there costs no frame; otherwise the routine looks again once a frame.
    // The error_code form makes exists return false on failure instead of throwing.
    std::error_code error;
    while (!std::filesystem::exists(m_path, error)) co_await engine::WaitForNextFrame();
    int mode = ShareTexts::kRunMode;
    const std::string shared = ComposeText(mode);
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
        analytics->LogEvent(ShareTexts::kShareEvent, ShareTexts::kModeParameter, mode);
    }
    platform::ShareRequest request;
    request.text = shared;
    request.filePath = m_path.string();
    request.mimeType = ShareTexts::kImageMimeType;
    request.chooser = true;
    platform::ShareSheet::Current().Share(request);
    // Set only after the request is handed over: a pause before a share finds m_pause false and
    // does not start the fade.
    m_pause = true;
}

// Picks the text by asking for mission rules first, then endless rules; with neither, the run
// counts as a race. Values are cast to int, which cuts the fraction: a distance of 1534.9 goes out
// as 1534.
std::string GUI_imageSave::ComposeText(int& mode) const {
    StringTMSettings* const label = text.Get();
    if (const MissionGameRules* const mission = MissionGameRules::current()) {
        mode = ShareTexts::kRunMode;
        const Level* const level = mission->currentLevel();
        std::vector<Language::FormatValue> values;
        if (level) values = {Language::FormatValue(level->levelNumber()), Language::FormatValue(static_cast<int>(level->progress()))};
        return Compose(label, ShareTexts::kMissionShareId, {}, values);
    }
    if (const EndlessGameRules* const endless = EndlessGameRules::current()) {
        mode = ShareTexts::kRunMode;
        const ZorvikCharacter* const runner = endless->character();
        const int current = runner ? static_cast<int>(runner->currentDistance()) : 0;
        const int effective = runner ? static_cast<int>(runner->efectiveDistance()) : 0;
        engine::Log::Info(std::string(ShareTexts::kDistanceLog) + std::to_string(effective));
        // The two distances part here: the label gets currentDistance while the shared text is
        // formatted with efectiveDistance. With 1200 and 1500, the label is given 1200 and the
        // text 1500.
        return Compose(label, ShareTexts::kEndlessShareId, {Language::FormatValue(current)},
                       {Language::FormatValue(effective)});
    }
    mode = ShareTexts::kRaceMode;
    if (!label) return Language::LanguageSettings::GetString(ShareTexts::kRaceShareId);
    label->SetIdString(ShareTexts::kRaceShareId);
    return label->textCached();
}

void GUI_imageSave::OnApplicationPause(const bool /*paused*/) {
    if (!m_pause) return;
    // Cleared first, since leaving for the share sheet and coming back can bring two calls, and
    // only the first may start the fade.
    m_pause = false;
    GUIGradient::ShowGradient(ResultsTexts::kShareFadeIn, ResultsTexts::kShareFadeSolid, ResultsTexts::kShareFadeOut,
                              false, true, nullptr, [] { ReturnToGameOver(); });
}

void GUI_imageSave::BackUI() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

void GUI_imageSave::ShareImageFBButtonOnClick() {
    if (!inputActive()) return;
    SetInputActive(false);
    SocialNetwork* const social = SocialNetwork::Instance();
    if (!social) {
        SetInputActive(true);
        return;
    }
    if (!social->isPlayerLogged()) {
        // firstLogin is true when LoginOnce() is false before this login. A successful first login
        // then only turns input back on, and the player presses again to share; a later one goes
        // straight on to the share page.
        const bool firstLogin = !SocialNetwork::LoginOnce();
        const engine::Ref<GUI_imageSave> self(this);
        social->Login([self, firstLogin](const bool success) {
            GUI_imageSave* const screen = self.Get();
            if (!screen) return;
            // Input has to be on before the repeated call below, which would otherwise return at
            // its first check.
            screen->SetInputActive(true);
            if (success && !firstLogin) screen->ShareImageFBButtonOnClick();
        });
        return;
    }
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    manager->ShowPopup(::UI::ConstGUI::facebook,
                       ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), ::UI::ConstGUI::Facebook::shareFeed});
    ::UI::GUISubGUIBase::PutExtra(manager->currentGUI(),
                                  ::UI::ExtraPairs{std::string(ShareTexts::kTextureKey), m_texture.Get()});
}

}  // namespace ZK::UI
