/*
 * Feeds the offer manager from remote settings: offers with their own durations, a rotation of
 * coin packs, and the contents of the weekend packs. Start-up loads the stored offers first and
 * then applies these settings, checking ids against the inventory. A push event asks IAPOffer for
 * the pack whose turn it is and starts its offer. The weekend pack is not kept as a timed offer:
 * it is worked out from the clock, the configured order and the product's stock whenever asked.
 */
#include "economy/offers/offer_tovo_manager.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/date_time_extensions.h"
#include "economy/offers/offer_texts.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/time/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/globals.h"
#include "foundation/util/string_extensions.h"
#include "platform/remote_config/remote_config_reads.h"

namespace {

using platform::RemoteConfigReads;
using ZK::Store::TovoInventory;
using ZK::Store::TovoPackCoinsProduct;
using ZK::Store::TovoStarterPackProduct;

constexpr WeekendOfferPacks kWeekendPacks[] = {WeekendOfferPacks::WeekendOfferPack1, WeekendOfferPacks::WeekendOfferPack2,
                                               WeekendOfferPacks::WeekendOfferPack3, WeekendOfferPacks::WeekendOfferPack4};
constexpr std::string_view kVirtualCoinKey = "VirtualCoin";
constexpr std::string_view kPremiumCoinKey = "PremiumCoin";

std::vector<std::string> Pieces(const std::string_view text) { return StringExtensions::Split(text, OfferTexts::kSeparator); }

int WeekOfMonthNow() { return DateTimeExtensions::GetWeekOfMonth(engine::Clock::NowTicks()); }

// Adding and removing both take their callback from here, so removal presents the same binding
// that was registered.
Callback<> PushIAPOfferHandler(OfferTovoManager* manager) {
    return Callback<>::Bind<&OfferTovoManager::OnPushIAPOffer>(manager);
}

}  // namespace

OfferTovoManager* OfferTovoManager::Instance() { return engine::SceneService<OfferTovoManager>::Find(); }

void OfferTovoManager::Awake() { Messenger::AddListener(TovoEvent::PushEvents::IAPOffer, PushIAPOfferHandler(this)); }

void OfferTovoManager::Start() { StartCoroutine(StartUp()); }

void OfferTovoManager::OnDestroy() {
    OfferManager::OnDestroy();
    Messenger::RemoveListener(TovoEvent::PushEvents::IAPOffer, PushIAPOfferHandler(this));
}

engine::Routine OfferTovoManager::StartUp() {
    CheckForceResetOffer();
    // The wait matters: stored offers must be known before AddProductOffers tests Contains.
    // Otherwise a running offer would be added afresh as unstarted, and LoadOffers would then skip
    // its stored record.
    co_await OffersStartUp();
    AddProductOffers(RemoteConfigReads::GetValueString(OfferTexts::kRemoteOfferIds), [](const std::string& id) {
        const std::string durationKey = std::string(OfferTexts::kRemoteOfferDurationPrefix).append(id);
        return RemoteConfigReads::GetIntProperty(durationKey);
    });
    m_offersIAPDuration = RemoteConfigReads::GetIntProperty(OfferTexts::kRemoteIapDuration);
    SetIAPOrder(RemoteConfigReads::GetValueString(OfferTexts::kRemoteIapOrder));
    SetWeekendOfferConfiguration();
}

void OfferTovoManager::DebugIgnoreServerValues() {
    AddProductOffers(offersDefaults, [](const std::string&) { return kDefaultOfferMinutes; });
    SetIAPOrder(m_offersIAPDefaults);
}

template <class Duration>
void OfferTovoManager::AddProductOffers(const std::string_view offerIds, const Duration duration) {
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return;
    for (const std::string& id : Pieces(offerIds)) {
        // Finished ids are skipped, so an offer that has run out does not come back while it is in
        // the history.
        if (!inventory->FindProduct(id) || Contains(id) || OfferFinished(id)) continue;
        AddOffer(id, duration(id));
    }
}

