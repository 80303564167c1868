/*
 * Keeps the offers in an ordered in-memory list and mirrors them to preferences as one list of ids
 * plus one record per offer. Expiry is noticed in two places: the periodic check, which first
 * calls the finished listeners, and a running countdown, which does not. Both end the offer
 * through RemoveOffer. Stored offers must be loaded before new ones are added, since loading skips
 * ids already known.
 */
#include "economy/offers/offer_manager.h"

#include <algorithm>

#include "economy/offers/countdown_text.h"
#include "economy/offers/offer_texts.h"
#include "engine/core/log.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/string_extensions.h"

namespace {

std::string DataKey(const std::string_view id) { return std::string(OfferTexts::kOfferDataPrefix).append(id); }

// The ";"-separated list stored under `key`; none for an absent or empty value.
std::vector<std::string> StoredList(const std::string_view key) {
    const std::string text = FilePlayerPrefs::GetString(key, "");
    if (text.empty()) return {};
    return StringExtensions::Split(text, OfferTexts::kSeparator);
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text.append(OfferTexts::kSeparator);
        text.append(ids[i]);
    }
    return text;
}

// Takes out the first occurrence of `id`; false when there is none.
bool EraseFirst(std::vector<std::string>& ids, const std::string_view id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

}  // namespace

void OfferManager::Start() { StartCoroutine(OffersStartUp()); }

void OfferManager::OnDisable() { SaveOffers(); }

void OfferManager::OnDestroy() {
    Singleton<OfferManager>::OnDestroy();
    SaveOffers();
}

engine::Routine OfferManager::OffersStartUp() {
    co_await engine::WaitForNextFrame();
    LoadOffers();
    StartCoroutine(ExpiryCheck());
}

// The static null gives an unknown id something to refer to. The returned reference does not
// outlast an add or erase in m_offers, so code that keeps the offer must copy the pointer.
const std::shared_ptr<Offer>& OfferManager::Find(const std::string_view id) const {
    static const std::shared_ptr<Offer> kNone;
    const auto found = std::find_if(m_offers.begin(), m_offers.end(), [id](const Entry& entry) { return entry.first == id; });
    return found == m_offers.end() ? kNone : found->second;
}

void OfferManager::AddOffer(const std::string_view id, const double duration) {
    // The history is not consulted, so a finished id can be added again.
    if (id.empty() || Contains(id)) return;
    m_offers.emplace_back(std::string(id), std::make_shared<Offer>(std::string(id), duration));
}

void OfferManager::StartOffer(const std::string_view id) {
    Offer* const offer = GetOffer(id);
    if (!offer || offer->isInializated()) return;
    offer->Start();
    // Saved before the broadcast, so the start and finish moments are in the store when listeners
    // run.
    SaveOffers();
    Messenger::Broadcast<std::string>(TovoEvent::OfferEvents::OfferStarts, std::string(id));
}

void OfferManager::ResetOffer(const std::string_view id) {
    if (Offer* const offer = GetOffer(id)) offer->Reset();
}

void OfferManager::RemoveOffer(const std::string_view id) {
    const auto found = std::find_if(m_offers.begin(), m_offers.end(), [id](const Entry& entry) { return entry.first == id; });
    if (found == m_offers.end()) return;
    // Copied out because erase destroys the entry, while the id is still needed for the history
    // and the event.
    const std::string removed = found->first;
    RemoveOfferData(removed);
    m_offers.erase(found);
    AddHistoryOffer(removed);
    // Comes last: a listener already finds the offer unknown and its id in the history.
    Messenger::Broadcast<std::string>(TovoEvent::OfferEvents::OfferEnds, removed);
}

void OfferManager::RemoveOfferData(const std::string_view id) {
    std::vector<std::string> ids = StoredList(OfferTexts::kOffersIds);
    if (!EraseFirst(ids, id)) return;
    FilePlayerPrefs::SetString(OfferTexts::kOffersIds, Joined(ids));
    FilePlayerPrefs::DeleteKey(DataKey(id));
}

// Appends without looking for the id, so one that ends twice is listed twice, and
// RemoveHistoryOffer takes out one entry per call.
void OfferManager::AddHistoryOffer(const std::string_view id) {
    std::string history = FilePlayerPrefs::GetString(OfferTexts::kOffersFinishedIds, "");
    if (!history.empty()) history.append(OfferTexts::kSeparator);
    FilePlayerPrefs::SetString(OfferTexts::kOffersFinishedIds, history.append(id));
}

void OfferManager::RemoveHistoryOffer(const std::string_view id) {
    std::vector<std::string> history = StoredList(OfferTexts::kOffersFinishedIds);
    if (EraseFirst(history, id)) FilePlayerPrefs::SetString(OfferTexts::kOffersFinishedIds, Joined(history));
}

void OfferManager::CleanHistory() { FilePlayerPrefs::DeleteKey(OfferTexts::kOffersFinishedIds); }

