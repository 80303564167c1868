/*
 * Posts a message or a picture to the player's feed and turns the answer into a result popup.
 * Start takes the picture from the extras and prepares the sprites, and the two share buttons send
 * the request. Every answer that still finds the page ends in ShowResult, which closes the page
 * before telling anyone. After a shared picture, an extra action is attached to the GUI then
 * current; it fades out and returns to the results screen of the current rules.
 */
#include "screens/social/gui_share_feed.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "gui/screens/popups/popup_texts.h"
#include "gui/widgets/gui_gradient.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/game_rules.h"
#include "run/rules/mission_game_rules.h"
#include "screens/common/screen_calls.h"
#include "screens/results/results_share.h"
#include "screens/results/results_texts.h"
#include "screens/social/social_popup_texts.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/social/tovo_facebook_manager.h"

namespace ZK::UI {

namespace T = SocialPopupTexts;
using ::UI::ConstGUI;
using Facebook::TovoFacebookManager;

namespace {

// A sprite of the whole texture with its pivot at the lower-left corner.
std::unique_ptr<engine::Sprite> WholeSprite(engine::Texture2D& texture) {
    // The rectangle is in pixels and starts at 0, 0, so a 640 by 960 texture gives a sprite of
    // exactly that size.
    return engine::Sprite::Create(&texture,
                                  engine::Rect{0.0f, 0.0f, static_cast<float>(texture.width()),
                                               static_cast<float>(texture.height())},
                                  engine::Vector2{0.0f, 0.0f});
}

// The results screen a shared picture returns to: the one of the current rules.
int ShareTarget() {
    const GameRules* const rules = GameRules::current();
    // Both casts give null when there are no rules, so that case ends at the multiplayer screen,
    // as does any other kind of rules.
    if (dynamic_cast<const MissionGameRules*>(rules)) return ConstGUI::gameoverMissions;
    if (dynamic_cast<const EndlessGameRules*>(rules)) return ConstGUI::gameoverEndless;
    return ConstGUI::gameoverMultiplayer;
}

}  // namespace

void GUIShareFeed::Describe(engine::TypeBuilder<GUIShareFeed>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_message", &GUIShareFeed::m_message)
        .Field("image", &GUIShareFeed::image)
        .Field("m_bg", &GUIShareFeed::m_bg)
        .Method("ShareButtonOnClick", &GUIShareFeed::ShareButtonOnClick)
        .Method("ShareImageButtonOnClick", &GUIShareFeed::ShareImageButtonOnClick)
        .Method("OnCancel", &GUIShareFeed::OnCancel);
}

std::optional<platform::MultipartForm> GUIShareFeed::PhotoForm(const engine::Texture2D& texture) {
    std::optional<std::vector<std::uint8_t>> png = texture.EncodeToPNG();
    if (!png) return std::nullopt;
    platform::MultipartForm form;
    // The encoded bytes are moved into the form, which avoids a second copy of the picture; png
    // must not be read after this.
    form.AddBinaryData(std::string(T::kImageField), std::move(*png), std::string(T::kImageFileName),
                       std::string(T::kImageMimeType));
    return form;
}

void GUIShareFeed::Awake() {
    ::UI::GUIBase::Awake();
    m_animation = GetComponent<engine::Animation>();
}

void GUIShareFeed::Start() {
    ::UI::GUIBase::Start();
    // A missing extra gives a null action, which OnCancel passes to BackUI unchanged.
    m_callback = GetObjectExtra<::UI::Action>(std::string(T::kCallbackKey), nullptr);
    engine::Texture2D* const texture = GetObjectExtra<engine::Texture2D*>(std::string(T::kTextureKey), nullptr);
    // Without a picture the page still works for text: m_texture stays empty, so the image button
    // returns at once and the sprites stay null.
    if (!texture) return;
    // The page keeps only a Ref to the picture, unlike the white texture and the sprites below,
    // which it owns.
    m_texture = texture;
    m_imageSprite = WholeSprite(*texture);
    if (engine::ui::Image* const shown = image.Get()) shown->preserveAspect = true;
    // The backing has the picture's own size, so with the aspect preserved on both images it keeps
    // the same proportions as the picture.
    m_white = std::make_unique<engine::Texture2D>(texture->width(), texture->height());
    // One colour is needed per pixel. The factors are widened to size_t before multiplying, so the
    // product is not computed in int.
    const std::vector<engine::Color> white(static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()),
                                           engine::Color::white());
    // The pixels are set first and then applied, before a sprite is made from the texture.
    m_white->SetPixels(white);
    m_white->Apply();
    m_bgSprite = WholeSprite(*m_white);
    if (engine::ui::Image* const background = m_bg.Get()) background->preserveAspect = true;
}

