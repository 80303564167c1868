/*
 * Fills a splash with up to two game buttons chosen by remote codes and carries out what the
 * player does on it. Start checks the codes and hands each to Place, which builds the button,
 * keeps a copy of the game's setting under its place number and wires the tap. A tap finds that
 * copy again through placed and goes on to AdClicked. Closing and continuing both end in Finish,
 * which destroys the splash and then runs the matching callback, so callbacks must be set before
 * the player can act. The info panel is a separate instance, one at a time, that holds back the
 * Cancel button while active.
 */
#include "services/crosspromotion/double_view.h"

#include <algorithm>

#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "foundation/util/string_extensions.h"
#include "platform/links/link_opener.h"
#include "platform/remote_config/remote_config_reads.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/crosspromotion/cross_promotion_analytics.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/cross_promotion_texts.h"
#include "services/crosspromotion/i_cross_promotion_proxy.h"

namespace {
namespace T = CrossPromotionTexts;
using Reads = platform::RemoteConfigReads;
}  // namespace

void DoubleView::DoubleSetting::DescribeRecord(engine::RecordBuilder<DoubleSetting>& record) {
    record.Field("id", &DoubleSetting::id)
        .Field("gameName", &DoubleSetting::gameName)
        .Field("fileName", &DoubleSetting::fileName)
        .Field("url", &DoubleSetting::url)
        .Field("ios_url", &DoubleSetting::ios_url)
        .Field("buttonTemplate", &DoubleSetting::buttonTemplate);
}

// The placed copies and the two callbacks are left out because they exist only at run time. The
// two promotion clicks are not registered either: Place connects them in code, while the three
// methods below can be reached by name.
void DoubleView::Describe(engine::TypeBuilder<DoubleView>& type) {
    type.Base<ACPView>()
        .Field("m_Position1", &DoubleView::m_Position1)
        .Field("m_Position2", &DoubleView::m_Position2)
        .Field("m_ContinueButton", &DoubleView::m_ContinueButton)
        .Field("m_DoubleSettings", &DoubleView::m_DoubleSettings)
        .Field("m_InfoPanel", &DoubleView::m_InfoPanel)
        .Field("m_InfoPanelInstance", &DoubleView::m_InfoPanelInstance)
        .Method("ContinueButtonOnClick", &DoubleView::ContinueButtonOnClick)
        .Method("ShowInfoPanel", &DoubleView::ShowInfoPanel)
        .Method("CloseInfoPanelButtonOnClick", &DoubleView::CloseInfoPanelButtonOnClick);
}

// Start does not consult this switch; it looks only at the game codes.
bool DoubleView::IsDoubleCrosspromotionActive() { return Reads::GetValueBool(T::kDoubleActive); }

void DoubleView::Start() {
    const std::string codes = Reads::GetValueString(T::kGamesInDoubleAd);
    const std::vector<std::string> parts = StringExtensions::Split(codes, std::string_view(&T::kDoubleSeparator, 1));
    // One empty part rejects the whole value, even if the other code is good. The separate test
    // for an empty value means parts[0] below does not depend on what Split returns for empty
    // text.
    const bool malformed = codes.empty() || std::any_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); });
    if (malformed) {
        // The object is hidden, not destroyed, and neither onClose nor onContinue runs on this
        // path.
        gameObject().SetActive(false);
        return;
    }
    Place(parts[0], 0);
    // A single code fills only the first place, and codes after the second are ignored: "a;b;c"
    // places a and b.
    if (parts.size() > 1) Place(parts[1], 1);
    // Depends on the codes being well formed, not on Place having found a game for them.
    if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) sender->LogEvent(T::kSplashShown);
}

