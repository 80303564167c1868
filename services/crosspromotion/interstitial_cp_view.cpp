/*
 * Picks the next interstitial ad and fits it to the screen and to its picture. Start obtains the
 * ad from the manager, possibly after a restart of the shown marks, and OnCreateAd receives it
 * through a callback. OnCreateAd chooses the layout root by remote size and screen orientation,
 * then Setting chooses the child inside it by the picture's orientation and wires that child's
 * buttons. The wired handlers end the view, except for the info button, which leaves it open.
 */
#include "services/crosspromotion/interstitial_cp_view.h"

#include <algorithm>
#include <cctype>

#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "services/crosspromotion/cross_promotion_texts.h"

namespace {
namespace T = CrossPromotionTexts;
using KxLib::CrossPromotion::AdType;
using KxLib::CrossPromotion::InterstitialMode;

// Texts of different length are unequal, since both ranges are given with their ends. The casts
// matter because std::tolower is undefined for negative char values.
bool SameIgnoringCase(const std::string_view a, const std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const char x, const char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view NameOf(const InterstitialCPView::Orientation orientation) {
    return orientation == InterstitialCPView::Orientation::Horizontal ? T::kHorizontal : T::kVertical;
}

// Null means either that the child is missing or that it lacks the component; callers treat both
// alike.
template <class C>
C* ChildComponent(const engine::GameObject& parent, const std::string_view name) {
    const engine::Transform* const child = parent.transform().Find(name);
    return child ? child->gameObject().GetComponent<C>() : nullptr;
}
}  // namespace

void InterstitialCPView::ModeSetting::DescribeRecord(engine::RecordBuilder<ModeSetting>& record) {
    record.Field("orientation", &ModeSetting::orientation)
        .Field("uiGo", &ModeSetting::uiGo)
        .Field("sizeType", &ModeSetting::sizeType);
}

// Only the layout list is registered; the ad and the widget references are filled in while the
// view runs.
void InterstitialCPView::Describe(engine::TypeBuilder<InterstitialCPView>& type) {
    type.Base<ACPView>().Field("m_InterstitialSetting", &InterstitialCPView::m_InterstitialSetting);
}

void InterstitialCPView::Start() {
    CrossPromotionManager* const manager = Manager();
    if (!manager) return;
    m_AutoReset = ReadAutoReset();
    if (!manager->HasAdAvailable()) {
        if (!m_AutoReset) {
            DestroySelf();
            return;
        }
        // Has to come before GetNextAd, so that the request below is made after the restart.
        manager->RestartAdShowed(AdType::Interstitial);
    }
    // The callback holds a reference instead of a bare this: if the view is gone when the ad
    // arrives, Get gives null and the answer is dropped.
    const engine::Ref<InterstitialCPView> self(this);
    manager->GetNextAd(AdType::Interstitial, [self](const CrossPromotionManager::AdPtr& ad) {
        if (InterstitialCPView* const view = self.Get()) view->OnCreateAd(ad);
    });
}

// The remote number is cast without a range check. A number that no setting uses as its sizeType
// matches no layout.
InterstitialMode InterstitialCPView::GetSizeType() {
    return static_cast<InterstitialMode>(GetIntProperty(T::kInterstitialMode));
}

InterstitialCPView::Orientation InterstitialCPView::GetScreenOrientation() {
    const engine::ScreenOrientation screen = engine::Screen::orientation();
    // The two landscape values count as horizontal and every other orientation as vertical.
    const bool landscape = screen == engine::ScreenOrientation::LandscapeLeft || screen == engine::ScreenOrientation::LandscapeRight;
    return landscape ? Orientation::Horizontal : Orientation::Vertical;
}

InterstitialCPView::Orientation InterstitialCPView::GetImageOrientation(const engine::Sprite* const sprite) {
    const engine::Texture2D* const texture = sprite ? sprite->texture() : nullptr;
    if (!texture) return Orientation::Vertical;
    // A square picture counts as horizontal: 512 by 512 gives Horizontal, 500 by 1024 gives
    // Vertical.
    return texture->width() >= texture->height() ? Orientation::Horizontal : Orientation::Vertical;
}

void InterstitialCPView::OnCreateAd(const CrossPromotionManager::AdPtr& ad) {
    // The kind has no entry at all: nothing to promote.
    if (!ad) {
        DestroySelf();
        return;
    }
    m_SizeTypeDefault = GetSizeType();
    // The ad carries the size it is shown at as a plain number, set before any layout is filled.
    ad->SetCrossPromotionMode(static_cast<int>(m_SizeTypeDefault));
    const Orientation screen = GetScreenOrientation();
    engine::GameObject* layout = nullptr;
    for (const ModeSetting& setting : m_InterstitialSetting) {
        engine::GameObject* const root = setting.uiGo.Get();
        if (!root) continue;
        // The loop does not stop at a match, because the remaining roots must still be switched
        // off. Keep one setting per pair of size and orientation: with two matches both roots
        // would show, but only the last would be filled.
        const bool shown = setting.sizeType == m_SizeTypeDefault && setting.orientation == screen;
        root->SetActive(shown);
        if (shown) layout = root;
    }
    if (layout) Setting(*layout, ad);
}

void InterstitialCPView::Setting(engine::GameObject& layout, const CrossPromotionManager::AdPtr& ad) {
    m_CrossPromotionAd = ad;
    // Marked as soon as a layout is chosen, before the widgets are looked up, so a missing button
    // or icon does not change it.
    ad->SetIsShowed(true);
    // Screen and picture are judged apart: on a portrait screen a 1024 by 500 picture uses the
    // vertical layout root and, inside it, the "Horizontal" child.
    const std::string_view wanted = NameOf(GetImageOrientation(ad->image()));
    engine::GameObject* inner = nullptr;
    for (int i = 0; i < layout.transform().childCount(); ++i) {
        engine::GameObject& child = layout.transform().GetChild(i)->gameObject();
        // Children with other names, such as a shared background, keep the active state they have.
        if (!SameIgnoringCase(child.name(), T::kVertical) && !SameIgnoringCase(child.name(), T::kHorizontal)) continue;
        const bool shown = SameIgnoringCase(child.name(), wanted);
        child.SetActive(shown);
        if (shown) inner = &child;
    }
    if (!inner) return;
    // Looking inside the chosen child lets both variants use the same widget names. Each widget
    // may be missing, and then just its own part is skipped.
    m_Icon = ChildComponent<engine::ui::RawImage>(*inner, T::kIcon);
    m_InstallButton = ChildComponent<engine::ui::Button>(*inner, T::kInstallButton);
    m_CloseButton = ChildComponent<engine::ui::Button>(*inner, T::kCloseButton);
    m_InfoButton = ChildComponent<engine::ui::Button>(*inner, T::kInfoButton);
    if (engine::ui::RawImage* const icon = m_Icon.Get()) SetPicture(*icon, ad.get());
    if (engine::ui::Button* const button = m_CloseButton.Get()) button->onClick.AddListener([this] { OnCloseClicked(); });
    if (engine::ui::Button* const button = m_InfoButton.Get()) button->onClick.AddListener([this] { OnInfoClicked(); });
    if (engine::ui::Button* const button = m_InstallButton.Get()) button->onClick.AddListener([this] { OnAdClicked(); });
}

void InterstitialCPView::OnAdClicked() {
    // The click is handed on before the view is destroyed, while the ad is still held here.
    // Without a manager the tap only closes the view.
    if (CrossPromotionManager* const manager = Manager()) manager->AdOnClick(m_CrossPromotionAd);
    DestroySelf();
}

void InterstitialCPView::OnCloseClicked() { DestroySelf(); }

void InterstitialCPView::OnInfoClicked() {
    if (CrossPromotionManager* const manager = Manager()) manager->ShowInfoPanel();
}