void OfferTovoManager::SetIAPOrder(const std::string_view order) {
    // A missing stored order counts as unchanged.
    if (FilePlayerPrefs::HasKey(OfferTexts::kIapOrder) && FilePlayerPrefs::GetString(OfferTexts::kIapOrder, "") != order) {
        // A changed order restarts the rotation: from -1, IAPOffer goes to position 0.
        FilePlayerPrefs::SetInt(OfferTexts::kIapOrderIndex, -1);
    }
    FilePlayerPrefs::SetString(OfferTexts::kIapOrder, order);
    m_offersIAPOrder.clear();
    const TovoInventory* const inventory = TovoInventory::Instance();
    for (const std::string& id : Pieces(order)) {
        // An empty order (the default) names nothing.
        if (id.empty()) continue;
        // Unknown ids are left out, so stored positions count within this filtered list and not
        // within the order text.
        if (inventory && inventory->FindProduct(id)) {
            m_offersIAPOrder.push_back(id);
        } else {
            engine::Log::Info(std::string(OfferTexts::kItemNotFound).append(id));
        }
    }
}

TovoPackCoinsProduct* OfferTovoManager::IAPOffer() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    if (m_offersIAPOrder.empty() || !inventory) return nullptr;
    const std::string current = FilePlayerPrefs::GetString(OfferTexts::kIapCurrentOffer, "");
    // The current pack is kept as long as its offer is known. Once that offer has been removed,
    // the code below moves the rotation on.
    if (!current.empty() && Contains(current)) {
        if (TovoPackCoinsProduct* const pack = inventory->FindProductIAP<TovoPackCoinsProduct>(current)) {
            FilePlayerPrefs::SetString(OfferTexts::kIapCurrentOffer, current);
            return pack;
        }
    }
    const int last = static_cast<int>(m_offersIAPOrder.size()) - 1;
    const int index = FilePlayerPrefs::GetInt(OfferTexts::kIapOrderIndex, -1);
    // With three packs, last is 2: a stored -1 gives 0, 0 gives 1, 1 gives 2, and 2 wraps to 0. A
    // position beyond a list that has become shorter also restarts at 0.
    const int next = (index >= 0 && index < last) ? index + 1 : 0;
    // Stored before the lookup, so a position holding something other than a coin pack is passed
    // over on the next call. Choosing a pack does not make it a known offer: until StartIAPOffer
    // adds it, further calls keep advancing.
    FilePlayerPrefs::SetInt(OfferTexts::kIapOrderIndex, next);
    TovoPackCoinsProduct* const pack = inventory->FindProductIAP<TovoPackCoinsProduct>(m_offersIAPOrder[next]);
    if (pack) FilePlayerPrefs::SetString(OfferTexts::kIapCurrentOffer, pack->id());
    return pack;
}

void OfferTovoManager::StartIAPOffer(const std::string_view id) {
    if (Contains(id)) return;
    // The history is not checked here, unlike in AddProductOffers, so a coin pack can run again
    // when the rotation returns to it.
    AddOffer(id, m_offersIAPDuration);
    StartOffer(id);
}

void OfferTovoManager::OnPushIAPOffer() {
    const TovoPackCoinsProduct* const pack = IAPOffer();
    if (!pack) return;
    // Does nothing when the pack's offer is already known, so a repeated push does not extend it.
    StartIAPOffer(pack->id());
    engine::Log::Info(std::string(OfferTexts::kProductLog).append(pack->id()));
}

void OfferTovoManager::CheckForceResetOffer() {
    if (FilePlayerPrefs::GetInt(OfferTexts::kCurrentVersionResetOffer, 0) >= Globals::versionToResetOffer) return;
    // Forgets the current pack once per raised reset number, which makes the next IAPOffer call
    // move on; the stored position is untouched.
    FilePlayerPrefs::DeleteKey(OfferTexts::kIapCurrentOffer);
    FilePlayerPrefs::SetInt(OfferTexts::kCurrentVersionResetOffer, Globals::versionToResetOffer);
}

