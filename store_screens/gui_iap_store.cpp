/*
 * Runs the pack store screen from opening to closing. Start does the set-up in one pass: it
 * listens for purchases, settles the remove-ads panel, may open the starter-pack popup, removes
 * the panels named in the screen's extras and then starts a coroutine that eases the scroll
 * content to a named panel. Later purchases arrive through Messenger and can still hide the
 * remove-ads panel. Content lookups go through ScrollContent, and a missing scroll view, child or
 * screen manager just skips the step.
 */
#include "store_screens/gui_iap_store.h"

#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/easing.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/screens_texts.h"
#include "services/remote_config/kx_remote_config.h"
#include "store_screens/store_button_actions.h"
#include "store_screens/store_screens_texts.h"

namespace {

namespace T = StoreScreensTexts;
using ZK::Store::TovoInventory;

// Start and OnDestroy each build this callback anew, so removing the listener depends on both
// naming the same store and method.
Callback<KxLib::Store::Product*> PurchaseHandler(GUIIAPStore* store) {
    return Callback<KxLib::Store::Product*>::Bind<&GUIIAPStore::ProductPurchased>(store);
}

// The pieces between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, const char separator) {
    // Starts with one piece, so empty text gives a single empty piece; split at ',', "a,,b" gives
    // "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back().push_back(c);
        }
    }
    return pieces;
}

// True only while the offer is neither finished nor started and no pack is in stock. Without an
// offer manager the answer is no, but a missing inventory or unknown product counts as no stock,
// so the caller must check the inventory itself.
bool StarterPackCandidate() {
    const OfferManager* const offers = OfferManager::Instance();
    if (!offers || offers->OfferFinished(T::kStarterPack1) || offers->IsInitialized(T::kStarterPack1)) return false;
    const TovoInventory* const inventory = TovoInventory::Instance();
    const KxLib::Store::Product* const pack = inventory ? inventory->FindProduct(T::kStarterPack1) : nullptr;
    return !pack || pack->stock() == 0.0F;
}

}  // namespace

void GUIIAPStore::Describe(engine::TypeBuilder<GUIIAPStore>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_removeAdsPanel", &GUIIAPStore::m_removeAdsPanel)
        .Method("FocusChild", &GUIIAPStore::FocusChild)
        .Method("OnCancel", &GUIIAPStore::OnCancel);
}

// Moves the content opposite to the child: a child at y -600 needs the content at the offset plus
// 600.
float GUIIAPStore::FocusTargetY(const float childY) { return T::kFocusChildOffsetY - childY; }

void GUIIAPStore::Start() {
    GUIBase::Start();
    Messenger::AddListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
    if (!RemoveAdsOnOffer()) DisableRemoveAdsPanel();
    const std::string removeChilds = GetStringExtra(std::string(T::kRemoveChildsKey), "");
    // Takes the same list as RemoveChilds: a store opened with panels to remove doesn't push the
    // starter pack.
    PushStarterPack(removeChilds);
    RemoveChilds(removeChilds);
    // Comes after the removals; ScrollToChild checks again a frame later and stops if the panel
    // has gone by then.
    FocusChild(GetStringExtra(std::string(T::kFocusChildKey), ""));
}

void GUIIAPStore::Focus() {
    GUIBase::Focus();
    if (m_closeByFocus) StartCoroutine(CloseAfterFocus());
}

void GUIIAPStore::OnCancel() {
    StoreButtonActions::PlayClickSound();
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}

void GUIIAPStore::OnDestroy() {
    GUIBase::OnDestroy();
    Messenger::RemoveListener(TovoEvent::InventoryEvents::ProductPurchased, PurchaseHandler(this));
}

void GUIIAPStore::FocusChild(const std::string& name) {
    if (name.empty()) return;
    const engine::Transform* const content = ScrollContent();
    const engine::Transform* const child = content ? content->Find(name) : nullptr;
    if (!child) return;
    StartCoroutine(ScrollToChild(engine::Ref<engine::GameObject>(&child->gameObject()), T::kFocusChildSeconds));
}