bool OfferManager::OfferFinished(const std::string_view id) const {
    const std::vector<std::string> history = StoredList(OfferTexts::kOffersFinishedIds);
    return std::find(history.begin(), history.end(), id) != history.end();
}

bool OfferManager::IsInitialized(const std::string_view id) const {
    const Offer* const offer = GetOffer(id);
    return offer && offer->isInializated();
}

bool OfferManager::IsAvailable(const std::string_view id) const {
    const Offer* const offer = GetOffer(id);
    return offer && offer->IsAvailable();
}

std::int64_t OfferManager::GetTimeAvailable(const std::string_view id) const {
    const Offer* const offer = GetOffer(id);
    return offer ? offer->timeAvailable() : 0;
}

std::vector<std::string> OfferManager::FindOffers(const std::string_view text) const {
    std::vector<std::string> ids;
    for (const Entry& entry : m_offers) {
        if (entry.first.find(text) != std::string::npos) ids.push_back(entry.first);
    }
    return ids;
}

// The empty text is found in every id.
std::vector<std::string> OfferManager::GetOffers() const { return FindOffers(""); }

int OfferManager::AddListeners(FinishedCallback callback) {
    m_callbackOfferFinished.emplace_back(++m_lastListener, std::move(callback));
    return m_lastListener;
}

void OfferManager::RemoveListeners(const int handle) {
    std::erase_if(m_callbackOfferFinished, [handle](const auto& listener) { return listener.first == handle; });
}

void OfferManager::SaveOffers() const {
    for (const Entry& entry : m_offers) FilePlayerPrefs::SetString(DataKey(entry.first), entry.second->Serialize());
    // Rebuilt from the offers held, so an id that LoadOffers skipped drops out of the stored list
    // here.
    FilePlayerPrefs::SetString(OfferTexts::kOffersIds, Joined(GetOffers()));
    FilePlayerPrefs::Save();
}

void OfferManager::LoadOffers() {
    for (const std::string& id : StoredList(OfferTexts::kOffersIds)) {
        if (id.empty() || Contains(id)) continue;
        auto offer = std::make_shared<Offer>(id);
        const std::string data = FilePlayerPrefs::GetString(DataKey(id), "");
        // Missing data arrives as an empty text, which Deserialize accepts: the offer then loads
        // unstarted with a duration of 0.
        if (!offer->Deserialize(data)) {
            engine::Log::Error(std::string(OfferTexts::kCorruptOffer).append(id).append(" = ").append(data));
            continue;
        }
        m_offers.emplace_back(id, std::move(offer));
    }
}

engine::Routine OfferManager::ExpiryCheck() {
    co_await engine::WaitForSeconds(kFirstCheckSeconds);
    while (true) {
        RemoveEndedOffers();
        co_await engine::WaitForSeconds(kCheckIntervalSeconds);
    }
}

void OfferManager::RemoveEndedOffers() {
    // Ids are collected first because callbacks and RemoveOffer may change m_offers. An offer that
    // a callback removes itself is not found by the later RemoveOffer call, so its end is recorded
    // and broadcast once.
    std::vector<std::string> ended;
    for (const Entry& entry : m_offers) {
        // The started test matters: an unstarted offer is not available either and would otherwise
        // be removed as ended.
        if (entry.second->isInializated() && !entry.second->IsAvailable()) ended.push_back(entry.first);
    }
    if (ended.empty()) return;
    // A callback may add or remove listeners: the ones present now are called.
    const auto listeners = m_callbackOfferFinished;
    for (const std::string& id : ended) {
        for (const auto& listener : listeners) listener.second(id);
    }
    for (const std::string& id : ended) RemoveOffer(id);
}

engine::Coroutine OfferManager::UpdateTimer(const std::string_view id, SpanCallback update) {
    // Countdown takes the pointer by value, so the routine keeps the offer alive even after it
    // leaves m_offers.
    return StartCoroutine(Countdown(Find(id), std::move(update)));
}

engine::Coroutine OfferManager::UpdateTimer(const std::string_view id, std::string format, TextCallback update) {
    // The text buffer lives in the lambda and is refilled on each call, so its capacity carries
    // over from frame to frame. A callback that keeps the text must copy it.
    return UpdateTimer(id, [format = std::move(format), update = std::move(update), text = std::string()](
                               const std::int64_t span) mutable {
        CountdownText::Format(format, span, text);
        update(text);
    });
}

engine::Routine OfferManager::Countdown(const std::shared_ptr<Offer> offer, const SpanCallback update) {
    if (!offer) {
        update(0);
        co_return;
    }
    while (true) {
        const std::int64_t span = offer->timeAvailable();
        // The callback gets the negative span before the removal. A span of exactly 0 still counts
        // as running, matching Offer::IsAvailable.
        update(span);
        if (span < 0) {
            RemoveOffer(offer->id());
            co_return;
        }
        co_await engine::WaitForNextFrame();
    }
}