void GUIShareFeed::Focus() {
    ::UI::GUIBase::Focus();
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(T::kShareFeedClip);
}

void GUIShareFeed::OnCancel() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI(m_callback);
}

void GUIShareFeed::ShareButtonOnClick() {
    TovoFacebookManager* const facebook = TovoFacebookManager::Instance();
    if (!facebook) return;
    // A missing field posts an empty message instead of stopping the post.
    const engine::ui::InputField* const field = m_message.Get();
    // The answer may come after the page is gone, so the callback goes through a Ref and drops the
    // result if the page cannot be found.
    const engine::Ref<GUIShareFeed> self(this);
    facebook->PublishFeed(field ? field->text() : std::string(), [self](const bool success) {
        if (const GUIShareFeed* const page = self.Get()) page->ShowResult(success, nullptr);
    });
}

void GUIShareFeed::ShareImageButtonOnClick() {
    engine::Texture2D* const texture = m_texture.Get();
    if (!texture || !inputActive()) return;
    TovoFacebookManager* const facebook = TovoFacebookManager::Instance();
    if (!facebook) return;
    // Input goes off before encoding and sending, so a second press stops at the check above.
    // Nothing here turns it on again, because success, failure and a failed encoding all go to
    // ShowResult, which closes the page.
    SetInputActive(false);
    const std::optional<platform::MultipartForm> form = PhotoForm(*texture);
    if (!form) {
        ShowResult(false, nullptr);
        return;
    }
    const engine::ui::InputField* const field = m_message.Get();
    const engine::Ref<GUIShareFeed> self(this);
    facebook->PublishPhoto(field ? field->text() : std::string(), *form, [self](const bool success) {
        const GUIShareFeed* const page = self.Get();
        if (!page) return;
        if (!success) {
            page->ShowResult(false, nullptr);
            return;
        }
        // Worked out once and captured by value, so the logged mode and the screen returned to
        // agree even if the rules change before the popup is closed.
        const int target = ShareTarget();
        if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
            // The mode is 1 when the target is the multiplayer results and 0 for missions and
            // endless runs.
            analytics->LogEvent(T::kShareEvent, T::kShareModeParameter, target == ConstGUI::gameoverMultiplayer ? 1 : 0);
        }
        // This action does not run now: ShowResult stores it as an extra, and it needs nothing
        // from the page, only the target number.
        page->ShowResult(true, [target] {
            GUIGradient::ShowGradient(ResultsTexts::kShareFadeIn, ResultsTexts::kShareFadeSolid, ResultsTexts::kShareFadeOut,
                                      false, true, nullptr, [target] {
                                          if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
                                              // The fade is resumed from the callback of
                                              // DestroyUntilUI, so the screens in between are
                                              // removed while the picture is still covered.
                                              manager->DestroyUntilUI(target, [] { GUIGradient::ContinueGradient(); }, true);
                                          }
                                      });
        });
    });
}

void GUIShareFeed::ShowResult(const bool success, ::UI::Action afterSuccess) const {
    ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
    if (!manager) return;
    // The lambda captures values and not the page, since it belongs to the closing of that page.
    manager->BackUI([success, afterSuccess = std::move(afterSuccess)] {
        Messenger::Broadcast<bool>(TovoEvent::FacebookEvents::Share, success);
        // The result has to be shown before PutExtra below, which acts on whatever GUI is current;
        // in the other order the action would go to the GUI beneath.
        ResultsShare::ShowSharedResult(success);
        // After a failure, or for a text post with its null action, the popup gets no extra.
        if (!success || !afterSuccess) return;
        if (::UI::GUIManager* const live = ::UI::GUIManager::instance()) {
            ::UI::GUISubGUIBase::PutExtra(live->currentGUI(), ::UI::ExtraPairs{PopupTexts::kCallback, afterSuccess});
        }
    });
}

}  // namespace ZK::UI
