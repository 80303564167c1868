/*
 * Shows sales pop-ups in turn, held back by play thresholds and a minimum gap. Start copies the
 * remote settings into members and parses the order; ShowPush asks IsTimeToPush and, if allowed,
 * PushLogic walks the parsed list with TryShow until one entry opens. Position and last time are
 * kept in preferences, while the list lives in memory and has to be rebuilt whenever the order
 * text changes.
 */
#include "services/push/push_manager.h"

#include <charconv>
#include <optional>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/scene_service.h"
#include "engine/time/clock.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "services/push/push_texts.h"
#include "services/remote_config/kx_remote_config.h"

namespace {

namespace T = PushTexts;

// The whole text has to be one number: "123x" gives nullopt, as does a value too large for 64
// bits.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ticks;
}

// The stored time of the last pop-up. A text that is no tick count is replaced by now and
// counts as absent.
std::optional<std::int64_t> LastPushTicks() {
    const std::string stored = FilePlayerPrefs::GetString(T::kLastTime, "");
    if (stored.empty()) return std::nullopt;
    const std::optional<std::int64_t> ticks = ParseTicks(stored);
    // The repair serves the next call: for "abc" this one returns nullopt, the following one the
    // time written here.
    if (!ticks) FilePlayerPrefs::SetString(T::kLastTime, std::to_string(engine::Clock::NowTicks()));
    return ticks;
}

int PageOf(const PushType type) { return static_cast<int>(type); }

}  // namespace

PushManager* PushManager::Instance() { return engine::SceneService<PushManager>::Find(); }

void PushManager::Describe(engine::TypeBuilder<PushManager>& type) {
    type.Field("m_pushFrequency", &PushManager::m_pushFrequency)
        .Field("m_pushStartEndlessCondition", &PushManager::m_pushStartEndlessCondition)
        .Field("m_pushStartMissionsWinCondition", &PushManager::m_pushStartMissionsWinCondition)
        .Field("m_pushStartMissionsLoseCondition", &PushManager::m_pushStartMissionsLoseCondition)
        .Field("m_pushOrder", &PushManager::m_pushOrder);
}

// The order text has to be set before the last two steps, which compare and parse it.
// LastPushTicks is called for its repair of an unreadable time, so its result is dropped.
void PushManager::Start() {
    m_pushFrequency = KxRemoteConfig::GetIntProperty(T::kRemoteFrequency);
    m_pushStartEndlessCondition = KxRemoteConfig::GetIntProperty(T::kRemoteEndlessCondition);
    m_pushStartMissionsWinCondition = KxRemoteConfig::GetIntProperty(T::kRemoteMissionsWinCondition);
    m_pushStartMissionsLoseCondition = KxRemoteConfig::GetIntProperty(T::kRemoteMissionsLoseCondition);
    m_pushOrder = KxRemoteConfig::GetStringProperty(T::kRemoteOrder);
    LastPushTicks();
    CheckPushOrderChange();
    m_pushOrderList = GetPushOrderList();
}

// Puts the values of the member initializers over the remote ones, then repeats the order steps of
// Start so that index and list match the new text.
void PushManager::DebugIgnorePushServer() {
    m_pushFrequency = 120;
    m_pushStartEndlessCondition = 480;
    m_pushStartMissionsWinCondition = 6;
    m_pushStartMissionsLoseCondition = 7;
    m_pushOrder = std::string(T::kDefaultOrder);
    CheckPushOrderChange();
    m_pushOrderList = GetPushOrderList();
}

// One reached threshold is enough: with the defaults, 6 wins qualify a player who has no losses.
bool PushManager::StartPushConditions() const {
    return Configuration::missionsWinCount() >= m_pushStartMissionsWinCondition ||
           Configuration::missionsLoseCount() >= m_pushStartMissionsLoseCondition ||
           Configuration::endlessSecondsCount() >= m_pushStartEndlessCondition;
}