void OfferTovoManager::SetWeekendOfferConfiguration() {
    std::optional<WeekendOffersConfiguration> parsed =
        ParseWeekendOffersConfiguration(RemoteConfigReads::GetValueString(OfferTexts::kRemoteWeekendConfiguration));
    if (!parsed) {
        engine::Log::Warning(std::string(OfferTexts::kWeekendConfigurationStopped).append("unreadable text"));
        return;
    }
    m_weekendConfiguration = std::move(*parsed);
    m_weekendOffersEnabled = m_weekendConfiguration.enabled;
    m_weekendOffersOrder = m_weekendConfiguration.order;
    m_weekendOffersDiscountPercentage = m_weekendConfiguration.discountPercentage;
    // Stops at the first pack that cannot be applied; packs before it keep their new quantities.
    for (const WeekendOfferPacks pack : kWeekendPacks) {
        if (!ApplyWeekendContent(pack)) {
            engine::Log::Warning(std::string(OfferTexts::kWeekendConfigurationStopped)
                                     .append(WeekendOfferPackNames::NameOf(pack)));
            return;
        }
    }
}

bool OfferTovoManager::ApplyWeekendContent(const WeekendOfferPacks pack) const {
    const std::string_view name = WeekendOfferPackNames::NameOf(pack);
    const TovoInventory* const inventory = TovoInventory::Instance();
    TovoStarterPackProduct* const product = inventory ? inventory->FindProductIAP<TovoStarterPackProduct>(name) : nullptr;
    const WeekendOffersConfiguration::Content* const content = m_weekendConfiguration.ContentOf(name);
    if (!product || !content) return false;
    // Quantities are set as the entries are read, so a false return leaves the earlier entries of
    // this pack applied.
    for (const auto& [key, quantity] : *content) {
        const float value = static_cast<float>(quantity);
        const CurrencyType currency = key == kPremiumCoinKey ? CurrencyType::premiumCoin : CurrencyType::virtualCoin;
        if (key == kVirtualCoinKey || key == kPremiumCoinKey) {
            if (!product->GetCurrency(currency)) return false;
            product->SetCurrencyQuantity(currency, value);
        } else {
            if (!product->GetProduct(key)) return false;
            product->SetProductQuantity(key, value);
        }
    }
    return true;
}

bool OfferTovoManager::IsWeekend() {
    const DateTimeExtensions::Weekday day = DateTimeExtensions::DayOfWeek(engine::Clock::NowTicks());
    return day == DateTimeExtensions::Weekday::Saturday || day == DateTimeExtensions::Weekday::Sunday;
}

WeekendOfferPacks OfferTovoManager::GetCurrentWeekOffer() const {
    return IsWeekend() ? GetWeekendOfferPriority(WeekOfMonthNow()) : WeekendOfferPacks::Empty;
}

WeekendOfferPacks OfferTovoManager::GetWeekendOfferPriority(const int week) const {
    if (m_weekendOffersOrder.empty()) return WeekendOfferPacks::Empty;
    const std::vector<std::string> entries = Pieces(m_weekendOffersOrder);
    // With four entries, week 2 takes entries[1], while week 5 or 6 has no entry and falls back to
    // the first pack.
    if (week > static_cast<int>(entries.size())) return WeekendOfferPacks::WeekendOfferPack1;
    if (week < 1) return WeekendOfferPacks::Empty;
    const std::string& entry = entries[static_cast<std::size_t>(week - 1)];
    const TovoInventory* const inventory = TovoInventory::Instance();
    const KxLib::IAP::IAPProduct* const product = inventory ? inventory->FindProductIAP(entry) : nullptr;
    // Stock above zero for the week's product replaces it with the first pack.
    if (product && product->stock() > 0.0F) return WeekendOfferPacks::WeekendOfferPack1;
    return WeekendOfferPackNames::FromName(entry);
}

void OfferTovoManager::WeekendOfferPopupShown() const {
    FilePlayerPrefs::SetInt(OfferTexts::kLastWeekendNumber, WeekOfMonthNow());
    FilePlayerPrefs::SetString(OfferTexts::kLastWeekendOffer, WeekendOfferPackNames::NameOf(GetCurrentWeekOffer()));
}

bool OfferTovoManager::ShouldShownWeekendOfferPopup() const {
    // Weeks count from 1, so the default 0 differs until a popup has been recorded. After a
    // Saturday popup, Sunday of the same month has the same week number and gives false unless the
    // pack has changed.
    return FilePlayerPrefs::GetInt(OfferTexts::kLastWeekendNumber, 0) != WeekOfMonthNow() ||
           FilePlayerPrefs::GetString(OfferTexts::kLastWeekendOffer, "") !=
               WeekendOfferPackNames::NameOf(GetCurrentWeekOffer());
}
