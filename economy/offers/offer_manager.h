#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/offers/offer.h"
#include "engine/core/routine.h"
#include "foundation/util/singleton.h"

// The timed offers: known by product id, started, and ended once their finish moment has
// passed (removed, recorded in the finished history, OfferEnds broadcast). Offers and history
// live in the preference store. At start it waits one frame, loads the offers and runs the
// expiry check for its life: 20 s, then every 60 s. Main thread only.
class OfferManager : public Singleton<OfferManager> {
    ENGINE_COMPONENT(OfferManager)

public:
    using Offer = ::Offer;
    using FinishedCallback = std::function<void(const std::string&)>;
    using SpanCallback = std::function<void(std::int64_t)>;
    using TextCallback = std::function<void(const std::string&)>;

    static constexpr double kFirstCheckSeconds = 20.0;
    static constexpr double kCheckIntervalSeconds = 60.0;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Ignores an empty id and one already known; saves nothing.
    void AddOffer(std::string_view id, double duration);
    // A known, not started offer: starts it, saves, broadcasts OfferStarts.
    void StartOffer(std::string_view id);
    // Starts a known offer that is not started; no save, no event.
    void ResetOffer(std::string_view id);
    // A known offer: its stored data goes, it is forgotten, recorded in the history, and
    // OfferEnds is broadcast. The preference file is not saved.
    void RemoveOffer(std::string_view id);
    void RemoveOfferData(std::string_view id);
    void AddHistoryOffer(std::string_view id);
    void RemoveHistoryOffer(std::string_view id);
    void CleanHistory();
    // The history holds exactly this id.
    bool OfferFinished(std::string_view id) const;

    bool Contains(std::string_view id) const { return Find(id) != nullptr; }
    // Null when unknown.
    Offer* GetOffer(std::string_view id) const { return Find(id).get(); }
    bool IsInitialized(std::string_view id) const;
    bool IsAvailable(std::string_view id) const;
    // Ticks left; 0 when unknown.
    std::int64_t GetTimeAvailable(std::string_view id) const;
    // The known ids holding `text`, in the order they were added.
    std::vector<std::string> FindOffers(std::string_view text) const;
    std::vector<std::string> GetOffers() const;

    // Called by the expiry check with each ended id before it is removed, in the order added.
    // The answer is the handle RemoveListeners takes.
    int AddListeners(FinishedCallback callback);
    void RemoveListeners(int handle);

    void SaveOffers() const;
    // A stored record that does not read is logged and skipped; the others load.
    void LoadOffers();

    // Every frame hands the time left to `update`; once it is negative the offer is removed and
    // the routine ends. An unknown id gets one zero span and ends the routine.
    engine::Coroutine UpdateTimer(std::string_view id, SpanCallback update);
    // The same with the time left as CountdownText of `format`.
    engine::Coroutine UpdateTimer(std::string_view id, std::string format, TextCallback update);

protected:
    // One frame, LoadOffers, then the expiry check is started.
    engine::Routine OffersStartUp();

private:
    using Entry = std::pair<std::string, std::shared_ptr<Offer>>;

    const std::shared_ptr<Offer>& Find(std::string_view id) const;
    engine::Routine ExpiryCheck();
    void RemoveEndedOffers();
    engine::Routine Countdown(std::shared_ptr<Offer> offer, SpanCallback update);

    // In the order added.
    std::vector<Entry> m_offers;
    std::vector<std::pair<int, FinishedCallback>> m_callbackOfferFinished;
    int m_lastListener = 0;
};
