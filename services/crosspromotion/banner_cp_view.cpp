/*
 * Runs a banner as a group of coroutines around ReplaceAd. Begin waits for the manager and reads
 * the settings, FirstEntry polls for an available ad and sets m_IsActive, and RefreshLoop and
 * DelayedClick ask for further ads. ReplaceAd requests an ad, and its callback hands it to ShowAd,
 * which fills the image and connects the button. Until m_IsActive is set the refresh loop idles
 * and ReplaceAd does nothing.
 */
#include "services/crosspromotion/banner_cp_view.h"

#include "engine/core/game_object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"
#include "services/crosspromotion/cross_promotion_texts.h"

namespace {
namespace T = CrossPromotionTexts;
constexpr double kFirstEntryWaitSeconds = 0.5;
constexpr double kClickDelaySeconds = 1.0;
constexpr int kNeverRefresh = -1;

void Show(engine::Component* const component, const bool shown) {
    if (component) component->gameObject().SetActive(shown);
}
bool Shown(const engine::Component* const component) { return component && component->gameObject().activeSelf(); }
}  // namespace

void BannerCPView::Describe(engine::TypeBuilder<BannerCPView>& type) {
    type.Base<ACPView>().Field("m_Image", &BannerCPView::m_Image).Field("m_button", &BannerCPView::m_button);
}

void BannerCPView::Start() { StartCoroutine(Begin()); }

engine::Routine BannerCPView::Begin() {
    // The list arrives with the remote configuration: until then there is nothing to show.
    while (!Manager() || !Manager()->isInitialized()) co_await engine::WaitForNextFrame();
    m_RefreshRate = GetIntProperty(T::kRefreshRateBanner);
    m_AutoReset = ReadAutoReset();
    // The loop can start before there is an ad because it waits for m_IsActive itself; the first
    // interval counts from then.
    if (m_RefreshRate != kNeverRefresh) StartRefreshLoop();
    Show(m_Image.Get(), false);
    if (!Manager()->HasAdAvailable()) {
        if (!m_AutoReset) {
            DestroySelf();
            co_return;
        }
        Manager()->RestartAdShowed(adType());
    }
    StartCoroutine(FirstEntry());
}

engine::Routine BannerCPView::FirstEntry() {
    while (!Manager() || !Manager()->HasAdAvailable()) co_await engine::WaitForSeconds(kFirstEntryWaitSeconds);
    // Must come before ReplaceAd, which returns at once while the banner is inactive.
    m_IsActive = true;
    ReplaceAd();
}

void BannerCPView::StartRefreshLoop() {
    // Stopping the old loop keeps two from running side by side and starts the interval over, so
    // the ad that follows a tap gets its full time.
    if (m_refreshLoop) StopCoroutine(m_refreshLoop);
    m_refreshLoop = StartCoroutine(RefreshLoop());
}

engine::Routine BannerCPView::RefreshLoop() {
    while (!m_IsActive) co_await engine::WaitForNextFrame();
    for (;;) {
        co_await engine::WaitForSeconds(m_RefreshRate);
        ReplaceAd();
    }
}

void BannerCPView::ReplaceAd() {
    CrossPromotionManager* const manager = Manager();
    if (!m_IsActive || !manager) return;
    if (!manager->HasAdAvailable()) {
        if (!m_AutoReset) {
            DestroySelf();
            return;
        }
        manager->RestartAdShowed(adType());
    }
    // The callback holds a Ref instead of a bare pointer: an ad that comes after the banner was
    // destroyed is dropped, as is a null ad.
    const engine::Ref<BannerCPView> self(this);
    manager->GetNextAd(adType(), [self](const CrossPromotionManager::AdPtr& ad) {
        if (BannerCPView* const banner = self.Get(); banner && ad) banner->ShowAd(ad);
    });
}

void BannerCPView::ShowAd(const CrossPromotionManager::AdPtr& ad) {
    m_CrossPromotionAd = ad;
    Show(m_Image.Get(), true);
    Show(m_button.Get(), true);
    ListenToButton();
    if (engine::ui::RawImage* const image = m_Image.Get()) SetPicture(*image, ad.get());
    ad->SetIsShowed(true);
    m_IsActive = true;
}

void BannerCPView::ListenToButton() {
    engine::ui::Button* const button = m_button.Get();
    // ShowAd calls this for every ad. Without the id check each ad would add a listener, and one
    // tap would count several times.
    if (!button || m_clickListener != 0) return;
    m_clickListener = button->onClick.AddListener([this] { OnAdClicked(); });
}

void BannerCPView::StopListening() {
    if (engine::ui::Button* const button = m_button.Get(); button && m_clickListener != 0) {
        button->onClick.RemoveListener(m_clickListener);
    }
    // Reset even when the button is already gone, or ListenToButton would refuse to connect a new
    // one.
    m_clickListener = 0;
}

void BannerCPView::OnAdClicked() { StartCoroutine(DelayedClick()); }

engine::Routine BannerCPView::DelayedClick() {
    co_await engine::WaitForSecondsRealtime(kClickDelaySeconds);
    if (CrossPromotionManager* const manager = Manager()) manager->AdOnClick(m_CrossPromotionAd);
    if (m_RefreshRate != kNeverRefresh) StartRefreshLoop();
    if (m_IsActive) ReplaceAd();
}

void BannerCPView::SetCustom(engine::ui::RawImage* const image, engine::ui::Button* const button) {
    // Read before the next line hides the old image, or the new one would always start hidden.
    const bool imageShown = Shown(m_Image.Get());
    Show(m_Image.Get(), false);
    m_Image = image;
    if (image) {
        if (imageShown) SetPicture(*image, m_CrossPromotionAd.get());
        Show(image, imageShown);
    }
    const bool buttonShown = Shown(m_button.Get());
    Show(m_button.Get(), false);
    // Has to run while m_button still names the old button, since the listener id belongs to that
    // one.
    StopListening();
    m_button = button;
    if (button) {
        if (buttonShown) ListenToButton();
        Show(button, buttonShown);
    }
}

void BannerCPView::OnDestroy() { StopListening(); }

void BannerCPView::DestroySelf() {
    // The image and button may come from SetCustom and lie outside this object, so destroying it
    // need not remove them.
    Show(m_Image.Get(), false);
    Show(m_button.Get(), false);
    StopListening();
    m_IsActive = false;
    ACPView::DestroySelf();
}