bool PushManager::IsTimeToPush() const {
    // Read before the threshold test, so an unreadable time is repaired even when that test fails.
    const std::optional<std::int64_t> last = LastPushTicks();
    if (!StartPushConditions()) return false;
    if (!last) return true;
    const double minutes = static_cast<double>(engine::Clock::NowTicks() - *last) /
                           static_cast<double>(engine::Clock::kTicksPerMinute);
    return minutes >= m_pushFrequency;
}

void PushManager::CheckPushOrderChange() const {
    // The current order is the fallback, so with no saved order the two are equal and the index is
    // kept.
    if (FilePlayerPrefs::GetString(T::kOrder, m_pushOrder) != m_pushOrder) FilePlayerPrefs::SetInt(T::kIndex, 0);
    FilePlayerPrefs::SetString(T::kOrder, m_pushOrder);
}

std::vector<PushType> PushManager::GetPushOrderList() const { return PushTypes::ParseOrder(m_pushOrder); }

void PushManager::ShowPush() { ShowPush(nullptr); }

void PushManager::ShowPush(UI::Action callbackOnClose) {
    if (IsTimeToPush()) PushLogic(std::move(callbackOnClose));
}

// Tries each position at most once, starting from the stored one. With
// "starterpack1;coinspack;coinspack", index 0 and the starter pack bought, entry 0 is skipped,
// entry 1 opens and 2 is stored for next time. If nothing opens, the position has come full circle
// and is unchanged.
void PushManager::PushLogic(UI::Action callbackOnClose) {
    const int count = static_cast<int>(m_pushOrderList.size());
    const int stored = FilePlayerPrefs::GetInt(T::kIndex, 0);
    // A position left from a longer order starts again at the front.
    int position = (stored >= 0 && stored < count) ? stored : 0;
    bool shown = false;
    for (int tried = 0; tried < count && !shown; ++tried) {
        shown = TryShow(m_pushOrderList[static_cast<std::size_t>(position)], callbackOnClose);
        position = (position + 1) % count;
    }
    // Only a shown pop-up restarts the waiting time; after a fruitless round the next ShowPush may
    // try again.
    if (shown) FilePlayerPrefs::SetString(T::kLastTime, std::to_string(engine::Clock::NowTicks()));
    if (count > 0) FilePlayerPrefs::SetInt(T::kIndex, position);
    // A shown pop-up got the callback through its extras, so it must not run here too.
    if (!shown && callbackOnClose) callbackOnClose();
}

// Each refusal comes before ShowPopup, so a skipped entry opens nothing.
bool PushManager::TryShow(const PushType type, const UI::Action& callbackOnClose) const {
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return false;
    UI::ExtraPairs pageExtras;
    if (type == PushType::coinspack) {
        OfferTovoManager* const offers = OfferTovoManager::Instance();
        ZK::Store::TovoPackCoinsProduct* const pack = offers ? offers->IAPOffer() : nullptr;
        if (!pack) return false;
        pageExtras = {std::string(T::kProductExtra), pack};
    } else if (type == PushType::starterpack1 || type == PushType::starterpack2) {
        const std::string_view id = PushTypes::NameOf(type);
        const OfferTovoManager* const offers = OfferTovoManager::Instance();
        const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
        const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(id) : nullptr;
        // Only a finished offer or a bought product refuses the pack; a missing manager, inventory
        // or product does not.
        if ((offers && offers->OfferFinished(id)) || (product && product->IsBought())) return false;
    } else {
        // Numbers without a kind, such as 7, pass PushTypes::Parse and are turned away here.
        return false;
    }
    manager->ShowPopup(UI::ConstGUI::push, UI::ExtraPairs{std::string(T::kIndexExtra), PageOf(type)});
    if (callbackOnClose) {
        pageExtras.emplace_back(std::string(T::kCallbackExtra));
        pageExtras.emplace_back(callbackOnClose);
    }
    // Has to follow ShowPopup, because the extras go to whichever screen is current at this point.
    if (!pageExtras.empty()) UI::GUISubGUIBase::PutExtra(manager->currentGUI(), pageExtras);
    return true;
}