void GUIIAPStore::DisableRemoveAdsPanel() {
    if (engine::GameObject* const panel = m_removeAdsPanel.Get()) panel->SetActive(false);
}

void GUIIAPStore::ProductPurchased(KxLib::Store::Product* const product) {
    // Any TovoIAPProduct hides the panel, not just the remove-ads product; a null product fails
    // the cast and changes nothing.
    if (dynamic_cast<const ZK::Store::TovoIAPProduct*>(product)) DisableRemoveAdsPanel();
}

bool GUIIAPStore::RemoveAdsOnOffer() const {
    const TovoInventory* const inventory = TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* const removeAds = inventory ? inventory->FindProductIAP(T::kRemoveAds) : nullptr;
    // A product that can't be found counts as not owned, so the remote setting alone then decides.
    const bool owned = removeAds && removeAds->IsBought();
    return !owned && KxRemoteConfig::GetIntProperty(T::kRemoteAnyPurchaseRemovesAds) != 0;
}

void GUIIAPStore::PushStarterPack(const std::string& removeChilds) const {
    std::vector<int> pages;
    if (removeChilds.empty() && StarterPackCandidate()) pages.push_back(UI::ConstGUI::Push::starterPack1);
    const TovoInventory* const inventory = TovoInventory::Instance();
    // Start is the sole caller, so if the prices aren't in by then, no popup comes for this
    // opening.
    if (pages.empty() || !inventory || !inventory->initializedIAPPrices()) return;
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    const int page = pages[static_cast<std::size_t>(gameObject().world().random().Range(0, static_cast<int>(pages.size())))];
    manager->ShowPopup(UI::ConstGUI::push, UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), page});
}

void GUIIAPStore::RemoveChilds(const std::string& removeChilds) const {
    if (removeChilds.empty()) return;
    const engine::Transform* const content = ScrollContent();
    if (!content) return;
    const std::vector<std::string> pieces = Split(removeChilds, T::kRemoveChildsSeparator);
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->empty()) continue;
        if (engine::Transform* const child = content->Find(*piece)) gameObject().world().Destroy(&child->gameObject());
    }
}

engine::Transform* GUIIAPStore::ScrollContent() const {
    const auto* const scroll = gameObject().GetComponentInChildren<engine::ui::ScrollRect>();
    const engine::ui::RectTransform* const content = scroll ? scroll->content.Get() : nullptr;
    return content ? &content->transform() : nullptr;
}

engine::Routine GUIIAPStore::ScrollToChild(const engine::Ref<engine::GameObject> child, const double duration) {
    // Positions are read only after this frame, so changes made to the content in Start's frame
    // are taken into account.
    co_await engine::WaitForNextFrame();
    engine::Transform* const found = ScrollContent();
    if (!found || !child) co_return;
    // The content may go while the view eases.
    const engine::Ref<engine::GameObject> content(&found->gameObject());
    const float start = found->localPosition().y;
    const float target = FocusTargetY(child->transform().localPosition().y);
    double elapsed = 0.0;
    found->SetLocalPosition({0.0F, start, 0.0F});
    co_await engine::WaitForNextFrame();
    while (content) {
        elapsed += engine::Time::deltaTime();
        const double t = elapsed / duration;
        // No final snap: the content keeps the last position written.
        if (t > 1.0) co_return;
        // OutBack runs past 1 before it settles, so the view overshoots and comes back: from 100
        // to 500, an eased value of 1.05 gives 520.
        const float eased = engine::Easing::OutBack(static_cast<float>(t));
        content->transform().SetLocalPosition({0.0F, start + (target - start) * eased, 0.0F});
        co_await engine::WaitForNextFrame();
    }
}

engine::Routine GUIIAPStore::CloseAfterFocus() {
    co_await engine::WaitForSeconds(T::kCloseByFocusSeconds);
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI();
}