// The place must be 0 or 1, since it also indexes the two-element array of placed settings.
void DoubleView::Place(const std::string& code, const int place) {
    // The match is exact and case-sensitive, and the first entry wins if two share an id.
    const auto found = std::find_if(m_DoubleSettings.begin(), m_DoubleSettings.end(),
                                    [&code](const DoubleSetting& setting) { return setting.id == code; });
    engine::ui::RectTransform* const position = (place == 0 ? m_Position1 : m_Position2).Get();
    // An unknown code, a missing position or a missing template leaves just this place empty; the
    // other place is handled on its own.
    if (found == m_DoubleSettings.end() || !position || !found->buttonTemplate) return;
    engine::GameObject* const made = gameObject().world().Instantiate(*found->buttonTemplate, &position->transform());
    if (auto* const rect = made->GetComponent<engine::ui::RectTransform>()) {
        // Anchors at the corners (0,0) and (1,1) with zero offsets make the button exactly fill
        // its parent position, whatever size the template was saved with.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    // A copy, so the tap does not depend on the list of settings staying unchanged. A place that
    // was never filled keeps an empty optional.
    m_DoubleSetting[static_cast<std::size_t>(place)] = *found;
    if (auto* const button = made->GetComponent<engine::ui::Button>()) {
        // The listener remembers only the place number; the setting is looked up when the tap
        // comes.
        button->onClick.AddListener([this, place] { place == 0 ? Promotion1OnClick() : Promotion2OnClick(); });
    }
}

// Gives null for a number outside 0 and 1 as well as for an unfilled place. The pointer leads into
// this view's own array, so it must not be kept beyond the view's life.
const DoubleView::DoubleSetting* DoubleView::placed(const int place) const {
    if (place < 0 || place > 1) return nullptr;
    const std::optional<DoubleSetting>& setting = m_DoubleSetting[static_cast<std::size_t>(place)];
    return setting ? &*setting : nullptr;
}

void DoubleView::Update() {
    ACPView::Update();
    if (gameObject().world().input().GetButtonDown(T::kCancelButton) && IsContinueButtonActive() && !IsInfoPanelActive()) {
        ContinueButtonOnClick();
    }
}

void DoubleView::ShowContinueButton() const {
    if (engine::GameObject* const button = m_ContinueButton.Get()) button->SetActive(true);
}

// The button's own active flag is the only record that continuing is allowed. A missing button
// counts as inactive, so the Cancel button then does nothing.
bool DoubleView::IsContinueButtonActive() const {
    const engine::GameObject* const button = m_ContinueButton.Get();
    return button && button->activeSelf();
}

void DoubleView::ContinueButtonOnClick() { Finish(onContinue); }

void DoubleView::Promotion1OnClick() {
    if (const DoubleSetting* const setting = placed(0)) AdClicked(*setting);
}

void DoubleView::Promotion2OnClick() {
    if (const DoubleSetting* const setting = placed(1)) AdClicked(*setting);
}

void DoubleView::AdClicked(const DoubleSetting& setting) {
    if (AnalyticsEventSender* const sender = AnalyticsEventSender::Instance()) {
        sender->LogEvent(T::kSplashClicked, T::kGameClicked, setting.gameName);
    }
    platform::LinkOpener::Current().OpenURL(setting.url);
    // The report is optional: without the analytics object the store link still opens and the
    // splash still closes.
    if (CrossPromotionAnalytics* const report = gameObject().world().FindObjectOfType<CrossPromotionAnalytics>()) {
        const CrossPromotionManager* const manager = Manager();
        // Without a manager or a proxy the report still goes out, with empty language and country.
        ICrossPromotionProxy* const proxy = manager ? manager->proxy() : nullptr;
        report->SendRequest(report->applicationIdentifier(), setting.url, setting.fileName, T::kSplashMode,
                            proxy ? proxy->GetApplicationLanguage() : std::string(), T::kSplashExperiment,
                            proxy ? proxy->GetCountry() : std::string(), T::kLoadScreenKind);
    }
    // Must stay last: setting refers into this view, which this call destroys.
    ClosePromotion();
}

void DoubleView::ClosePromotion() { Finish(onClose); }

void DoubleView::ShowInfoPanel() {
    // A panel that is already open makes a second call do nothing, so instances cannot pile up.
    if (m_InfoPanelInstance || !m_InfoPanel) return;
    engine::GameObject* const panel = gameObject().world().Instantiate(*m_InfoPanel, &transform());
    m_InfoPanelInstance = panel;
    // The panel's template cannot name this view: its close button is wired here.
    if (const engine::Transform* const close = panel->transform().Find(T::kPanelCloseButton)) {
        if (auto* const button = close->gameObject().GetComponent<engine::ui::Button>()) {
            button->onClick.AddListener([this] { CloseInfoPanelButtonOnClick(); });
        }
    }
}

void DoubleView::CloseInfoPanelButtonOnClick() {
    if (engine::GameObject* const panel = m_InfoPanelInstance.Get()) gameObject().world().Destroy(panel);
    // Clearing the reference at once lets ShowInfoPanel open a new panel and frees the Cancel
    // button, without waiting on when the destroyed object really goes.
    m_InfoPanelInstance = nullptr;
}

bool DoubleView::IsInfoPanelActive() const {
    const engine::GameObject* const panel = m_InfoPanelInstance.Get();
    return panel && panel->activeSelf();
}

void DoubleView::Finish(const std::function<void()>& action) {
    // The action may replace this view's actions: run a copy, then go.
    const std::function<void()> run = action;
    // From here on only the local copy may be used, because action refers to a member of the view
    // being destroyed.
    gameObject().world().Destroy(&gameObject());
    if (run) run();
}
